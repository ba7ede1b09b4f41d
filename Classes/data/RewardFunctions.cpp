#include "Classes/data/RewardFunctions.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/mst/IconMstList.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/UserDiamondInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/util/text/ConvertHelpers.h"

#include <map>
#include <utility>
#include <sstream>

namespace {

struct RewardFunctionsRegistry {
    std::map<int, RewardMstLookup> records;
    std::function<bool(int, int&, int&)> recipeResult;
    std::map<int, std::function<int(int)>> counts;
};

RewardFunctionsRegistry& rewardFunctionsRegistry()
{
    static RewardFunctionsRegistry registry;
    return registry;
}

RewardMstRecord* rewardFunctionsRecord(int type, int id)
{
    const auto& records = rewardFunctionsRegistry().records;
    auto it = records.find(type);
    return it == records.end() ? nullptr : it->second(id);
}

int rewardFunctionsCount(int type, int id)
{
    const auto& counts = rewardFunctionsRegistry().counts;
    auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second(id);
}

// The localised sign before a count, then the count.
std::string rewardFunctionsCountSuffix(int count)
{
    return TextManager::shared()->getText("MULTIPLE") + intToString(count);
}

std::string rewardFunctionsEditionKey(const char* prefix, int id)
{
    std::ostringstream key;
    key << prefix << RewardType::kEditionItem << "_" << id;
    return key.str();
}

const char* rewardFunctionsFixedIcon(int type)
{
    switch (type) {
    case RewardType::kGil: return "image/icon/icon_gil.png";
    case RewardType::kVemra: return "image/icon/icon_vemra.png";
    case RewardType::kFriendPoint:
    case RewardType::kQuorelPoint: return "image/icon/icon_friendpoint.png";
    case RewardType::kEnergy: return "image/icon/icon_energy.png";
    case RewardType::kExperience: return "image/icon/icon_exp.png";
    default: return nullptr;
    }
}

}  // namespace

RewardMstRecord* RewardMstRecord::create(const std::string& name, int iconId)
{
    auto* record = new RewardMstRecord();
    record->name = name;
    record->iconId = iconId;
    record->autorelease();
    return record;
}

void setRewardMstLookup(int type, RewardMstLookup lookup)
{
    if (lookup)
        rewardFunctionsRegistry().records[type] = std::move(lookup);
    else
        rewardFunctionsRegistry().records.erase(type);
}

void setRecipeResultLookup(std::function<bool(int, int&, int&)> lookup)
{
    rewardFunctionsRegistry().recipeResult = std::move(lookup);
}

void setPossessionCountSource(int type, std::function<int(int)> source)
{
    if (source)
        rewardFunctionsRegistry().counts[type] = std::move(source);
    else
        rewardFunctionsRegistry().counts.erase(type);
}

void clearRewardLookups()
{
    rewardFunctionsRegistry() = RewardFunctionsRegistry();
}

RewardMstRecord* getItemMstByType(int id, int type)
{
    switch (type) {
    case RewardType::kItem:
    case RewardType::kEquipment:
    case RewardType::kMateria:
    case RewardType::kImportantItem:
    case RewardType::kRecipe: return rewardFunctionsRecord(type, id);
    default: return nullptr;
    }
}

