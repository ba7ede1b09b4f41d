#include "Classes/unit/UnitLearnSkillInfo.h"

#include "Classes/unit/EquipItemMst.h"
#include "Classes/unit/AbilityMstList.h"
#include "Classes/unit/MagicMstList.h"
#include "Classes/util/CollectionHelpers.h"
#include "Classes/util/text/TextSplit.h"

#include <utility>
#include <vector>

namespace {

bool unitLearnSkillListed(engine::CCArray* list, int skillId)
{
    return findFirstWhere<UnitLearnSkillInfo>(list, [&](UnitLearnSkillInfo* info) {
               return info->getSkillId() == skillId;
           }) != nullptr;
}

UnitSkillListBuilder& unitLearnSkillListBuilder()
{
    static UnitSkillListBuilder builder;
    return builder;
}

}  // namespace

UnitLearnSkillInfo* UnitLearnSkillInfo::create(engine::CCObject* skill, int skillId, int status, int itemKind,
                                               int itemId)
{
    auto* info = new UnitLearnSkillInfo();
    info->m_skill = skill;
    if (skill != nullptr) skill->retain();
    info->m_skillId = skillId;
    info->m_status = status;
    info->m_itemKind = itemKind;
    info->m_itemId = itemId;
    info->autorelease();
    return info;
}

UnitLearnSkillInfo::~UnitLearnSkillInfo()
{
    if (m_skill != nullptr) m_skill->release();
}

std::string buildEquipDetailText(EquipItemMst* item, UnitInfoBase* /*unit*/, int /*extra*/)
{
    if (item == nullptr) return std::string();
    const std::string& condition = item->getConditionText();
    const std::string& skills = item->getSkillText();
    if (condition.empty()) return skills;
    if (skills.empty()) return condition;
    return condition + " " + skills;
}

void collectItemLearnSkills(UnitInfoBase* unit, int skillType, EquipItemMst* item, engine::CCArray* listA,
                            engine::CCArray* listB, bool onlyLearnable, bool allowRepeats)
{
    if (item == nullptr || listB == nullptr) return;
    if (skillType != kLearnSkillMagic && skillType != kLearnSkillAbility) return;
    const bool magic = skillType == kLearnSkillMagic;

    std::vector<int> ids;
    const std::string& idText = magic ? item->getMagicIds() : item->getAbilityIds();
    if (!idText.empty()) splitInts(idText, ",", ids);
    const int propertyKind = magic ? EquipItemMst::kPropertyMagic : EquipItemMst::kPropertyAbility;
    for (const auto& property : item->getProperties())
        if (property.first == propertyKind) ids.push_back(property.second);

    const bool materia = item->getItemKind() == EquipItemMst::kMateriaKind;
    const int unitId = unit ? unit->getUnitId() : 0;
    for (int id : ids) {
        engine::CCObject* skill = nullptr;
        int status = UnitLearnSkillInfo::kLearnable;
        bool repeatable = false;
        if (magic) {
            MagicMst* record = MagicMstList::shared()->get(id);
            if (record == nullptr) continue;
            skill = record;
            const int level = unit ? unit->getMagicLevel(record->getCategory()) : 0;
            if (materia && level < record->getRank()) status = UnitLearnSkillInfo::kMagicLevelTooLow;
        } else {
            AbilityMst* record = AbilityMstList::shared()->get(id);
            if (record == nullptr) continue;
            skill = record;
            if (record->isRestrictedFrom(unitId)) status = UnitLearnSkillInfo::kNotForUnit;
            repeatable = record->getKind() == 1 && record->getRepeatMarker() == '1';
        }
        if (onlyLearnable && status != UnitLearnSkillInfo::kLearnable) continue;
        if (!allowRepeats && !repeatable && (unitLearnSkillListed(listA, id) || unitLearnSkillListed(listB, id)))
            continue;
        listB->addObject(UnitLearnSkillInfo::create(skill, id, status, item->getItemKind(), item->getId()));
    }
}

void setUnitSkillListBuilder(UnitSkillListBuilder builder)
{
    unitLearnSkillListBuilder() = std::move(builder);
}

std::vector<int> getSkillIdsPassingCheck(UnitInfoBase* unit)
{
    std::vector<int> ids;
    const UnitSkillListBuilder& builder = unitLearnSkillListBuilder();
    if (unit == nullptr || !builder) return ids;
    engine::CCArray* skills = engine::CCArray::create();
    builder(unit, skills);
    for (unsigned int i = 0; i < skills->count(); ++i) {
        auto* info = dynamic_cast<UnitLearnSkillInfo*>(skills->objectAtIndex(i));
        if (info != nullptr && info->passesCheck()) ids.push_back(info->getSkillId());
    }
    return ids;
}
