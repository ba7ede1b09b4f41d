#include "Classes/item/ItemMasterLookups.h"

#include "Classes/data/ItemLookups.h"
#include "Classes/data/RewardFunctions.h"
#include "Classes/item/ImportantItemMstList.h"
#include "Classes/item/ItemMstList.h"
#include "Classes/item/RecipeBookMstList.h"
#include "Classes/item/RecipeMstList.h"
#include "Classes/ui/IconBuilders.h"

void installItemMasterLookups()
{
    setRewardMstLookup(RewardType::kItem, [](int id) -> RewardMstRecord* { return ItemMstList::shared()->get(id); });
    setRewardMstLookup(RewardType::kImportantItem,
                       [](int id) -> RewardMstRecord* { return ImportantItemMstList::shared()->get(id); });
    setRewardMstLookup(RewardType::kRecipe,
                       [](int id) -> RewardMstRecord* { return RecipeBookMstList::shared()->get(id); });
    setRecipeResultLookup([](int recipeId, int& itemType, int& itemId) {
        const RecipeMst* recipe = RecipeMstList::shared()->get(recipeId);
        if (recipe == nullptr) return false;
        itemType = recipe->getCraftKind();
        itemId = recipe->getProductId();
        return true;
    });
    setItemRarityLookup(RewardType::kItem, [](int id) {
        const ItemMst* item = ItemMstList::shared()->get(id);
        return item ? item->getRarity() : 0;
    });
    setRecipeImageSource(getRecipeImageName);
}