std::string& makeRewardName(int type, int id, int count, std::string& text, bool forceCount, bool bareName)
{
    TextManager* texts = TextManager::shared();
    const bool showCount = count > 1 || (forceCount && count > 0);
    switch (type) {
    case RewardType::kUnit:
    case RewardType::kBeast:
        if (RewardMstRecord* record = rewardFunctionsRecord(type, id)) {
            text += record->getName();
            if (showCount) text += rewardFunctionsCountSuffix(count);
        }
        return text;
    case RewardType::kGil:
        if (!bareName) text += intToString(count) + " ";
        text += texts->getText("GIL");
        return text;
    case RewardType::kVemra:
    case RewardType::kFriendPoint:
    case RewardType::kQuorelPoint: {
        const char* key = type == RewardType::kVemra         ? "VEMRA"
                          : type == RewardType::kFriendPoint ? "FRIEND_POINT"
                                                             : "QUOREL_POINT";
        text += texts->getText(key);
        if (!bareName) text += rewardFunctionsCountSuffix(count);
        return text;
    }
    case RewardType::kRecipe:
        if (RewardMstRecord* book = getItemMstByType(id, type))
            text += texts->formatText("TAIL_OF_RECIPE_ITEM_NAME", book->getName());
        return text;
    case RewardType::kEnergy:
    case RewardType::kExperience:
        text += texts->getText(type == RewardType::kEnergy ? "ZV_ENERGY" : "ZV_EXP");
        text += rewardFunctionsCountSuffix(count);
        return text;
    case RewardType::kEditionItem:
        text += texts->getText(rewardFunctionsEditionKey("ZV_GLOBAL_ITEM_NAME_", id));
        return text;
    case RewardType::kTrustWildcard:
        text += DefineMst::shared()->getString("TRUST_WILDCARD_ITEM_NAME");
        return text;
    default:
        if (RewardMstRecord* record = getItemMstByType(id, type)) {
            text += record->getName();
            if (showCount) text += rewardFunctionsCountSuffix(count);
        }
        return text;
    }
}

std::string getRewardMstTextKey(int type, int id)
{
    std::ostringstream key;
    switch (type) {
    case RewardType::kUnit: key << "MST_UNIT_NAME_" << id; break;
    case RewardType::kItem: key << "MST_ITEM_NAME_" << id; break;
    case RewardType::kEquipment: key << "MST_EQUIP_ITEM_NAME_" << id; break;
    case RewardType::kMateria: key << "MST_MATERIA_NAME_" << id; break;
    case RewardType::kImportantItem: key << "MST_IMPORTANT_ITEM_NAME_" << id; break;
    case RewardType::kGil: key << "GIL"; break;
    case RewardType::kVemra: key << "VEMRA"; break;
    case RewardType::kFriendPoint: key << "FRIEND_POINT"; break;
    case RewardType::kRecipe: key << "MST_RECIPEBOOK_NAME_" << id; break;
    case RewardType::kEnergy: key << "ZV_ENERGY"; break;
    default: key << "UNKNOWN_TYPE_" << type << "_" << id; break;
    }
    return key.str();
}

std::string getRewardIconPath(int id, int type, bool withIcon)
{
    std::string path = "fill.png";
    if (!withIcon) return "image/icon/icon_unknown.png";
    switch (type) {
    case RewardType::kUnit: return "unit_ills_" + intToString(id) + ".png";
    case RewardType::kBeast:
        if (RewardMstRecord* beast = rewardFunctionsRecord(type, id)) path = beast->getIconPath();
        return path;
    case RewardType::kItem:
    case RewardType::kEquipment:
    case RewardType::kMateria:
    case RewardType::kImportantItem:
        if (RewardMstRecord* record = getItemMstByType(id, type))
            path = IconMstList::shared()->getIconName(record->getIconId());
        return path;
    case RewardType::kRecipe: {
        int itemType = 0;
        int itemId = 0;
        if (!getRecipeBookReward(id, itemType, itemId)) return path;
        if (RewardMstRecord* item = getItemMstByType(itemId, itemType))
            path = IconMstList::shared()->getIconName(item->getIconId());
        return path;
    }
    case RewardType::kTrustWildcard:
    case RewardType::kTrustWildcard2:
        return IconMstList::shared()->getIconName(DefineMst::shared()->getInt("TRUST_WILDCARD_ICON_ID"));
    case RewardType::kEditionItem: {
        const std::string icon =
            DefineMst::shared()->getString(rewardFunctionsEditionKey("ZV_GLOBAL_ITEM_ICON_", id).c_str());
        return icon.empty() ? std::string("image/icon/icon_unknown.png") : icon;
    }
    default:
        if (const char* fixed = rewardFunctionsFixedIcon(type)) path = fixed;
        return path;
    }
}

