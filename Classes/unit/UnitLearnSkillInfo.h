#pragma once
// One skill a piece of equipment or materia would teach a unit, as the unit detail screens
// list it: the skill's master record (a MagicMst or an AbilityMst), its id, the status code
// (0 learnable, 2 magic level too low, 3 not for this unit), and the kind and id of the item.

#include "Classes/unit/EquipItemMst.h"
#include "Classes/unit/UnitInfoBase.h"

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <functional>
#include <string>
#include <vector>

class UnitLearnSkillInfo : public engine::CCObject {
public:
    static constexpr int kLearnable = 0;
    static constexpr int kMagicLevelTooLow = 2;
    static constexpr int kNotForUnit = 3;

    // Autoreleased; retains the skill record.
    static UnitLearnSkillInfo* create(engine::CCObject* skill, int skillId, int status, int itemKind, int itemId);
    ~UnitLearnSkillInfo() override;

    virtual engine::CCObject* getSkill() const { return m_skill; }
    virtual int getSkillId() const { return m_skillId; }
    virtual int getStatus() const { return m_status; }
    virtual int getItemKind() const { return m_itemKind; }
    virtual int getItemId() const { return m_itemId; }
    // The skill's check: the unit can learn it now.
    bool passesCheck() const { return m_status == kLearnable; }

private:
    UnitLearnSkillInfo() = default;

    engine::CCObject* m_skill = nullptr;  // retained
    int m_skillId = 0;
    int m_status = 0;
    int m_itemKind = 0;
    int m_itemId = 0;
};

// Skill types of collectItemLearnSkills.
constexpr int kLearnSkillMagic = 1;
constexpr int kLearnSkillAbility = 2;

// The equipment's condition text, then its skill and property text, with one blank between
// them when both are there. `unit` and `extra` are for the texts' own rules.
std::string buildEquipDetailText(EquipItemMst* item, UnitInfoBase* unit, int extra);

// Appends to `listB` one UnitLearnSkillInfo for each magic (skillType 1) or ability (2) the
// item teaches: the ids of its id list, then those of its properties of kind 25 (magic) or 24
// (ability), in order; unknown ids are skipped. With `onlyLearnable` a skill whose status is
// not 0 is left out. Unless `allowRepeats`, a skill whose id is already in `listA` or `listB`
// is not added again (abilities of kind 1 with repeat marker '1' excepted). Both lists hold
// UnitLearnSkillInfo records; `listA` may be null.
void collectItemLearnSkills(UnitInfoBase* unit, int skillType, EquipItemMst* item, engine::CCArray* listA,
                            engine::CCArray* listB, bool onlyLearnable, bool allowRepeats);

// Fills `out` with the unit's skill list, UnitLearnSkillInfo records in the unit's order. The
// unit feature that knows where a unit's skills come from installs it; until then a unit has
// no skills.
using UnitSkillListBuilder = std::function<void(UnitInfoBase* unit, engine::CCArray* out)>;
void setUnitSkillListBuilder(UnitSkillListBuilder builder);

// Builds the unit's skill list and gives, in list order, the ids of the skills whose check
// holds; empty for a null unit.
std::vector<int> getSkillIdsPassingCheck(UnitInfoBase* unit);
