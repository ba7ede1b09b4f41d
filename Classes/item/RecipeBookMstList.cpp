#include "Classes/item/RecipeBookMstList.h"

#include "Classes/item/RecipeMstList.h"

#include <utility>

namespace {

std::function<int(int)>& recipeBookEquipCategorySource()
{
    static std::function<int(int)> source;
    return source;
}

const char* recipeBookEquipImage(int equipId)
{
    const auto& source = recipeBookEquipCategorySource();
    const int category = source ? source(equipId) : 0;
    if (category == 1) return "recipe_weapon.png";
    if (category >= 2 && category <= 4) return "recipe_armor.png";
    if (category == 5) return "recipe_accessary.png";
    return "fill.png";
}

} // namespace

RecipeBookMst* RecipeBookMst::create(int id, const std::string& name, const std::vector<int>& recipeIds)
{
    auto* record = new RecipeBookMst();
    record->setId(id);
    record->setName(name);
    record->setRecipeIds(recipeIds);
    record->autorelease();
    return record;
}

RecipeBookMstList* RecipeBookMstList::shared()
{
    static RecipeBookMstList list;
    return &list;
}

RecipeMst* getRecipeOfBook(const RecipeBookMst* book)
{
    if (book == nullptr || book->getRecipeIds().empty()) return nullptr;
    return RecipeMstList::shared()->get(book->getRecipeIds().front());
}

void setRecipeEquipCategorySource(std::function<int(int)> source)
{
    recipeBookEquipCategorySource() = std::move(source);
}

std::string getRecipeImageName(int bookId)
{
    const RecipeMst* recipe = getRecipeOfBook(RecipeBookMstList::shared()->get(bookId));
    if (recipe == nullptr) return "fill.png";
    switch (recipe->getCraftKind()) {
    case RewardType::kItem: return "recipe_item.png";
    case RewardType::kEquipment: return recipeBookEquipImage(recipe->getProductId());
    case RewardType::kMateria: return "recipe_skill.png";
    default: return "fill.png";
    }
}
