// The crafting lists built from a small set of recipes: tabs, filters, missing products,
// pickups first and the kinds' sort orders.

#include "Classes/data/SortFilter.h"
#include "Classes/ui/RecipeListBuilders.h"
#include "Classes/ui/SortableObject.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class TestProductItem : public SortableObject {
public:
    TestProductItem(int id, int sortValue, std::string name) : m_id(id), m_sortValue(sortValue), m_name(std::move(name))
    {
    }
    int getSortValue() const override { return m_sortValue; }
    int getItemSortValue(int index) const override { return index == 0 ? m_sortValue : 0; }
    std::string getItemName() const override { return m_name; }
    int getItemId() const override { return m_id; }

private:
    int m_id;
    int m_sortValue;
    std::string m_name;
};

class TestRecipe : public engine::CCObject {
public:
    int id = 0;
    int recipeType = 20;
    bool productMissing = false;
    RecipeListProduct product;
    TestProductItem* item = nullptr;
    bool recorded = false;
    bool craftable = false;
    bool hasPickup = false;
    std::int64_t pickupStart = 0;
    std::int64_t pickupEnd = 0;
};

class RecipeListBuildersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        RecipeListSource source;
        source.collectRecipes = [this](int type, std::vector<engine::CCObject*>& out) {
            for (TestRecipe* recipe : m_books)
                if (recipe->recipeType == type)
                    out.push_back(recipe);
        };
        source.describeProduct = [](engine::CCObject* object, int, RecipeListProduct& out) {
            auto* recipe = static_cast<TestRecipe*>(object);
            out = recipe->product;
            return !recipe->productMissing;
        };
        source.isBookRecorded = [](engine::CCObject* object) { return static_cast<TestRecipe*>(object)->recorded; };
        source.canCraftOnce = [](engine::CCObject* object) { return static_cast<TestRecipe*>(object)->craftable; };
        source.getRecipeId = [](engine::CCObject* object) { return static_cast<TestRecipe*>(object)->id; };
        source.getRecipeItem = [](engine::CCObject* object) -> const SortableObject* {
            return static_cast<TestRecipe*>(object)->item;
        };
        source.getPickupSchedule = [](engine::CCObject* object, std::int64_t& start, std::int64_t& end) {
            auto* recipe = static_cast<TestRecipe*>(object);
            start = recipe->pickupStart;
            end = recipe->pickupEnd;
            return recipe->hasPickup;
        };
        source.now = [this] { return m_now; };
        setRecipeListSource(source);
    }
    void TearDown() override
    {
        setRecipeListSource({});
        setItemSortSettings(0, 0);
        setMateriaRecipeSortSettings(0, false);
        for (TestRecipe* recipe : m_books) {
            recipe->item->release();
            recipe->release();
        }
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    TestRecipe* recipe(int id, int type, int sortValue, const std::string& name = "")
    {
        auto* r = new TestRecipe();
        r->id = id;
        r->recipeType = type;
        r->item = new TestProductItem(id, sortValue, name);
        m_books.push_back(r);
        return r;
    }
    static std::vector<int> ids(engine::CCArray* list)
    {
        std::vector<int> out;
        for (unsigned int i = 0; i < list->count(); ++i)
            out.push_back(static_cast<TestRecipe*>(list->objectAtIndex(i))->id);
        return out;
    }
    static SortFilter* filter(int sortKey, int order, std::map<int, int> groups = {})
    {
        SortFilter* record = SortFilter::create(1003, 0);
        record->setSortKey(sortKey);
        record->setOrder(order);
        for (const auto& [index, value] : groups)
            record->setValueAt(value, index);
        record->updateFlag();
        return record;
    }

    std::vector<TestRecipe*> m_books;
    std::int64_t m_now = 1000;
};

