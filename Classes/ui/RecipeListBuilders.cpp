#include "Classes/ui/RecipeListBuilders.h"

#include "Classes/data/SortFilter.h"
#include "Classes/ui/SortableObject.h"

#include "engine/CCArray.h"

#include <algorithm>
#include <utility>

namespace {

RecipeListSource g_recipeListSource;
int g_materiaRecipeSortType = 0;
bool g_materiaRecipeDescending = false;

constexpr int kRecipeListItems = 20;
constexpr int kRecipeListEquipment = 21;
constexpr int kRecipeListMateria = 22;

// A recipe with what the comparisons read of it, looked up once.
struct RecipeListRow {
    engine::CCObject* recipe = nullptr;
    const SortableObject* item = nullptr;
    bool pickup = false;
    int id = 0;
};

RecipeListRow recipeListRowOf(engine::CCObject* recipe)
{
    const RecipeListSource& source = g_recipeListSource;
    RecipeListRow row;
    row.recipe = recipe;
    row.item = source.getRecipeItem ? source.getRecipeItem(recipe) : nullptr;
    row.pickup = isRecipeOnActivePickup(recipe);
    row.id = source.getRecipeId ? source.getRecipeId(recipe) : 0;
    return row;
}

// -1 when only a is on an active pickup, 1 when only b is, else 0.
int recipeListPickupOrder(const RecipeListRow& a, const RecipeListRow& b)
{
    if (a.pickup == b.pickup)
        return 0;
    return a.pickup ? -1 : 1;
}

bool recipeListByItem(const RecipeListRow& a, const RecipeListRow& b)
{
    if (const int pickup = recipeListPickupOrder(a, b))
        return pickup < 0;
    if (!a.item || !b.item)
        return a.item != nullptr && b.item == nullptr;
    return compareItemRecords(a.item, b.item);
}

bool recipeListById(const RecipeListRow& a, const RecipeListRow& b, int order)
{
    if (const int pickup = recipeListPickupOrder(a, b))
        return pickup < 0;
    return order == 1 ? b.id < a.id : a.id < b.id;
}

bool recipeListMateria(const RecipeListRow& a, const RecipeListRow& b)
{
    const RecipeListRow& f = g_materiaRecipeDescending ? b : a;
    const RecipeListRow& s = g_materiaRecipeDescending ? a : b;
    if (const int pickup = recipeListPickupOrder(f, s))
        return pickup < 0;
    if (f.item && s.item) {
        if (g_materiaRecipeSortType == 1) {
            const int names = f.item->getItemName().compare(s.item->getItemName());
            if (names != 0)
                return names < 0;
        } else if (g_materiaRecipeSortType == 0) {
            const int first = f.item->getSortValue();
            const int second = s.item->getSortValue();
            if (first != second)
                return first < second;
        }
    }
    return a.id < b.id;
}

bool recipeListItemTab(const RecipeListProduct& product, int tab)
{
    return tab < 0 || tab > 4 || product.itemKind == tab + 1;
}

bool recipeListEquipTab(const RecipeListProduct& product, int tab)
{
    switch (tab) {
    case 0: return product.equipCategory == 1;
    case 1: return product.equipTabOne;
    case 2: return product.equipTabTwo;
    default: return true;
    }
}

bool recipeListMateriaTab(const RecipeListProduct& product, int tab)
{
    static const int kKindOfTab[3] = {2, 1, 3};
    if (tab >= 0 && tab <= 2) {
        if (product.magicListSize <= 0)
            return false;
        return product.magics.empty() || product.magics.back().kind == kKindOfTab[tab];
    }
    if (tab == 3)
        return !product.abilities.empty();
    return true;
}

bool recipeListPassesKind(const SortFilter* filter, int recipeType, const RecipeListProduct& product, int tab)
{
    switch (recipeType) {
    case kRecipeListItems:
        return recipeListItemTab(product, tab) && passesItemFilter(filter, product.itemKind);
    case kRecipeListEquipment:
        return recipeListEquipTab(product, tab) && passesEquipFilter(filter, product.equipType, product.equipTables);
    default: {
        if (!recipeListMateriaTab(product, tab))
            return false;
        std::vector<RecipeFilterSkill> magics;
        for (const RecipeListMagic& magic : product.magics)
            magics.push_back(RecipeFilterSkill{magic.kind, magic.category, magic.effects});
        return passesMateriaFilter(filter, product.abilities, magics);
    }
    }
}

engine::CCArray* buildRecipeList(SortFilter* filter, int tab, int recipeType)
{
    engine::CCArray* list = engine::CCArray::create();
    const RecipeListSource& source = g_recipeListSource;
    if (!source.collectRecipes || !source.describeProduct)
        return list;
    std::vector<engine::CCObject*> recipes;
    source.collectRecipes(recipeType, recipes);
    std::vector<RecipeListRow> rows;
    for (engine::CCObject* recipe : recipes) {
        RecipeListProduct product;
        if (!recipe || !source.describeProduct(recipe, recipeType, product))
            continue;
        if (!recipeListPassesKind(filter, recipeType, product, tab))
            continue;
        const bool recorded = source.isBookRecorded && source.isBookRecorded(recipe);
        const bool craftable = source.canCraftOnce && source.canCraftOnce(recipe);
        if (!passesRecipeStateFilter(filter, recipeType, recorded, craftable))
            continue;
        rows.push_back(recipeListRowOf(recipe));
    }
    const int sortKey = filter ? filter->getSortKey() : 0;
    const int order = filter ? filter->getOrder() : 0;
    if (recipeType == kRecipeListMateria) {
        setMateriaRecipeSortSettings(sortKey, order == 1);
        std::sort(rows.begin(), rows.end(), recipeListMateria);
    } else {
        setItemSortSettings(sortKey, order);
        std::sort(rows.begin(), rows.end(), recipeListByItem);
    }
    for (const RecipeListRow& row : rows)
        list->addObject(row.recipe);
    return list;
}

} // namespace

