#include "Classes/data/MstFileTable.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/MstPlaceholderLoader.h"
#include "Classes/data/RbDefineMst.h"
#include "Classes/data/MapResourceMstList.h"
#include "Classes/data/ResourceMapVersionMstLocalizeList.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/data/UrlMst.h"
#include "Classes/data/UserLevelMstList.h"
#include "Classes/data/mst/CaptureMstList.h"
#include "Classes/data/mst/CharacterMstList.h"
#include "Classes/data/mst/DiamondMstList.h"
#include "Classes/data/mst/EffectGroupMstList.h"
#include "Classes/data/mst/EffectMstList.h"
#include "Classes/data/mst/FootPrintMstList.h"
#include "Classes/data/mst/FunctionMstList.h"
#include "Classes/data/mst/GameTitleMstList.h"
#include "Classes/data/mst/IconMstList.h"
#include "Classes/data/mst/NpcMstList.h"
#include "Classes/data/mst/RuleMstList.h"
#include "Classes/data/mst/AIMstList.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/data/mst/SwitchTypeMstList.h"
#include "Classes/data/mst/TickerDefineMessageMstList.h"
#include "Classes/data/mst/TickerLogCategoryMstList.h"
#include "Classes/data/mst/TicketMstList.h"

#include <map>
#include <memory>

