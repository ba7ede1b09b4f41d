#pragma once
// The recipe master ("F_RECIPE_MST") in the least form the shared lookups need: per recipe id
// the craft kind (20 item, 21 equipment, 22 materia) and the id of the item it crafts. Records
// are stored by the master reader or directly by tests. Main thread only.

#include "Classes/data/IdRecordTable.h"

#include "engine/CCObject.h"

class RewardMstRecord;

class RecipeMst : public engine::CCObject {
public:
    // Autoreleased.
    static RecipeMst* create(int id, int craftKind, int productId);

    int getId() const { return m_id; }
    int getCraftKind() const { return m_craftKind; }
    int getProductId() const { return m_productId; }

private:
    RecipeMst() = default;
    int m_id = 0;
    int m_craftKind = 0;
    int m_productId = 0;
};

// By recipe id.
class RecipeMstList : public IdRecordTable<RecipeMst, int, RecordIdKey> {
public:
    static RecipeMstList* shared();
};

// The master record of the item the recipe crafts (getItemMstByType of the product id and the
// craft kind); null for no recipe or an unknown product.
RewardMstRecord* getRecipeProduct(const RecipeMst* recipe);
// The same for the recipe a record names by its recipe id; null for an unknown recipe.
RewardMstRecord* getRecipeProduct(int recipeId);
