#include "Classes/net/ResponseTagTable.h"

#include "Classes/net/ResponseData.h"

#include <cstring>
#include <map>

namespace {

// The tag whose part alone receives the answered request's version-info flag.
constexpr const char* kResponseTagTableVersionInfoTag = "v9eXq07H";

const ResponseTagRow kResponseTagTableRows[] = {
    {"1IfDqR4n", "DungeonResourceLoadMstResponse", nullptr, 0, {0, 0}},
    {"6v0LPiRe", "EncountInfoResponse", nullptr, 0, {0, 0}},
    {"JR7jZci2", "ScenarioBattleInfoResponse", nullptr, 0, {0, 0}},
    {"y35YvQjZ", "WaveBattleInfoResponse", nullptr, 0, {0, 0}},
    {"wbet57nF", "MonsterMstResponse", nullptr, 0, {0, 0}},
    {"bV34YIJQ", "MonsterPartsMstResponse", nullptr, 0, {0, 0}},
    {"YjHhvN65", "ScenarioBattleGroupMstResponse", nullptr, 1, {0}},
    {"Bi6hVv34", "BattleGroupMstResponse", nullptr, 1, {0}},
    {"MLj0dJa8", "MonsterPassiveSkillMstResponse", nullptr, 1, {0}},
    {"8CoiSdu4", "MonsterPassiveSkillSetMstResponse", nullptr, 1, {0}},
    {"Wp39QX52", "MonsterSkillMstResponse", nullptr, 1, {0}},
    {"vM21k0do", "HarvestDetailInfoResponse", nullptr, 0, {0, 0}},
    {"pDFgB3i0", "FieldTreasureMstResponse", nullptr, 0, {0, 0}},
    {"Lg6S5Gxa", "MapEventMstResponse", nullptr, 0, {0, 0}},
    {"wsItm74h", "SearchGetItemInfoResponse", nullptr, 0, {0, 0}},
    {"2J1wCyhQ", "UserExploreInfoResponse", nullptr, 0, {0, 0}},
    {"w46Zt1MT", "ExploreScheduleMstResponse", nullptr, 0, {0, 0}},
    {"pzf5se6V", "ReinforcementResponse", nullptr, 0, {0, 0}},
    {"9Tp2fiyB", "ReinforcementResponse", nullptr, 1, {1}},
    {"jQsE54Iz", "OpeMissionResponse", nullptr, 0, {0, 0}},
    {"09HRWXDf", "MissionResultResponse", nullptr, 0, {0, 0}},
    {"rqxw0p9k", "ScenarioBattleMstResponse", nullptr, 1, {0}},
    {"1Ke2wFgm", "MissionResumeInfoResponse", nullptr, 0, {0, 0}},
    {"TQ5AJd2K", "UserChallengeInfoResponse", nullptr, 0, {0, 0}},
    {"an6TB4WS", "MissionPhaseMstResponse", nullptr, 0, {0, 0}},
    {"b21IQLY0", "GuestMstResponse", nullptr, 0, {0, 0}},
    {"W4Pz5kYu", "GuestMstResponse", nullptr, 1, {1}},
    {"RyOoibYJ", "zvMissionLockResponse", nullptr, 0, {0, 0}},
    {"W0E8BHa8", "zvUserMissionLockResponse", nullptr, 0, {0, 0}},
    {"Aok0ngwa", "zvMissionCollaborativeResponse", nullptr, 0, {0, 0}},
    {"XoPQ5Rs3", "UserQuestInfoResponse", nullptr, 0, {0, 0}},
    {"mk5fza4r", "UserQuestInfoResponse", nullptr, 1, {1}},
    {"hQKAwj18", "UserQuestSubInfoResponse", nullptr, 0, {0, 0}},
    {"JG96kr5C", "UserQuestSubInfoResponse", nullptr, 1, {1}},
    {"wR18kvTe", "UserSpDungeonInfoResponse", nullptr, 0, {0, 0}},
    {"eKZu2j0M", "UserSpDungeonInfoResponse", nullptr, 1, {1}},
    {"19djzuNF", "DungeonBonusMstResponse", nullptr, 0, {0, 0}},
    {"Hqdgx83H", "DailyQuestMstResponse", nullptr, 0, {0, 0}},
    {"sxe5C48P", "DailyQuestInfoResponse", nullptr, 0, {0, 0}},
    {"B71MekS8", "UserUnitInfoResponse", nullptr, 0, {0, 0}},
    {"8gSkPD6b", "UserUnitInfoResponse", nullptr, 1, {1}},
    {"VpWnB21X", "UserUnitDictionaryResponse", nullptr, 0, {0, 0}},
    {"F2pYJGt5", "UserUnitFavoriteResponse", nullptr, 0, {0, 0}},
    {"1k3IefTc", "UserUnitFavoriteResponse", nullptr, 1, {2}},
    {"R8U3uD1i", "OpeUnitFavoriteResponse", nullptr, 0, {0, 0}},
    {"5Eb0Rig6", "UserPartyDeckInfoResponse", "UserPartyDeckList", 1, {0}},
    {"UC91b2Vj", "UserPartyDeckInfoResponse", "UserPartyDeckList", 1, {1}},
    {"WY5xu3nZ", "UnitSeriesAppendSkillInfoResponse", nullptr, 0, {0, 0}},
    {"6kvFj2Kw", "SacrificeResponse", nullptr, 0, {0, 0}},
    {"Hwe73DXP", "UnitSellResponse", nullptr, 0, {0, 0}},
    {"f08du6EW", "UnitMixResponse", nullptr, 0, {0, 0}},
    {"sWc7EH69", "UnitClassUpResponse", nullptr, 0, {0, 0}},
    {"m4Bk5ex3", "UserEquipItemDictionaryResponse", nullptr, 0, {0, 0}},
    {"wiTU2Hy1", "UserMateriaDictionaryResponse", nullptr, 0, {0, 0}},
    {"rL81fVUI", "UserMateriaInfoResponse", nullptr, 0, {0, 0}},
    {"Ox9zSd6T", "UserMateriaInfoResponse", nullptr, 1, {1}},
    {"aS39Eshy", "UserMateriaInfoResponseMerge", nullptr, 0, {0, 0}},
    {"MBPCGT84", "UserEquipItemInfoResponse", nullptr, 0, {0, 0}},
    {"T3jFQ12h", "UserEquipItemInfoResponse", nullptr, 1, {1}},
    {"w83oV9uP", "UserEquipItemInfoResponseMerge", nullptr, 0, {0, 0}},
    {"PS1xX04J", "UnitEquipResponse", "UserUnitEquipInfoList", 2, {0, 0}},
    {"oK8srF6U", "UnitEquipResponse", "UserUnitEquipInfoList", 2, {0, 1}},
    {"IqkX0gV1", "UnitEquipResponse", "UserUnitEquipInfoList", 2, {1, 0}},
    {"vCX8aN9E", "UnitEquipResponse", "UserUnitEquipInfoList", 2, {1, 1}},
    {"Z3vhm29a", "UserLearningInfoResponse", nullptr, 0, {0, 0}},
    {"Duz1v8x9", "UserUnitSkillSublimationInfoResponse", nullptr, 0, {0, 0}},
    {"o1c3oKz5", "UserUnitSkillSublimationInfoResponse", nullptr, 1, {1}},
    {"49rQB3fP", "UserBeastDeckInfoResponse", "UserBeastDeckInfoList", 1, {0}},
    {"Bin1S0Wc", "UserBeastDeckInfoResponse", "UserBeastDeckInfoList", 1, {1}},
    {"gP9TW2Bf", "UserBeastInfoResponse", nullptr, 0, {0, 0}},
    {"01CeopkL", "UserBeastInfoResponse", nullptr, 1, {1}},
    {"1S8P2u9f", "UserBeastPieceInfoResponse", nullptr, 0, {0, 0}},
    {"2po7N9Pf", "UserBeastPieceInfoResponse", nullptr, 1, {1}},
    {"0dNXQa3R", "UserItemInfoResponse", nullptr, 0, {0, 0}},
    {"4pYnBMw7", "UserItemInfoResponse", nullptr, 1, {1}},
    {"4rC0aLkA", "UserItemInfoResponseMerge", nullptr, 0, {0, 0}},
    {"Md0N5abE", "UserImportantItemInfoResponse", nullptr, 0, {0, 0}},
    {"y2BFGc4i", "UserImportantItemInfoResponse", nullptr, 1, {1}},
    {"nE7pV2wr", "UserCarryItemInfoResponse", nullptr, 0, {0, 0}},
    {"gy84FjCA", "UserCraftInfoResponse", nullptr, 0, {0, 0}},
    {"yeXn0tk1", "UserCraftInfoResponse", nullptr, 1, {1}},
    {"0eDvu2N3", "OpeCraftResponse", nullptr, 0, {0, 0}},
    {"0T5wP98d", "CraftResultInfoResponse", nullptr, 0, {0, 0}},
    {"ZrDPm3j5", "UserRecipeBookInfoResponse", nullptr, 0, {0, 0}},
    {"d4YbK6Iu", "RecipePickupScheduleMstResponse", nullptr, 0, {0, 0}},
    {"5yLD4dYI", "GachaExeResponse", nullptr, 0, {0, 0}},
    {"Ju23SReQ", "RoutineGachaUpdateRespose", nullptr, 0, {0, 0}},
    {"80nGg32w", "UserGachaInfoResponse", nullptr, 0, {0, 0}},
    {"PcUrGH13", "GachaMstResponse", nullptr, 0, {0, 0}},
    {"IC0ueV5s", "GachaDetailMstResponse", nullptr, 0, {0, 0}},
    {"4D5k8dpI", "GachaScheduleMstResponse", nullptr, 0, {0, 0}},
    {"Wx42sPnF", "UserGachaBoxInfoResponse", nullptr, 0, {0, 0}},
    {"R5kozET8", "UserMedalExchangeInfoResponse", nullptr, 0, {0, 0}},
    {"p4nO88X4", "BundleSubscrMstResponse", nullptr, 0, {0, 0}},
    {"B2Pm6kZP", "BundleRankupMstResponse", nullptr, 0, {0, 0}},
    {"J3pAG0I5", "UserDiamondInfoResponse", nullptr, 0, {0, 0}},
    {"5Ip20EyX", "UserPurchaseInfoResponse", nullptr, 0, {0, 0}},
    {"iq8w45vP", "PurchaseSettlementResponse", nullptr, 0, {0, 0}},
    {"3VS1Bhmf", "VariableStoreScheduleInfoResponse", nullptr, 0, {0, 0}},
    {"TxDI2r9g", "UserPurchaseListInfoResponse", nullptr, 0, {0, 0}},
    {"fMohhKK8", "BundleMstResponse", nullptr, 0, {0, 0}},
    {"pcjqhOI8", "BundleItemMstResponse", nullptr, 0, {0, 0}},
    {"xS3CA5LN", "RoutineHomeUpdateRespose", nullptr, 0, {0, 0}},
    {"QB47tpMF", "RoutineHomeUpdateRespose", nullptr, 0, {0, 0}},
    {"m4M7CVBj", "RoutineHomeUpdateRespose", nullptr, 0, {0, 0}},
    {"tN8f0PSB", "NoticeMstResponse", nullptr, 1, {1}},
    {"R17unt2e", "NoticeMstResponse", nullptr, 1, {2}},
    {"3BI1xSGW", "NoticeMstResponse", nullptr, 1, {3}},
    {"VKA5urE1", "NoticeMstResponse", nullptr, 1, {4}},
    {"Z53gL0RU", "UserNoticeInfoResponse", nullptr, 0, {0, 0}},
    {"L4tq7QpW", "TickerLogInfoResponse", nullptr, 0, {0, 0}},
    {"jBL5XNf6", "BannerScheduleMstResponse", nullptr, 0, {0, 0}},
    {"DxCN9SNZ", "zvHomeMarqueeInfoResponse", nullptr, 0, {0, 0}},
    {"PJm9d197", "GameSettingResponse", nullptr, 0, {0, 0}},
    {"56gJBnVh", "FriendUnitInfoResponse", nullptr, 0, {0, 0}},
    {"2vuhy0Ex", "FriendUnitInfoResponse", nullptr, 1, {1}},
    {"9Qt5cI0n", "FriendUnitInfoResponse", nullptr, 2, {0, 3}},
    {"hZR64mDe", "FriendUnitInfoResponse", nullptr, 2, {0, 2}},
    {"f6yGgCj2", "FriendUnitInfoResponse", nullptr, 2, {0, 5}},
    {"2K05IxtX", "FriendSearchResultResponse", nullptr, 0, {0, 0}},
    {"5RZe0rLH", "FriendRestartResponse", nullptr, 0, {0, 0}},
    {"I53AVzSo", "OpeFriendInfoResponse", nullptr, 0, {0, 0}},
    {"UaPBS5H0", "UserFriendLvInfoResponse", nullptr, 0, {0, 0}},
    {"tQf0KNH7", "UserFacebookResponse", nullptr, 0, {0, 0}},
    {"7DYgrrM4", "FacebookRewardListResponse", nullptr, 0, {0, 0}},
    {"pAVPk3wb", "FacebookRewardClaimResponse", nullptr, 0, {0, 0}},
    {"h5XGny0N", "UserGiftInfoResponse", nullptr, 0, {0, 0}},
    {"qja26wHb", "UserMailInfoResponse", nullptr, 0, {0, 0}},
    {"V3bK1J60", "UserAllianceDeckInfoResponse", nullptr, 0, {0, 0}},
    {"PmR4z1S7", "GiftMstResponse", nullptr, 0, {0, 0}},
    {"nSG9Jb1s", "UserArchiveInfoResponse", nullptr, 0, {0, 0}},
    {"In9jMbU7", "UserLoginBonusInfoResponse", nullptr, 0, {0, 0}},
    {"Bbc6pF9Q", "UserLoginBonusTotalInfoResponse", nullptr, 0, {0, 0}},
    {"yL2jdmM3", "OpeLoginBonusUpdateResponse", nullptr, 0, {0, 0}},
    {"n5W9Et2I", "UserLoginBonusSpInfoResponse", nullptr, 0, {0, 0}},
    {"f5bA4wFx", "DailyLoginBonusInfoResponse", nullptr, 0, {0, 0}},
    {"DM63p52N", "DailyLoginBonusBannerResponse", nullptr, 0, {0, 0}},
    {"kj5SRxNI", "OpeSpLoginBonusUpdateResponse", nullptr, 0, {0, 0}},
    {"8SztQck9", "RoutineEventUpdateRespose", nullptr, 0, {0, 0}},
    {"1cBqy20J", "EventPointLogResponse", nullptr, 0, {0, 0}},
    {"0rVbiCG8", "DmgRankMstResponse", nullptr, 0, {0, 0}},
    {"5Hx1NjQI", "OpeDmgRankResponse", nullptr, 0, {0, 0}},
    {"NVC6JP91", "UserQuorelPointInfoResponse", nullptr, 0, {0, 0}},
    {"3KLU4mSD", "UserSpChallengeInfoResponse", nullptr, 0, {0, 0}},
    {"7RI4zZxY", "UserSpChallengeInfoResponse", nullptr, 1, {1}},
    {"diY0g3S5", "SpChallengeStatusResponse", nullptr, 0, {0, 0}},
    {"WS1g0ECn", "SpChallengeStatusResponse", nullptr, 1, {1}},
    {"8KPfoy2F", "EventSetMstResponse", nullptr, 0, {0, 0}},
    {"0xkoNP8U", "SpDungeonCondMstResponse", nullptr, 0, {0, 0}},
    {"ofp9t72b", "SeasonEventScheduleMstResponse", nullptr, 0, {0, 0}},
    {"Dg7f6chV", "SeasonEventMstResponse", nullptr, 0, {0, 0}},
    {"ds1vP0GR", "SeasonEventGroupMstResponse", nullptr, 0, {0, 0}},
    {"6ePjU3Nw", "SeasonEventGroupAbilityMstResponse", nullptr, 0, {0, 0}},
    {"NI12Hvxy", "SpChallengeScheduleMstResponse", nullptr, 0, {0, 0}},
    {"g4Pu8oUt", "UserRbInfoResponse", nullptr, 0, {0, 0}},
    {"yShV1C9u", "UserRbInfoResponse", nullptr, 1, {1}},
    {"DW0rgk3C", "UserRbVsInfoResponse", nullptr, 0, {0, 0}},
    {"N7Bd3IuL", "UserRbMatchingInfoResponse", nullptr, 0, {0, 0}},
    {"YQN6zx3R", "RbRankingListInfoResponse", nullptr, 0, {0, 0}},
    {"Tr9m32i1", "RbMatchingListInfoResponse", nullptr, 0, {0, 0}},
    {"g3JFd0y7", "RbResultResponse", nullptr, 0, {0, 0}},
    {"KMwJ3s6W", "RbResumeInfoResponse", nullptr, 0, {0, 0}},
    {"h5zN9MvP", "RbRankingStateInfoResponse", nullptr, 0, {0, 0}},
    {"yT12twnc", "OpeRbInfoResponse", nullptr, 0, {0, 0}},
    {"H54XvPis", "RbTradeBoardGroupMstResponse", nullptr, 0, {0, 0}},
    {"ki9hJ5vq", "UserRbTradeCompleteInfoResponse", nullptr, 0, {0, 0}},
    {"2pJ8F0SK", "UserRbTradePieceInfoResponse", nullptr, 0, {0, 0}},
    {"r6I9k7WR", "UserClsmInfoResponse", nullptr, 0, {0, 0}},
    {"p9ortU42", "UserClsmProgressInfoResponse", nullptr, 0, {0, 0}},
    {"vB5j26Gd", "UserClsmProgressInfoResponse", nullptr, 1, {1}},
    {"pZY6Vw70", "UserClsmBattleInfoResponse", nullptr, 0, {0, 0}},
    {"fng74EXV", "ClsmResumeInfoResponse", nullptr, 0, {0, 0}},
    {"Ur6CKS2e", "RmResumeInfoResponse", nullptr, 0, {0, 0}},
    {"Q4kJKh8b", "RmEventInfoResponse", nullptr, 0, {0, 0}},
    {"Wmr7y9a0", "UserRmInfoResponse", nullptr, 0, {0, 0}},
    {"jSC4Tx9H", "UserRmActualInfoResponse", nullptr, 0, {0, 0}},
    {"dg5ZV3kQ", "RaidMenuInfoResponse", nullptr, 0, {0, 0}},
    {"67l03PW2", "zvExpdQuestInfoResponse", nullptr, 0, {0, 0}},
    {"nUM2AENxdr", "zvExpdQuestRefreshResponse", nullptr, 0, {0, 0}},
    {"Ec901P4A", "zvExpdAchievementInfoListResponse", nullptr, 0, {0, 0}},
    {"nv1j95sC", "zvExpdAchievementInfoResponse", nullptr, 0, {0, 0}},
    {"qL76625D", "zvExpdAchievementInfoResponse", nullptr, 0, {0, 0}},
    {"UDBrChWN", "zvExpdResultInfoResponse", nullptr, 0, {0, 0}},
    {"6RQhbe8m", "UserItemDictionaryResponse", nullptr, 0, {0, 0}},
    {"HrVT9C6h", "UserMonsterDictionaryResponse", nullptr, 0, {0, 0}},
    {"aRhHK1S9", "UserMonsterDictionaryResponse", nullptr, 0, {0, 0}},
    {"bvd6n4u2", "EquipGrowCurrentStatusResponse", nullptr, 0, {0, 0}},
    {"TEAYk6R1", "HeaderResponse", nullptr, 0, {0, 0}},
    {"bCf65yoK", "MessageResponse", nullptr, 0, {0, 0}},
    {"IVpWL6x5", "SignalKeyResponse", nullptr, 0, {0, 0}},
    {"3yXTA9Se", "RoutineWorldUpdateRespose", nullptr, 0, {0, 0}},
    {"FcSk8kL4", "UserInfoResponse", nullptr, 0, {0, 0}},
    {"8PEB5o7G", "UserActualInfoResponse", nullptr, 0, {0, 0}},
    {"3oU9Ktb7", "UserTeamInfoResponse", nullptr, 0, {0, 0}},
    {"8J1R5PXG", "UserSwitchInfoResponse", nullptr, 0, {0, 0}},
    {"ExQ7H1ok", "UserSwitchInfoResponse", nullptr, 1, {1}},
    {"s4IVuXZ4", "ServerTimeInfoResponse", nullptr, 0, {0, 0}},
    {"v9eXq07H", "VersionInfoResponse", nullptr, 0, {0, 0}},
    {"hcD0ej1v", "AppVersionInfoResponse", nullptr, 0, {0, 0}},
    {"Dqx0MA42", "UserOptionInfoResponse", nullptr, 0, {0, 0}},
    {"7zMgdt8N", "UserVodlMarketInfoResponse", nullptr, 0, {0, 0}},
    {"VaAm7WzL", "RateAppRewardResponse", nullptr, 0, {0, 0}},
    {"NGwZ8y7X", "ReductionExtMstResponse", nullptr, 0, {0, 0}},
    {"Y6j0NJho", "ResourceVersionMstResponse", nullptr, 0, {0, 0}},
    {"XTz8dp5A", "MapResourceVersionResponse", nullptr, 0, {0, 0}},
};

std::map<std::string, ResponseFactory>& responseTagTableFactories()
{
    static std::map<std::string, ResponseFactory> factories;
    return factories;
}

}  // namespace

