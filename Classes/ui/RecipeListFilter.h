#pragma once
// The filters of the crafting lists, read from the kind's SortFilter record: a group value of
// 0 accepts everything, and a record whose flag is 0 (or no record) accepts every recipe.
// Recipe types: 20 items, 21 equipment, 22 materia.

#include <array>
#include <vector>

class SortFilter;

// The learnt group (2 for items, 7 for equipment, 5 for materia: bit 1 keeps recipes whose
// book is recorded, bit 2 the others) and group 0 (bit 1 keeps recipes that can be crafted
// once now, bit 2 the others) must both accept. Any other recipe type fails.
bool passesRecipeStateFilter(const SortFilter* filter, int recipeType, bool bookRecorded, bool craftableNow);
// Group 1: item kinds 1..5 by bits 1..16.
bool passesItemFilter(const SortFilter* filter, int itemKind);
// Group 1 the equipment type (bits 0x1..0x8000 types 1..16, 0x10000/0x20000 types 30/31,
// 0x40000/0x80000 types 40/41, 0x100000..0x800000 types 50..53, any higher bit type 60);
// groups 2 to 5 the four eight-entry tables, bit 1 << i keeping a positive entry i + 1, and in
// groups 2 and 3 bit 0x100 keeping a table with no positive entry.
bool passesEquipFilter(const SortFilter* filter, int equipType, const std::array<std::array<int, 8>, 4>& tables);
// Group 1 must be 0 or hold 0x10; group 2 the category (1..5); group 3 the effect entries.
bool passesAbilityFilter(const SortFilter* filter, int category, const std::array<int, 8>& effects);
// Group 1 the magic kind (1..4); groups 2 and 3 as for abilities.
bool passesMagicFilter(const SortFilter* filter, int magicKind, int category, const std::array<int, 8>& effects);

struct RecipeFilterSkill {
    int kind = 0;      // magic kind (magics only)
    int category = 0;
    std::array<int, 8> effects{};
};
// Accepted when one of the abilities passes, or else one of the magics.
bool passesMateriaFilter(const SortFilter* filter, const std::vector<RecipeFilterSkill>& abilities,
                         const std::vector<RecipeFilterSkill>& magics);