int getPossessedRewardCount(int id, int type)
{
    switch (type) {
    case RewardType::kGil: return UserTeamInfo::shared()->getGil();
    case RewardType::kVemra: return UserDiamondInfo::shared()->getTotal();
    case RewardType::kFriendPoint: return UserTeamInfo::shared()->getFriendPoints();
    case RewardType::kRecipe: return rewardFunctionsCount(type, id) > 0 ? 1 : 0;
    case RewardType::kUnit:
    case RewardType::kItem:
    case RewardType::kEquipment:
    case RewardType::kMateria:
    case RewardType::kImportantItem:
    case RewardType::kQuorelPoint: return rewardFunctionsCount(type, id);
    default: return 0;
    }
}

std::string getItemFrameImage(int itemType)
{
    switch (itemType) {
    case RewardType::kItem: return "item_frame_1.png";
    case RewardType::kEquipment: return "item_frame_3.png";
    case RewardType::kMateria: return "item_frame_4.png";
    case RewardType::kImportantItem: return "item_frame_5.png";
    default: return "item_frame_6.png";
    }
}

std::string getItemFrameName(int frameNumber, bool withExtension)
{
    return "item_frame_" + intToString(frameNumber) + (withExtension ? ".png" : "");
}

std::string getMagicTypeIconImage(int magicType)
{
    switch (magicType) {
    case 1: return "unit_magic_icon_white.png";
    case 2: return "unit_magic_icon_black.png";
    case 3: return "unit_magic_icon_green.png";
    case 4: return "unit_magic_icon_blue.png";
    default: return std::string();
    }
}

std::string getAttackIconImage(bool high)
{
    return high ? "unit_attack_high.png" : "unit_attack_normal.png";
}

void installRewardAnalyticsSources()
{
    VemraAnalytics* analytics = VemraAnalytics::shared();
    analytics->setHoldingsSource([](int type, int id) {
        // The analytics reports the two Vemra balances apart; the reward count is their sum.
        if (type == RewardType::kVemra) {
            UserDiamondInfo* diamonds = UserDiamondInfo::shared();
            return id == 0 ? diamonds->getStoneCount1() : diamonds->getStoneCount2();
        }
        return getPossessedRewardCount(id, type);
    });
    analytics->setRewardNameKeySource(getRewardMstTextKey);
}

bool getRecipeBookReward(int bookId, int& kind, int& id)
{
    RewardMstRecord* book = getItemMstByType(bookId, RewardType::kRecipe);
    const auto& recipeResult = rewardFunctionsRegistry().recipeResult;
    if (book == nullptr || book->getRecipeIds().empty() || !recipeResult) return false;
    return recipeResult(book->getRecipeIds().front(), kind, id);
}

// Possession records.

namespace {

std::map<int, PossessionRecordLookup>& rewardFunctionsPossessionRecords()
{
    static std::map<int, PossessionRecordLookup> lookups;
    return lookups;
}

bool rewardFunctionsHasPossessionList(int type)
{
    return type == RewardType::kItem || type == RewardType::kEquipment || type == RewardType::kMateria ||
           type == RewardType::kImportantItem;
}

} // namespace

void setPossessionRecordSource(int type, PossessionRecordLookup lookup)
{
    if (!rewardFunctionsHasPossessionList(type))
        return;
    if (lookup)
        rewardFunctionsPossessionRecords()[type] = std::move(lookup);
    else
        rewardFunctionsPossessionRecords().erase(type);
}

engine::CCObject* getPossessionRecord(int type, int id)
{
    if (!rewardFunctionsHasPossessionList(type))
        return nullptr;
    const auto& lookups = rewardFunctionsPossessionRecords();
    auto it = lookups.find(type);
    return it == lookups.end() ? nullptr : it->second(id);
}