const ResponseTagRow* ResponseTagTable::rows(std::size_t& count)
{
    count = sizeof(kResponseTagTableRows) / sizeof(kResponseTagTableRows[0]);
    return kResponseTagTableRows;
}

const ResponseTagRow* ResponseTagTable::find(const char* tag)
{
    if (tag == nullptr) return nullptr;
    for (const ResponseTagRow& row : kResponseTagTableRows)
        if (std::strcmp(row.tag, tag) == 0) return &row;
    return nullptr;
}

void ResponseTagTable::registerFactory(const std::string& className, ResponseFactory factory)
{
    responseTagTableFactories()[className] = std::move(factory);
}

void ResponseTagTable::unregisterFactory(const std::string& className)
{
    responseTagTableFactories().erase(className);
}

ResponseData* createResponseForTag(const char* tag, bool versionInfoFlag)
{
    // "q02dyFhL" and "K04eyEYA" are listed as read by nobody; like every tag without a row
    // they find none here.
    const ResponseTagRow* row = ResponseTagTable::find(tag);
    if (row == nullptr) return nullptr;
    auto& factories = responseTagTableFactories();
    auto it = factories.find(row->className);
    if (it == factories.end() || !it->second) return nullptr;
    const bool flag = versionInfoFlag && std::strcmp(row->tag, kResponseTagTableVersionInfoTag) == 0;
    return it->second(*row, flag);
}