TEST_F(RecipeListBuildersTest, ItemTabsKeepTheirKindAndMissingProductsNeverShow)
{
    recipe(1, 20, 30)->product.itemKind = 1;
    recipe(2, 20, 10)->product.itemKind = 2;
    TestRecipe* missing = recipe(3, 20, 5);
    missing->product.itemKind = 1;
    missing->productMissing = true;
    recipe(4, 21, 1)->product.equipCategory = 1;
    recipe(5, 20, 20)->product.itemKind = 1;

    SortFilter* none = filter(0, 0);
    EXPECT_EQ(ids(buildItemRecipeList(none, 0)), (std::vector<int>{5, 1}));
    EXPECT_EQ(ids(buildItemRecipeList(none, 1)), (std::vector<int>{2}));
    EXPECT_EQ(ids(buildItemRecipeList(none, 7)), (std::vector<int>{2, 5, 1}));
    EXPECT_EQ(ids(buildItemRecipeList(nullptr, 7)), (std::vector<int>{2, 5, 1}));
    SortFilter* descending = filter(0, 1);
    EXPECT_EQ(ids(buildItemRecipeList(descending, 7)), (std::vector<int>{1, 5, 2}));
    EXPECT_EQ(ids(buildEquipRecipeList(none, 0)), (std::vector<int>{4}));
    EXPECT_TRUE(ids(buildMateriaRecipeList(none, 9)).empty());

    setRecipeListSource({});
    EXPECT_EQ(buildItemRecipeList(none, 7)->count(), 0u) << "nothing registered, nothing listed";
}

TEST_F(RecipeListBuildersTest, FiltersOfTheRecordThinTheList)
{
    TestRecipe* a = recipe(1, 20, 1);
    a->product.itemKind = 1;
    a->recorded = true;
    TestRecipe* b = recipe(2, 20, 2);
    b->product.itemKind = 2;
    b->craftable = true;
    TestRecipe* c = recipe(3, 20, 3);
    c->product.itemKind = 2;
    c->recorded = true;

    struct Case {
        std::map<int, int> groups;
        std::vector<int> expected;
    } cases[] = {
        {{{1, 2}}, {2, 3}},          // item kind 2
        {{{2, 1}}, {1, 3}},          // learnt group: recorded books
        {{{2, 2}}, {2}},             // learnt group: the others
        {{{0, 1}}, {2}},             // craftable now
        {{{0, 2}, {1, 2}}, {3}},     // not craftable, kind 2
        {{{1, 0}, {3, 0}}, {1, 2, 3}},  // groups of value 0 accept everything
    };
    for (const Case& c : cases) {
        SortFilter* record = filter(0, 0, c.groups);
        EXPECT_EQ(ids(buildItemRecipeList(record, 9)), c.expected);
    }
}

TEST_F(RecipeListBuildersTest, EquipmentTabsAndTypeBits)
{
    TestRecipe* shield = recipe(1, 21, 1);
    shield->product.equipCategory = 1;
    shield->product.equipType = 30;
    TestRecipe* cap = recipe(2, 21, 2);
    cap->product.equipCategory = 2;
    cap->product.equipType = 40;
    cap->product.equipTabOne = true;
    TestRecipe* robe = recipe(3, 21, 3);
    robe->product.equipCategory = 2;
    robe->product.equipType = 53;
    robe->product.equipTabTwo = true;
    robe->product.equipTables[0][4] = 2;

    SortFilter* none = filter(0, 0);
    EXPECT_EQ(ids(buildEquipRecipeList(none, 0)), (std::vector<int>{1}));
    EXPECT_EQ(ids(buildEquipRecipeList(none, 1)), (std::vector<int>{2}));
    EXPECT_EQ(ids(buildEquipRecipeList(none, 2)), (std::vector<int>{3}));
    SortFilter* armour = filter(0, 0, {{1, 0x10000 | 0x800000}});
    EXPECT_EQ(ids(buildEquipRecipeList(armour, 5)), (std::vector<int>{1, 3}));
    SortFilter* table = filter(0, 0, {{2, 1 << 4}});
    EXPECT_EQ(ids(buildEquipRecipeList(table, 5)), (std::vector<int>{3}));
}

