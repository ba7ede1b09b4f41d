// The crafting lists' filters against a SortFilter record.

#include "Classes/data/SortFilter.h"
#include "Classes/ui/RecipeListFilter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// A craft-recipe record with the given (group, value) pairs and its flag brought up to date.
struct FilterGroups : SortFilter {
    explicit FilterGroups(std::initializer_list<std::pair<int, int>> groups) : SortFilter(1003, 0)
    {
        for (const auto& [index, value] : groups) setValueAt(value, index);
        updateFlag();
    }
};

const std::array<int, 8> kNoEntries{};
const std::array<int, 8> kThirdEntry{0, 0, 4, 0, 0, 0, 0, 0};

} // namespace

TEST(RecipeListFilter, NoRecordOrNoValueAcceptsEverything)
{
    const SortFilter empty(1003, 0);
    for (const SortFilter* filter : {static_cast<const SortFilter*>(nullptr), &empty}) {
        EXPECT_TRUE(passesRecipeStateFilter(filter, 99, false, false));
        EXPECT_TRUE(passesItemFilter(filter, 7));
        EXPECT_TRUE(passesEquipFilter(filter, 99, {}));
        EXPECT_TRUE(passesMateriaFilter(filter, {}, {}));
    }
}

TEST(RecipeListFilter, LearntAndCraftableGroupsByRecipeType)
{
    const FilterGroups learnt({{2, 1}, {0, 2}});
    EXPECT_TRUE(passesRecipeStateFilter(&learnt, 20, true, false));
    EXPECT_FALSE(passesRecipeStateFilter(&learnt, 20, false, false));  // not recorded
    EXPECT_FALSE(passesRecipeStateFilter(&learnt, 20, true, true));    // craftable, but only the others kept
    EXPECT_TRUE(passesRecipeStateFilter(&learnt, 21, false, false));   // equipment reads group 7
    EXPECT_FALSE(passesRecipeStateFilter(&learnt, 23, true, false));   // no such recipe type

    const FilterGroups materia({{5, 2}});
    EXPECT_TRUE(passesRecipeStateFilter(&materia, 22, false, true));
    EXPECT_FALSE(passesRecipeStateFilter(&materia, 22, true, true));
}

TEST(RecipeListFilter, ItemKindsAndEquipmentTypesAndTables)
{
    const FilterGroups kinds({{1, 0x10 | 0x1}});
    EXPECT_TRUE(passesItemFilter(&kinds, 5));
    EXPECT_TRUE(passesItemFilter(&kinds, 1));
    EXPECT_FALSE(passesItemFilter(&kinds, 2));

    struct Case {
        int bits, type;
        bool passes;
    } types[] = {{0x1, 1, true},         {0x8000, 16, true},   {0x8000, 15, false},   {0x20000, 31, true},
                 {0x20000, 30, false},   {0x80000, 41, true},  {0x800000, 53, true},  {0x100000, 50, true},
                 {0x1000000, 60, true},  {0x4000000, 60, true}, {0x800000, 60, false}, {0xFFFFFF, 17, false}};
    for (const Case& c : types) {
        const FilterGroups filter({{1, c.bits}});
        EXPECT_EQ(passesEquipFilter(&filter, c.type, {}), c.passes) << std::hex << c.bits << " type " << std::dec << c.type;
    }

    std::array<std::array<int, 8>, 4> tables{};
    tables[2] = kThirdEntry;
    const FilterGroups noneInGroup2({{2, 0x100}, {4, 0x4}});
    EXPECT_TRUE(passesEquipFilter(&noneInGroup2, 5, tables));
    const FilterGroups noneInGroup5({{5, 0x100}});
    EXPECT_FALSE(passesEquipFilter(&noneInGroup5, 5, tables));  // groups 4 and 5 have no "none" choice
    tables[0] = kThirdEntry;
    EXPECT_FALSE(passesEquipFilter(&noneInGroup2, 5, tables));
}

TEST(RecipeListFilter, MateriaPassesThroughAnAbilityOrElseAMagic)
{
    const RecipeFilterSkill ability{0, 3, kNoEntries};
    const RecipeFilterSkill magic{2, 1, kThirdEntry};

    const FilterGroups abilities({{1, 0x10}, {2, 0x4}});
    EXPECT_TRUE(passesMateriaFilter(&abilities, {ability}, {}));
    EXPECT_FALSE(passesMateriaFilter(&abilities, {}, {magic}));  // 0x10 selects no magic kind

    const FilterGroups magicKind({{1, 0x2}, {3, 0x4}});
    EXPECT_FALSE(passesMateriaFilter(&magicKind, {ability}, {}));
    EXPECT_TRUE(passesMateriaFilter(&magicKind, {ability}, {magic}));
    EXPECT_FALSE(passesMateriaFilter(&magicKind, {}, {}));

    const FilterGroups noEffects({{3, 0x100}});
    EXPECT_TRUE(passesAbilityFilter(&noEffects, 1, kNoEntries));
    EXPECT_FALSE(passesAbilityFilter(&noEffects, 1, kThirdEntry));
    EXPECT_FALSE(passesMagicFilter(&noEffects, 1, 1, kThirdEntry));
}