namespace {

const MstFileRow kMstFileTableRows[] = {
    {"F_RESOURCE_MST", "ZQqB38Ns", "ResourceMstList", MstLoaderKind::Plain, "dictionary by int", true, false},
    {"F_RESOURCE_MAP_MST", "C0HjE5OB", "MapResourceMstList", MstLoaderKind::Seekable, "index", true, true},
    {"F_MAP_EXT_RESOURCE_MST", "Ki17P6GJ", "MapExtResourceMstList", MstLoaderKind::Parsable, "own fields", true, true},
    {"F_DEFINE_MST", "zg5P1AxM", "DefineMst", MstLoaderKind::Plain, "generic dictionary by string", true, false},
    {"F_FUNCTION_MST", "8pwfm4e0", "FunctionMstList", MstLoaderKind::Parsable, "dictionary by string", true, true},
    {"F_DIAMOND_MST", "mo47BaST", "DiamondMstList", MstLoaderKind::Parsable, "dictionary by string", true, false},
    {"F_LIMITBURST_LV_MST", "0EvyjKh8", "LimitBurstLvMstList", MstLoaderKind::Seekable, "index (pair key)", true, true},
    {"F_MISSION_MST", "24Eka6wL", "MissionMstList", MstLoaderKind::Seekable, "index + cache", true, true},
    {"F_MONSTER_DICTIONARY_EXPLAIN_MST", "Svq1K0rh", "MonsterExplainMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_UNIT_EXPLAIN_MST", "Da62x85q", "UnitExplainMstList", MstLoaderKind::Seekable, "index", true, true},
    {"F_URL_MST", "9wmd4iua", "UrlMst", MstLoaderKind::Plain, "generic dictionary by string", true, true},
    {"F_BANNER_MST", "qI4REn86", "BannerMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_CHALLENGE_MST", "GL9t6cMF", "ChallengeMstList", MstLoaderKind::Seekable, "index", true, true},
    {"F_CAPTURE_MST", "09cZnmeE", "CaptureMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_UNIT_MST", "SsidX62G", "UnitMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_UNIT_EXP_PATTERN_MST", "kMnY10ry", "UnitExpPatternMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_UNIT_CLASS_UP_MST", "60FtuAhp", "UnitClassUpMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_UNIT_GROW_MST", "i3YrEM1t", "UnitGrowMst", MstLoaderKind::Parsable, "CCDictionary", true, true},
    {"F_UNIT_SERIES_LV_ACQUIRE_MST", "Eb5ewi87", "UnitSeriesLvAcquireMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, true},
    {"F_JOB_MST", "F2mQ87Wt", "JobMstList", MstLoaderKind::Parsable, "own fields", true, true},
    {"F_GAME_TITLE_MST", "84F9GrbT", "GameTitleMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, true},
    {"F_RB_ABILITY_GROUP_MST", "UHk7x2V8", "RbAbilityGroupMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, false},
    {"F_RB_FORBIDDEN_INFO_MST", "x6iQrD2e", "RbForbiddenInfoMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_RB_BONUS_RULE_MST", "09u3Nzk2", "RbBonusRuleMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_RB_AI_PATTERN_MST", "A6DJx0Qj", "RbAiPatternMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_RB_LS_MST", "8tR1K79p", "RbLongSeasonMstList", MstLoaderKind::Seekable, "index + cache", true, false},
    {"F_RB_LS_REWARD_MST", "0Nc4PkAJ", "RbLongSeasonRewardMstList", MstLoaderKind::Seekable, "index + cache", true, false},
    {"F_RB_SS_MST", "gd74jWQn", "RbShortSeasonMstList", MstLoaderKind::Seekable, "index + cache", true, false},
    {"F_RB_SS_REWARD_MST", "cg5k2Mxn", "RbShortSeasonRewardMstList", MstLoaderKind::Seekable, "index + cache", true, false},
    {"F_RB_TRADE_BOARD_MST", "yiuv0Fb9", "RbTradeBoardMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_RB_TRADE_BOARD_PIECE_MST", "7Si5wPLj", "RbTradeBoardPieceMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_RB_DEFINE_MST", "qzTG4ba0", "RbDefineMst", MstLoaderKind::Parsable, "own fields", true, false},
    {"F_TROPHY_MST", "9ZN4Eo1m", "TrophyMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_TROPHY_REWARD_MST", "GN1bMQm3", "TrophyRewardMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_TROPHY_METER_SERIF_MST", "4Qz7qK51", "TrophyMeterSerifMstList", MstLoaderKind::Plain, "generic array", false, false},
    {"F_TROPHY_EXPLAIN_MST", "yhnT19Z4", "TrophyExplainMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_EXCHANGE_SHOP_ITEM_MST", "5hYf3xv1", "ExchangeShopItemMstList", MstLoaderKind::Parsable, "dictionary by string", true, false},
    {"F_ICON_MST", "VJ3FUp3i", "IconMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, true},
    {"F_PICTURE_STORY_MST", "PSDIR8b1", "PictureStoryMstList", MstLoaderKind::Parsable, "array", true, true},
    {"F_SHOP_MST", "1ks9q4Pj", "ShopMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_SWITCH_MST", "T46RpNZH", "SwitchMstList", MstLoaderKind::Plain, "std::map by int", true, false},
    {"F_SWITCH_TYPE_MST", "PJw28YRg", "SwitchTypeMstList", MstLoaderKind::Plain, "generic dictionary by int", true, true},
    {"F_TOWN_STORE_COMMENT_MST", "ASh8IH0b", "StoreCommentMstList", MstLoaderKind::Seekable, "index (pair key)", true, false},
    {"F_STORY_MST", "IiVw7H6k", "StoryMstList", MstLoaderKind::Parsable, "array", true, true},
    {"F_STORY_SUB_MST", "8vneWT7G", "StorySubMstList", MstLoaderKind::Parsable, "array", true, true},
    {"F_STORY_EVENT_MST", "YW9MUm2H", "StoryEventMstList", MstLoaderKind::Parsable, "own fields", true, true},
    {"F_SEASON_EVENT_ABILITY_MST", "VMIe9c6U", "SeasonEventAbilityMstList", MstLoaderKind::Parsable, "array", true, true},
    {"F_SEASON_EVENT_ABILITY_TYPE_MST", "I0SUr3WY", "SeasonEventAbilityTypeMstList", MstLoaderKind::Parsable, "array", true, true},
    {"F_QUEST_MST", "2Px75LpY", "QuestMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_QUEST_SUB_MST", "myGc0U5v", "QuestSubMstList", MstLoaderKind::Seekable, "index + cache", true, false},
    {"F_PURCHASE_AGE_LIMIT_MST", "okUH6yV7", "PurchaseLimitMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_NPC_MST", "18yvR4pp", "NpcMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_ENCOUNT_FIELD_MST", "2Jtkc4Ar", "EncountFieldMstList", MstLoaderKind::Parsable, "own fields", true, false},
    {"F_FOOTPRINT_MST", "n6kCXf3n", "FootPrintMstList", MstLoaderKind::Parsable, "array", true, true},
    {"F_MAP_EVENT_MST", "91vNbdxg", "MapEventMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_AREA_MST", "Fvix6V0n", "AreaMstList", MstLoaderKind::Parsable, "array", true, true},
    {"F_DUNGEON_MST", "1Bj4oy5Q", "DungeonMstList", MstLoaderKind::Seekable, "index + cache", true, true},
    {"F_LAND_MST", "23yVcGpH", "LandMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_MAP_ROUTE_MST", "T3v9VROu", "MapRouteMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_TOWN_MST", "6P9XZ7ts", "TownMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_WORLD_MST", "JLxQW68j", "WorldMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_TELEPO_MST", "hl5ma8Py", "TelepoMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_MAP_OBJECT_MST", "5h01zxh3", "MapObjectMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_CLSM_RANK_MST", "W2f5GThw", "ClsmRankMstList", MstLoaderKind::Parsable, "array", false, false},
    {"F_CLSM_GRADE_MST", "q14CSpIb", "ClsmGradeMstList", MstLoaderKind::Parsable, "array", false, false},
    {"F_CLSM_ROUND_MST", "7zEc85n1", "ClsmRoundMstList", MstLoaderKind::Parsable, "array", false, false},
    {"F_CLSM_PROGRESS_MST", "pF3JiA6L", "ClsmProgressMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_RECIPE_MST", "27pGMZDm", "RecipeMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_MONSTER_DICTIONARY_MST", "1r6jb9wB", "MonsterDictionaryMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, false},
    {"F_EFFECT_GROUP_MST", "QV13cDfh", "EffectGroupMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_EFFECT_MST", "MtUTme51", "EffectMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_ABILITY_EXPLAIN_MST", "7FGj2bCh", "AbilityExplainMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, true},
    {"F_AWARD_EXPLAIN_MST", "B2mKN0M4", "AwardExplainMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_EQUIP_ITEM_EXPLAIN_MST", "psuJ5VE2", "EquipItemExplainMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, true},
    {"F_IMPORTANT_ITEM_EXPLAIN_MST", "Nny6xD90", "ImportantItemExplainMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, false},
    {"F_ITEM_EXPLAIN_MST", "E7YMdK3P", "ItemExplainMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, true},
    {"F_MAGIC_EXPLAIN_MST", "8qbVQUx5", "MagicExplainMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, true},
    {"F_MATERIA_EXPLAIN_MST", "dM5MCX2O", "MateriaExplainMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, true},
    {"F_TOWN_EXPLAIN_MST", "QJF37LcR", "TownExplainMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_TOWN_STORE_MST", "v34C8PdG", "TownStoreMstList", MstLoaderKind::Seekable, "index + cache", true, false},
    {"F_AI_MST", "PCm9K3no", "AIMstList", MstLoaderKind::Seekable, "index (pair key)", true, true},
    {"F_BEAST_BOARD_PIECE_EXT_MST", "5o0Z6Gwn", "BeastBoardPieceExtMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_BEAST_BOARD_PIECE_MST", "E9z2e4UZ", "BeastBoardPieceMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_BEAST_CP_MST", "dzA5MC6f", "BeastCpMstList", MstLoaderKind::Seekable, "index + cache", true, false},
    {"F_BEAST_EXP_PATTERN_MST", "42JaImDh", "BeastExpPatternMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_BEAST_GROW_MST", "tSb4Y8QR", "BeastGrowMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_BEAST_MST", "WF57bvfG", "BeastMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_BEAST_SKILL_MST", "zE1hx53P", "BeastSkillMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_BEAST_STATUS_MST", "tWp7f5Ma", "BeastStatusMstList", MstLoaderKind::Parsable, "array", true, true},
    {"F_EQUIP_ITEM_MST", "S67QEJsz", "EquipItemMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_IMPORTANT_ITEM_MST", "vdeSoq61", "ImportantItemMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_ITEM_MST", "1CUX0Qwr", "ItemMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_MATERIA_MST", "Ol84EbYN", "MateriaMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_ITEM_EXT_BEAST_MST", "hc8Ham29", "ItemExtBeastMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_RECIPE_BOOK_MST", "yu5rvEI3", "RecipeBookMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_AWARD_MST", "xH4WGNk8", "AwardMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_AWARD_TYPE_MST", "jsX49HtE", "AwardTypeMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_ARCHIVE_MST", "Wmd5K32b", "ArchiveMstList", MstLoaderKind::Parsable, "array", false, false},
    {"F_ABILITY_MST", "TK61DudV", "AbilityMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_BATTLE_BG_MST", "bqR4p8SN", "BattleBgMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_TEXT_BATTLE_SCRIPT", "dhR7sSxt", "BattleScriptMstList", MstLoaderKind::Seekable, "index", true, true},
    {"F_LEARNING_MST", "DLVF0cN1", "LearningMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, true},
    {"F_LIMITBURST_MST", "c5T4PIyL", "LimitBurstMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_MAGIC_MST", "6J8jwSDW", "MagicMstList", MstLoaderKind::Parsable, "dictionary by int", true, true},
    {"F_MONSTER_SKILL_SET_MST", "B9K8ULHc", "MonsterSkillSetMstList", MstLoaderKind::Seekable, "index + cache", true, true},
    {"F_TRIBE_MST", "3Lc1DWQV", "TribeMstList", MstLoaderKind::Parsable, "own fields", true, true},
    {"F_CHARACTER_MST", "cf29diuR", "CharacterMstList", MstLoaderKind::Parsable, "own fields", true, true},
    {"F_TEAM_LV_MST", "NCPTw2p0", "UserLevelMstList", MstLoaderKind::Parsable, "generic array", true, true},
    {"F_GACHA_EFFECT_PATTERN_MST", "uw07SXpU", "GachaEffectPatternMstList", MstLoaderKind::Seekable, "index", true, true},
    {"F_GACHA_EFFECT_BLOCK_MST", "fDI1T97q", "GachaEffectBlockMstList", MstLoaderKind::Seekable, "index", true, true},
    {"F_LOGIN_BONUS_MST", "P3raZX89", "LoginBonusMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_LOGIN_BONUS_TOTAL_REWARD_MST", "J6dVmNv5", "LoginBonusTotalRewardMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_LOGIN_BONUS_SP_MST", "gjkPJ95T", "SpecialLoginBonusMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_LOGIN_BONUS_SP_REWARD_MST", "JQ1c6DCd", "SpecialLoginBonusRewardMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_RULE_MST", "7s4egUBN", "RuleMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_STORE_ITEM_MST", "03cY9vXe", "StoreItemMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_MEDAL_EXCHANGE_MST", "2qDEnLF9", "MedalExchangeMstList", MstLoaderKind::Seekable, "index", true, false},
    {"F_STRONGBOX_MST", "X1xsdRk7", "StrongBoxMstList", MstLoaderKind::Parsable, "generic dictionary by int", true, false},
    {"F_SEASON_EVENT_GROUP_FRIEND_LV_MST", "v5aCt9ne", "SeasonEventGroupFriendLvMstList", MstLoaderKind::Plain, "array", true, false},
    {"F_TICKET_MST", "95KFiNTM", "TicketMstList", MstLoaderKind::Seekable, "index", true, true},
    {"F_SUBLIMATION_RECIPE_MST", "M9K0SJgR", "SublimationMstList", MstLoaderKind::Seekable, "index", false, false},
    {"F_RESOURCE_VERSION_MST_LOCALIZE", "A1L1GlaQ", "ResourceVersionMstLocalizeList", MstLoaderKind::Plain, "dictionary by int", true, false},
    {"F_RESOURCE_MAP_VERSION_MST_LOCALIZE", "YIgCpDKW", "ResourceMapVersionMstLocalizeList", MstLoaderKind::Plain, "dictionary by int", true, true},
    {"F_MATERIA_LIMIT_MST", "NT6wBd6L", "MateriaLimitMstList", MstLoaderKind::Parsable, "own fields", true, false},
    {"F_QUOREL_POINT_REWARD_MST", "jiSF1p9I", "QuorelPointRewardMstList", MstLoaderKind::Parsable, "array", true, false},
    {"F_EXPEDITION_MST", "TdE7Oasq", "zvExpdMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_EXPEDITION_DIFFICULTY_MST", "4Xy9386a", "zvExpdDifficultyMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
    {"F_PRODUCT_MST", "DEC8Jmy2", "productMstList", MstLoaderKind::Parsable, "own fields", true, false},
    {"F_TICKER_LOG_CATEGORY_MST", "LeoW87Zp", "TickerLogCategoryMstList", MstLoaderKind::Parsable, "generic dictionary by string", true, false},
    {"F_TICKER_DEFINE_MESSAGE_MST", "lCS4Tox6", "TickerDefineMessageMstList", MstLoaderKind::Parsable, "generic dictionary by string", true, false},
    {"F_PLAYBACK_SEASON_MST", "D2zaT7Ru", "PlaybackSeasonMstList", MstLoaderKind::Parsable, "array", false, false},
    {"F_PLAYBACK_CHAPTER_MST", "Nm36woZx", "PlaybackChapterMstList", MstLoaderKind::Parsable, "array", false, false},
    {"F_PLAYBACK_MAP_MST", "9Zdr5ap0", "PlaybackMapMstList", MstLoaderKind::Parsable, "array", false, false},
    {"F_PLAYBACK_EVENT_MST", "IL78hX09", "PlaybackEventMstList", MstLoaderKind::Parsable, "array", false, false},
    {"F_SP_CHALLENGE_MST", "4b6NcpLo", "SpChallengeMstList", MstLoaderKind::Seekable, "index", false, false},
    {"F_IMAGE_SWITCHING_MST", "T1nfc87f", "MapImageReplaceMstList", MstLoaderKind::Seekable, "index + cache", true, false},
    {"F_ZV_TIME_DUNGEON_MST", "pnjSbo89", "TimeMissionMstList", MstLoaderKind::Parsable, "dictionary by int", true, false},
};

const MstFileRow kMstFileTableUnregisteredRows[] = {
    {"F_EXPLORE_AREA_MST", "b2VdS9Pv", "ExploreAreaMstList", MstLoaderKind::Seekable, "index", false, false},
    {"F_EXPLORE_TIME_MST", "1jVfJ6CB", "ExploreTimeMstList", MstLoaderKind::Seekable, "index", false, false},
    {"F_SACRIFICE_MST", "w5JFGPh3", "SacrificeMstList", MstLoaderKind::Seekable, "index", false, false},
    {"F_TICKER_MST", "6VD0SD7i", "TickerMstList", MstLoaderKind::Parsable, "own fields", true, false},
};

// The tables of this folder are known from the start; feature tables register themselves.
std::map<std::string, std::function<MstDataLoader*()>>& mstFileTableAccessors()
{
    static std::map<std::string, std::function<MstDataLoader*()>> accessors = {
        {"F_DEFINE_MST", []() -> MstDataLoader* { return DefineMst::shared(); }},
        {"F_RB_DEFINE_MST", []() -> MstDataLoader* { return RbDefineMst::shared(); }},
        {"F_RESOURCE_MST", []() -> MstDataLoader* { return ResourceMstList::shared(); }},
        {"F_RESOURCE_MAP_MST", []() -> MstDataLoader* { return MapResourceMstList::shared(); }},
        {"F_RESOURCE_VERSION_MST_LOCALIZE", []() -> MstDataLoader* { return ResourceVersionMstLocalizeList::shared(); }},
        {"F_RESOURCE_MAP_VERSION_MST_LOCALIZE",
         []() -> MstDataLoader* { return ResourceMapVersionMstLocalizeList::shared(); }},
        {"F_URL_MST", []() -> MstDataLoader* { return UrlMst::shared(); }},
        {"F_SWITCH_MST", []() -> MstDataLoader* { return SwitchMstList::shared(); }},
        {"F_SWITCH_TYPE_MST", []() -> MstDataLoader* { return SwitchTypeMstList::shared(); }},
        {"F_RULE_MST", []() -> MstDataLoader* { return RuleMstList::shared(); }},
        {"F_AI_MST", []() -> MstDataLoader* { return AIMstList::shared(); }},
        {"F_CAPTURE_MST", []() -> MstDataLoader* { return CaptureMstList::shared(); }},
        {"F_TICKET_MST", []() -> MstDataLoader* { return TicketMstList::shared(); }},
        {"F_FUNCTION_MST", []() -> MstDataLoader* { return FunctionMstList::shared(); }},
        {"F_GAME_TITLE_MST", []() -> MstDataLoader* { return GameTitleMstList::shared(); }},
        {"F_TICKER_DEFINE_MESSAGE_MST", []() -> MstDataLoader* { return TickerDefineMessageMstList::shared(); }},
        {"F_TICKER_LOG_CATEGORY_MST", []() -> MstDataLoader* { return TickerLogCategoryMstList::shared(); }},
        {"F_DIAMOND_MST", []() -> MstDataLoader* { return DiamondMstList::shared(); }},
        {"F_TEAM_LV_MST", []() -> MstDataLoader* { return UserLevelMstList::shared(); }},
        {"F_EFFECT_MST", []() -> MstDataLoader* { return EffectMstList::shared(); }},
        {"F_EFFECT_GROUP_MST", []() -> MstDataLoader* { return EffectGroupMstList::shared(); }},
        {"F_ICON_MST", []() -> MstDataLoader* { return IconMstList::shared(); }},
        {"F_NPC_MST", []() -> MstDataLoader* { return NpcMstList::shared(); }},
        {"F_FOOTPRINT_MST", []() -> MstDataLoader* { return FootPrintMstList::shared(); }},
        {"F_CHARACTER_MST", []() -> MstDataLoader* { return CharacterMstList::shared(); }},
    };
    return accessors;
}

// Placeholders live for the process, like the tables they stand in for.
std::map<std::string, std::unique_ptr<MstPlaceholderLoader>>& mstFileTablePlaceholders()
{
    static auto* placeholders = new std::map<std::string, std::unique_ptr<MstPlaceholderLoader>>();
    return *placeholders;
}

}  // namespace

const MstFileRow* MstFileTable::rows(std::size_t& count)
{
    count = sizeof(kMstFileTableRows) / sizeof(kMstFileTableRows[0]);
    return kMstFileTableRows;
}

const MstFileRow* MstFileTable::unregisteredRows(std::size_t& count)
{
    count = sizeof(kMstFileTableUnregisteredRows) / sizeof(kMstFileTableUnregisteredRows[0]);
    return kMstFileTableUnregisteredRows;
}

const MstFileRow* MstFileTable::find(const std::string& key)
{
    for (const MstFileRow& row : kMstFileTableRows)
        if (key == row.key) return &row;
    for (const MstFileRow& row : kMstFileTableUnregisteredRows)
        if (key == row.key) return &row;
    return nullptr;
}

void MstFileTable::registerTable(const std::string& key, std::function<MstDataLoader*()> accessor)
{
    mstFileTableAccessors()[key] = std::move(accessor);
}

void MstFileTable::unregisterTable(const std::string& key)
{
    mstFileTableAccessors().erase(key);
}

MstDataLoader* MstFileTable::loaderFor(const MstFileRow& row)
{
    auto& accessors = mstFileTableAccessors();
    auto it = accessors.find(row.key);
    if (it != accessors.end() && it->second) {
        if (MstDataLoader* loader = it->second()) return loader;
    }
    auto& placeholders = mstFileTablePlaceholders();
    std::unique_ptr<MstPlaceholderLoader>& placeholder = placeholders[row.key];
    if (!placeholder) placeholder.reset(new MstPlaceholderLoader(row));
    return placeholder.get();
}
