#pragma once
// Everything the game hands out or charges is a reward: a type code, an id within the type and
// a count. These functions name a reward, give its master-text key and its icon image, and
// tell how many of it the player holds. Main thread only.
//
// The master lists and possession lists of units, beasts, items, equipment, materia, important
// items and recipes belong to their features; each registers its lookup here at start-up, and
// until it does a lookup finds nothing (no name, "fill.png", a count of 0).

#include "engine/CCObject.h"

#include <functional>
#include <string>
#include <vector>

namespace RewardType {
constexpr int kUnit = 10;
constexpr int kBeast = 15;
constexpr int kItem = 20;
constexpr int kEquipment = 21;
constexpr int kMateria = 22;
constexpr int kImportantItem = 23;
constexpr int kGil = 30;
constexpr int kVemra = 50;
constexpr int kFriendPoint = 51;
constexpr int kQuorelPoint = 52;
constexpr int kRecipe = 60;
constexpr int kTrustWildcard = 70;
constexpr int kTrustWildcard2 = 71;
constexpr int kEnergy = 9990;
constexpr int kExperience = 9991;
constexpr int kEditionItem = 9992;
}  // namespace RewardType

// What a reward reads from a master record: the display name, the icon id (items and the
// like), the icon image path (beasts) and the recipe ids (recipe books).
class RewardMstRecord : public engine::CCObject {
public:
    static RewardMstRecord* create(const std::string& name, int iconId);

    virtual const std::string& getName() const { return name; }
    virtual int getIconId() const { return iconId; }
    virtual const std::string& getIconPath() const { return iconPath; }
    virtual void setIconPath(const std::string& path) { iconPath = path; }
    virtual const std::vector<int>& getRecipeIds() const { return recipeIds; }
    virtual void setRecipeIds(const std::vector<int>& ids) { recipeIds = ids; }

private:
    std::string name;
    int iconId = 0;
    std::string iconPath;
    std::vector<int> recipeIds;
};

// The master record of (type, id); null when the type has no registered list or the list has
// no such id. Null lookups are removed.
using RewardMstLookup = std::function<RewardMstRecord*(int id)>;
void setRewardMstLookup(int type, RewardMstLookup lookup);
// The item a recipe crafts: true with its reward type and id, false for an unknown recipe.
void setRecipeResultLookup(std::function<bool(int recipeId, int& itemType, int& itemId)> lookup);
// How many of `id` the player holds, for a type whose possessions a feature keeps (units,
// items, equipment, materia, important items, Quorel points, owned recipe books).
void setPossessionCountSource(int type, std::function<int(int id)> source);
// Removes every registered lookup (tests, reset).
void clearRewardLookups();

// The item-like records: types 20, 21, 22, 23 and 60; null for any other type.
RewardMstRecord* getItemMstByType(int id, int type);

// Appends the reward's display name (with its count where the type shows one) to `text`.
// Note the argument order: name and key take (type, id), icon and count (id, type).
std::string& makeRewardName(int type, int id, int count, std::string& text, bool forceCount, bool bareName);
std::string getRewardMstTextKey(int type, int id);
std::string getRewardIconPath(int id, int type, bool withIcon);
int getPossessedRewardCount(int id, int type);

std::string getItemFrameImage(int itemType);
// "item_frame_<number>" (+ ".png").
std::string getItemFrameName(int frameNumber, bool withExtension);
std::string getMagicTypeIconImage(int magicType);
std::string getAttackIconImage(bool high);

// Gives the analytics its held-count and reward-name-key sources from the functions above.
void installRewardAnalyticsSources();

// The reward a recipe book stands for: the kind and id of the item its first recipe crafts;
// false for an unknown book, a book without recipes or an unknown recipe.
bool getRecipeBookReward(int bookId, int& kind, int& id);
// The player's possession record of a reward: items (20), equipment (21), materia (22) and
// important items (23) each register the lookup of their possession list (a null lookup
// removes it). Null for any other type, an unregistered type or an id the player lacks.
using PossessionRecordLookup = std::function<engine::CCObject*(int id)>;
void setPossessionRecordSource(int type, PossessionRecordLookup lookup);
engine::CCObject* getPossessionRecord(int type, int id);
