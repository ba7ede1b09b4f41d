#include "Classes/item/RecipeMstList.h"

#include "Classes/data/RewardFunctions.h"

RecipeMst* RecipeMst::create(int id, int craftKind, int productId)
{
    auto* record = new RecipeMst();
    record->m_id = id;
    record->m_craftKind = craftKind;
    record->m_productId = productId;
    record->autorelease();
    return record;
}

RecipeMstList* RecipeMstList::shared()
{
    static RecipeMstList list;
    return &list;
}

RewardMstRecord* getRecipeProduct(const RecipeMst* recipe)
{
    return recipe ? getItemMstByType(recipe->getProductId(), recipe->getCraftKind()) : nullptr;
}

RewardMstRecord* getRecipeProduct(int recipeId)
{
    return getRecipeProduct(RecipeMstList::shared()->get(recipeId));
}