TEST_F(RecipeListBuildersTest, MateriaTabsFollowTheLastFoundMagicAndTheAbilities)
{
    recipe(1, 22, 1);  // an empty magic list
    TestRecipe* unknown = recipe(2, 22, 2);
    unknown->product.magicListSize = 2;  // none of them in the magic master
    TestRecipe* black = recipe(3, 22, 3);
    black->product.magicListSize = 2;
    black->product.magics = {RecipeListMagic{2, 1, {}}, RecipeListMagic{1, 1, {}}};
    TestRecipe* skill = recipe(4, 22, 4);
    skill->product.abilities = {RecipeFilterSkill{0, 2, {}}};

    SortFilter* all = filter(0, 0);
    EXPECT_EQ(ids(buildMateriaRecipeList(all, 0)), (std::vector<int>{2}));
    EXPECT_EQ(ids(buildMateriaRecipeList(all, 1)), (std::vector<int>{2, 3}));
    EXPECT_EQ(ids(buildMateriaRecipeList(all, 2)), (std::vector<int>{2}));
    EXPECT_EQ(ids(buildMateriaRecipeList(all, 3)), (std::vector<int>{4}));
    EXPECT_EQ(ids(buildMateriaRecipeList(all, 4)), (std::vector<int>{1, 2, 3, 4}));
    SortFilter* category = filter(0, 0, {{2, 2}});  // category 2: the ability of recipe 4
    EXPECT_EQ(ids(buildMateriaRecipeList(category, 4)), (std::vector<int>{4}));
}

TEST_F(RecipeListBuildersTest, ActivePickupsLeadAndTiesGoByAscendingId)
{
    TestRecipe* a = recipe(5, 22, 10, "beta");
    TestRecipe* b = recipe(3, 22, 10, "beta");
    TestRecipe* c = recipe(8, 22, 1, "alpha");
    for (int descending = 0; descending < 2; ++descending) {
        SCOPED_TRACE(descending);
        setMateriaRecipeSortSettings(0, descending == 1);
        EXPECT_TRUE(compareMateriaRecipes(b, a)) << "equal keys: ascending id";
        EXPECT_FALSE(compareMateriaRecipes(a, b));
        setMateriaRecipeSortSettings(1, descending == 1);
        EXPECT_TRUE(compareMateriaRecipes(b, a));
    }
    setMateriaRecipeSortSettings(1, false);
    EXPECT_TRUE(compareMateriaRecipes(c, a)) << "alpha before beta";
    setMateriaRecipeSortSettings(1, true);
    EXPECT_FALSE(compareMateriaRecipes(c, a));
    EXPECT_TRUE(compareRecipesById(a, b, 1));
    EXPECT_FALSE(compareRecipesById(a, b, 0));

    // On a pickup from start to end inclusive.
    struct Case {
        std::int64_t start, end;
        bool leads;
    } cases[] = {{1000, 2000, true}, {500, 1000, true}, {1001, 2000, false}, {0, 999, false}};
    for (const Case& k : cases) {
        a->hasPickup = true;
        a->pickupStart = k.start;
        a->pickupEnd = k.end;
        setItemSortSettings(0, 0);
        EXPECT_EQ(compareRecipesByItem(a, c), k.leads) << k.start;
        EXPECT_EQ(compareRecipesById(a, b, 0), k.leads) << k.start;
        // The materia order swaps before its pickup test: a pickup trails a descending list.
        SortFilter* ascending = filter(0, 0);
        EXPECT_EQ(ids(buildMateriaRecipeList(ascending, 4)).front() == 5, k.leads) << k.start;
        SortFilter* descending = filter(0, 1);
        EXPECT_EQ(ids(buildMateriaRecipeList(descending, 4)).back() == 5, k.leads) << k.start;
    }
}

} // namespace
