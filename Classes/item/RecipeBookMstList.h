#pragma once
// The recipe-book master ("F_RECIPE_BOOK_MST"): per book id its name, icon and the ids of the
// recipes it teaches; the first recipe says what the book stands for. Records are stored by the
// master reader or directly by tests. Main thread only.

#include "Classes/data/IdRecordTable.h"
#include "Classes/data/mst/BaseItem.h"

#include <functional>
#include <string>
#include <vector>

class RecipeMst;

class RecipeBookMst : public BaseItem {
public:
    // Autoreleased.
    static RecipeBookMst* create(int id, const std::string& name, const std::vector<int>& recipeIds);

    int getItemKind() const override { return RewardType::kRecipe; }

private:
    RecipeBookMst() = default;
};

// By book id.
class RecipeBookMstList : public IdRecordTable<RecipeBookMst, int, RecordIdKey> {
public:
    static RecipeBookMstList* shared();
};

// The recipe of the book's first recipe id; null without a book, a recipe id or the recipe.
RecipeMst* getRecipeOfBook(const RecipeBookMst* book);

// The equipment category of an equipment id (1 weapons, 2 to 4 armour, 5 accessories; 0 for an
// unknown id). The equipment master registers it; a null source removes it.
void setRecipeEquipCategorySource(std::function<int(int equipId)> source);
// The scroll image of a recipe book by what its first recipe crafts: "recipe_item.png" for an
// item, "recipe_weapon.png" for a weapon, "recipe_armor.png" for armour, "recipe_accessary.png"
// for an accessory, "recipe_skill.png" for a materia; "fill.png" otherwise, for an unknown book,
// a book without a known recipe or equipment of no known category.
std::string getRecipeImageName(int bookId);
