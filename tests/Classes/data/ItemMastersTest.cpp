// The item, important-item, recipe-book and recipe masters behind the shared reward lookups,
// the recipe products and images, and the item detail screen's list copy.

#include "Classes/data/ItemLookups.h"
#include "Classes/data/RewardFunctions.h"
#include "Classes/data/mst/IconMstList.h"
#include "Classes/item/ImportantItemMstList.h"
#include "Classes/item/ItemDetailScene.h"
#include "Classes/item/ItemMasterLookups.h"
#include "Classes/item/ItemMstList.h"
#include "Classes/item/RecipeBookMstList.h"
#include "Classes/item/RecipeMstList.h"
#include "Classes/ui/IconBuilders.h"
#include "tests/Classes/data/MstFixture.h"

#include "engine/CCString.h"

namespace {

class ItemMastersTest : public MstFixture {
protected:
    void SetUp() override
    {
        MstFixture::SetUp();
        // Items 1 (icon 5, two stars) and 2; important item 4; books 12 (teaches recipe 40,
        // item 1), 13 (recipe 41, equipment 7), 14 (recipe 42, materia 3), 15 (no recipe) and
        // 16 (an unknown recipe).
        ItemMst* stone = ItemMst::create(1, "Stone", 2);
        stone->setIconId(5);
        ItemMstList::shared()->add(stone);
        ItemMstList::shared()->add(ItemMst::create(2, "Twig", 0));
        ImportantItemMstList::shared()->add(ImportantItemMst::create(4, "Seal"));
        RecipeBookMstList::shared()->add(RecipeBookMst::create(12, "Notes", {40, 41}));
        RecipeBookMstList::shared()->add(RecipeBookMst::create(13, "Plans", {41}));
        RecipeBookMstList::shared()->add(RecipeBookMst::create(14, "Runes", {42}));
        RecipeBookMstList::shared()->add(RecipeBookMst::create(15, "Blank", {}));
        RecipeBookMstList::shared()->add(RecipeBookMst::create(16, "Lost", {99}));
        RecipeMstList::shared()->add(RecipeMst::create(40, 20, 1));
        RecipeMstList::shared()->add(RecipeMst::create(41, 21, 7));
        RecipeMstList::shared()->add(RecipeMst::create(42, 22, 3));
        IconMstList::shared()->removeAllObjects();
        IconMstList::shared()->setObject(engine::CCString::create("icon_stone.png"), 5);
    }
    void TearDown() override
    {
        ItemMstList::shared()->clear();
        ImportantItemMstList::shared()->clear();
        RecipeBookMstList::shared()->clear();
        RecipeMstList::shared()->clear();
        IconMstList::shared()->removeAllObjects();
        clearRewardLookups();
        setItemRarityLookup(RewardType::kItem, nullptr);
        setRecipeImageSource(nullptr);
        setRecipeEquipCategorySource(nullptr);
        MstFixture::TearDown();
    }
};

TEST_F(ItemMastersTest, RecordsStartAsOneStackOfOrderZeroAndTellTheirKind)
{
    ItemMst* twig = ItemMstList::shared()->get(2);
    ASSERT_NE(twig, nullptr);
    EXPECT_EQ(twig->getId(), 2);
    EXPECT_EQ(twig->getPossessionLimit(), 1);
    EXPECT_EQ(twig->getSortNumber(), 0);
    EXPECT_EQ(twig->getIconId(), 0);
    EXPECT_EQ(twig->getItemKind(), 20);
    EXPECT_EQ(ImportantItemMstList::shared()->get(4)->getItemKind(), 23);
    EXPECT_EQ(RecipeBookMstList::shared()->get(12)->getItemKind(), 60);
}

TEST_F(ItemMastersTest, InstalledMastersAnswerTheRewardLookups)
{
    EXPECT_EQ(getItemMstByType(1, 20), nullptr) << "nothing before the masters join";
    installItemMasterLookups();

    EXPECT_EQ(getItemMstByType(1, 20), ItemMstList::shared()->get(1));
    EXPECT_EQ(getItemMstByType(4, 23), ImportantItemMstList::shared()->get(4));
    EXPECT_EQ(getItemMstByType(12, 60), RecipeBookMstList::shared()->get(12));
    EXPECT_EQ(getItemMstByType(3, 20), nullptr);
    EXPECT_EQ(getItemMstByType(4, 20), nullptr) << "each type reads its own master";

    std::string name;
    EXPECT_EQ(makeRewardName(20, 1, 1, name, false, false), "Stone");
    EXPECT_EQ(getRewardIconPath(1, 20, true), "icon_stone.png");
    EXPECT_EQ(getRewardIconPath(12, 60, true), "icon_stone.png") << "a book shows what its first recipe crafts";
    EXPECT_EQ(getRewardIconPath(16, 60, true), "fill.png");

    struct Case {
        int id, kind, rarity;
    } cases[] = {{1, 20, 2}, {2, 20, 0}, {9, 20, 0}, {12, 60, 2}, {4, 23, 0}, {15, 60, 0}};
    for (const Case& c : cases) EXPECT_EQ(getItemRarity(c.id, c.kind), c.rarity) << c.id << "/" << c.kind;
}

TEST_F(ItemMastersTest, RecipeProductsAndImages)
{
    installItemMasterLookups();
    EXPECT_EQ(getRecipeProduct(40), ItemMstList::shared()->get(1));
    EXPECT_EQ(getRecipeProduct(RecipeMstList::shared()->get(40)), ItemMstList::shared()->get(1));
    EXPECT_EQ(getRecipeProduct(41), nullptr) << "no equipment master has joined";
    EXPECT_EQ(getRecipeProduct(99), nullptr);
    EXPECT_EQ(getRecipeProduct(nullptr), nullptr);
    EXPECT_EQ(getRecipeOfBook(RecipeBookMstList::shared()->get(12)), RecipeMstList::shared()->get(40));
    EXPECT_EQ(getRecipeOfBook(nullptr), nullptr);

    EXPECT_EQ(getRecipeImageName(13), "fill.png") << "equipment of no known category";
    int category = 0;
    setRecipeEquipCategorySource([&category](int equipId) { return equipId == 7 ? category : 0; });
    struct Case {
        int book, category;
        const char* image;
    } cases[] = {
        {12, 0, "recipe_item.png"},  {13, 1, "recipe_weapon.png"},    {13, 2, "recipe_armor.png"},
        {13, 4, "recipe_armor.png"}, {13, 5, "recipe_accessary.png"}, {13, 6, "fill.png"},
        {14, 0, "recipe_skill.png"}, {15, 0, "fill.png"},             {16, 0, "fill.png"},
        {77, 0, "fill.png"},
    };
    for (const Case& c : cases) {
        category = c.category;
        EXPECT_EQ(getRecipeImageName(c.book), c.image) << c.book << "/" << c.category;
    }
}

TEST_F(ItemMastersTest, ItemDetailKeepsItsOwnCopyOfAListOfSeveralItems)
{
    auto* scene = new ItemDetailScene();  // autoreleased by the scene base
    GenericArray<BaseItem*>* items = GenericArray<BaseItem*>::create();
    ItemMst* first = ItemMstList::shared()->get(1);
    ItemMst* second = ItemMstList::shared()->get(2);
    for (BaseItem* item : {static_cast<BaseItem*>(first), static_cast<BaseItem*>(second),
                           static_cast<BaseItem*>(first)})
        items->addObject(item);

    scene->setItem(2, 20, 1, items);
    EXPECT_EQ(scene->getItemId(), 2);
    EXPECT_EQ(scene->getItemKind(), 20);
    EXPECT_EQ(scene->getMode(), 1);
    GenericArray<BaseItem*>* copy = scene->getItemList();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, items);
    EXPECT_EQ(scene->getItemListIndex(), 1);
    items->removeAllObjects();
    ASSERT_EQ(copy->count(), 3u) << "the opener's list may change afterwards";
    EXPECT_EQ(copy->objectAtIndex(2), first);

    items->addObject(first);
    items->addObject(second);
    items->addObject(first);
    scene->setItem(1, 20, 0, items);
    EXPECT_EQ(scene->getItemListIndex(), 0) << "the first record of that id";
    EXPECT_NE(scene->getItemList(), copy) << "an older copy is replaced";
    scene->setItem(4, 23, 0, items);
    EXPECT_NE(scene->getItemList(), nullptr);
    EXPECT_EQ(scene->getItemListIndex(), -1) << "an item the list lacks";

    GenericArray<BaseItem*>* single = GenericArray<BaseItem*>::create();
    single->addObject(second);
    scene->setItem(2, 20, 0, single);
    EXPECT_EQ(scene->getItemList(), nullptr) << "one item needs no paging; the old list goes";
    scene->setItem(1, 20, 0, items);
    scene->setItem(2, 20, 0, nullptr);
    EXPECT_EQ(scene->getItemList(), nullptr);
    EXPECT_EQ(scene->getItemListIndex(), -1);
}

}  // namespace
