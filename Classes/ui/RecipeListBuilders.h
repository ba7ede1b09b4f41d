#pragma once
// The shown lists of the crafting screens: every recipe of one kind in the player's recipe
// books, thinned out by the screen's tab and the kind's SortFilter record, then sorted by the
// record's sort key and order (recipes on an active pickup schedule first). The crafting
// feature registers where recipes, their products and the player's state are found; until it
// does every list is empty.

#include "Classes/ui/RecipeListFilter.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class CCArray;
class CCObject;
} // namespace engine

class SortFilter;
class SortableObject;

// One magic of a materia's comma-separated magic list that the magic master has.
struct RecipeListMagic {
    int kind = 0;
    int category = 0;
    std::array<int, 8> effects{};
};

// What the lists read of a recipe's product.
struct RecipeListProduct {
    int itemKind = 0;
    int equipCategory = 0;
    int equipType = 0;
    // The two tests of the equipment record behind the equipment tabs 1 and 2.
    bool equipTabOne = false;
    bool equipTabTwo = false;
    std::array<std::array<int, 8>, 4> equipTables{};
    // Entries in the materia's magic list, found in the magic master or not.
    int magicListSize = 0;
    std::vector<RecipeListMagic> magics;  // the found ones, in list order
    std::vector<RecipeFilterSkill> abilities;
};

struct RecipeListSource {
    // The recipes of the recipe type (20, 21, 22) in the player's recipe books, book order.
    std::function<void(int recipeType, std::vector<engine::CCObject*>& out)> collectRecipes;
    // False when the product is missing from the master data.
    std::function<bool(engine::CCObject* recipe, int recipeType, RecipeListProduct& out)> describeProduct;
    std::function<bool(engine::CCObject* recipe)> isBookRecorded;
    // Registered, enough currency for one craft and the materials.
    std::function<bool(engine::CCObject* recipe)> canCraftOnce;
    std::function<int(engine::CCObject* recipe)> getRecipeId;
    // The item master record of the recipe's product (names and sort values); may be null.
    std::function<const SortableObject*(engine::CCObject* recipe)> getRecipeItem;
    // The recipe's pickup schedule (epoch seconds); false when it has none.
    std::function<bool(engine::CCObject* recipe, std::int64_t& start, std::int64_t& end)> getPickupSchedule;
    std::function<std::int64_t()> now;
};

void setRecipeListSource(const RecipeListSource& source);

// Autoreleased arrays of the recipe records. Tabs: items 0..4 keep item kinds 1..5; equipment
// 0 keeps category 1, 1 and 2 the two record tests; materia 0, 1, 2 keep magic kinds 2, 1, 3
// and 3 keeps materia with abilities; any other tab keeps all.
engine::CCArray* buildItemRecipeList(SortFilter* filter, int tab);
engine::CCArray* buildEquipRecipeList(SortFilter* filter, int tab);
engine::CCArray* buildMateriaRecipeList(SortFilter* filter, int tab);

// Start and end included.
bool isPickupScheduleActive(std::int64_t start, std::int64_t end, std::int64_t now);
bool isRecipeOnActivePickup(engine::CCObject* recipe);

// True when a comes first. A recipe on an active pickup comes before one that is not; else
// the item comparison of the products (compareItemRecords and its settings).
bool compareRecipesByItem(engine::CCObject* a, engine::CCObject* b);
// The same, else by id, descending order (1) swapping the two.
bool compareRecipesById(engine::CCObject* a, engine::CCObject* b, int order);
// The sort type (0 sort values, 1 names) and descending flag compareMateriaRecipes reads.
void setMateriaRecipeSortSettings(int sortType, bool descending);
// Pickups first (after the descending swap), then by the sort type; ties by ascending id
// whatever the direction.
bool compareMateriaRecipes(engine::CCObject* a, engine::CCObject* b);
