#include "Classes/ui/RecipeListFilter.h"

#include "Classes/data/SortFilter.h"

namespace {

bool recipeFilterOff(const SortFilter* filter) { return filter == nullptr || filter->getFlag() == 0; }

// A group of value 0 accepts; else the bit-1 choice holds when `yes` and the bit-2 one when not.
bool recipeFilterYesNo(int mask, bool yes) { return mask == 0 || ((mask & 1) != 0 && yes) || ((mask & 2) != 0 && !yes); }

int recipeFilterEquipTypeBit(int type)
{
    if (type >= 1 && type <= 16) return 1 << (type - 1);
    if (type == 30 || type == 31) return 0x10000 << (type - 30);
    if (type == 40 || type == 41) return 0x40000 << (type - 40);
    if (type >= 50 && type <= 53) return 0x100000 << (type - 50);
    if (type == 60) return ~0xFFFFFF;
    return 0;
}

// Groups 2 and 3 of abilities and magics.
bool recipeFilterSkillGroups(const SortFilter* filter, int category, const std::array<int, 8>& effects)
{
    const int categories = filter->getValueAt(2);
    if (categories != 0 && !isKindBitSelected(categories, category, 5)) return false;
    const int entries = filter->getValueAt(3);
    return entries == 0 || matchesPositiveEntryBits(entries, effects, true);
}

} // namespace

bool passesRecipeStateFilter(const SortFilter* filter, int recipeType, bool bookRecorded, bool craftableNow)
{
    if (recipeFilterOff(filter)) return true;
    int learntGroup = 0;
    switch (recipeType) {
    case 20: learntGroup = 2; break;
    case 21: learntGroup = 7; break;
    case 22: learntGroup = 5; break;
    default: return false;
    }
    return recipeFilterYesNo(filter->getValueAt(learntGroup), bookRecorded) &&
           recipeFilterYesNo(filter->getValueAt(0), craftableNow);
}

bool passesItemFilter(const SortFilter* filter, int itemKind)
{
    if (recipeFilterOff(filter)) return true;
    const int kinds = filter->getValueAt(1);
    return kinds == 0 || isKindBitSelected(kinds, itemKind, 5);
}

bool passesEquipFilter(const SortFilter* filter, int equipType, const std::array<std::array<int, 8>, 4>& tables)
{
    if (recipeFilterOff(filter)) return true;
    const int types = filter->getValueAt(1);
    if (types != 0 && (types & recipeFilterEquipTypeBit(equipType)) == 0) return false;
    for (int group = 2; group <= 5; ++group) {
        const int mask = filter->getValueAt(group);
        if (mask != 0 && !matchesPositiveEntryBits(mask, tables[static_cast<std::size_t>(group - 2)], group <= 3))
            return false;
    }
    return true;
}

bool passesAbilityFilter(const SortFilter* filter, int category, const std::array<int, 8>& effects)
{
    if (recipeFilterOff(filter)) return true;
    const int first = filter->getValueAt(1);
    if (first != 0 && (first & 0x10) == 0) return false;
    return recipeFilterSkillGroups(filter, category, effects);
}

bool passesMagicFilter(const SortFilter* filter, int magicKind, int category, const std::array<int, 8>& effects)
{
    if (recipeFilterOff(filter)) return true;
    const int kinds = filter->getValueAt(1);
    if (kinds != 0 && !isKindBitSelected(kinds, magicKind, 4)) return false;
    return recipeFilterSkillGroups(filter, category, effects);
}

bool passesMateriaFilter(const SortFilter* filter, const std::vector<RecipeFilterSkill>& abilities,
                         const std::vector<RecipeFilterSkill>& magics)
{
    if (recipeFilterOff(filter)) return true;
    for (const RecipeFilterSkill& ability : abilities)
        if (passesAbilityFilter(filter, ability.category, ability.effects)) return true;
    for (const RecipeFilterSkill& magic : magics)
        if (passesMagicFilter(filter, magic.kind, magic.category, magic.effects)) return true;
    return false;
}