void setRecipeListSource(const RecipeListSource& source)
{
    g_recipeListSource = source;
}

engine::CCArray* buildItemRecipeList(SortFilter* filter, int tab)
{
    return buildRecipeList(filter, tab, kRecipeListItems);
}

engine::CCArray* buildEquipRecipeList(SortFilter* filter, int tab)
{
    return buildRecipeList(filter, tab, kRecipeListEquipment);
}

engine::CCArray* buildMateriaRecipeList(SortFilter* filter, int tab)
{
    return buildRecipeList(filter, tab, kRecipeListMateria);
}

bool isPickupScheduleActive(std::int64_t start, std::int64_t end, std::int64_t now)
{
    return start <= now && now <= end;
}

bool isRecipeOnActivePickup(engine::CCObject* recipe)
{
    const RecipeListSource& source = g_recipeListSource;
    std::int64_t start = 0;
    std::int64_t end = 0;
    if (!recipe || !source.getPickupSchedule || !source.now || !source.getPickupSchedule(recipe, start, end))
        return false;
    return isPickupScheduleActive(start, end, source.now());
}

bool compareRecipesByItem(engine::CCObject* a, engine::CCObject* b)
{
    return recipeListByItem(recipeListRowOf(a), recipeListRowOf(b));
}

bool compareRecipesById(engine::CCObject* a, engine::CCObject* b, int order)
{
    return recipeListById(recipeListRowOf(a), recipeListRowOf(b), order);
}

void setMateriaRecipeSortSettings(int sortType, bool descending)
{
    g_materiaRecipeSortType = sortType;
    g_materiaRecipeDescending = descending;
}

bool compareMateriaRecipes(engine::CCObject* a, engine::CCObject* b)
{
    return recipeListMateria(recipeListRowOf(a), recipeListRowOf(b));
}
