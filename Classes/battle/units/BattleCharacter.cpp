#include "Classes/battle/units/BattleCharacter.h"

#include "Classes/battle/params/BattlePassiveParam.h"
#include "Classes/battle/params/BattleUnitPassive.h"
#include "Classes/battle/units/BattleUnitOperations.h"
#include "Classes/unit/BeastStatusMstList.h"
#include "Classes/unit/EquipItemMst.h"
#include "Classes/unit/UserBeastInfo.h"
#include "Classes/util/RetainedSlot.h"
#include "Classes/util/SaturatingMath.h"

#include <algorithm>

namespace {

const EquipItemMst* equipItem(int id)
{
    return id != 0 ? EquipItemMstList::shared()->getEquipItem(id) : nullptr;
}

}  // namespace

BattleCharacter::~BattleCharacter()
{
    setBeast(nullptr);
}

int BattleCharacter::getFirstEquipId() const
{
    return getEquipIds().empty() ? 0 : getEquipIds()[0];
}

int BattleCharacter::getSecondEquipId() const
{
    return getEquipIds().size() > 1 ? getEquipIds()[1] : 0;
}

bool BattleCharacter::hasFirstEquip() const
{
    return equipItem(getFirstEquipId()) != nullptr;
}

bool BattleCharacter::hasSecondEquip() const
{
    return equipItem(getSecondEquipId()) != nullptr;
}

int BattleCharacter::getEquipBonusPercent(int index) const
{
    BattleUnitPassive* passives = getPassives();
    if (!passives->hasType(10003)) return 0;
    const bool first = hasFirstEquip();
    const bool second = hasSecondEquip();
    if (!first && !second) return 0;
    if (first && second) return 0;
    const bool twoHanded =
        equipPassesTest(equipItem(getFirstEquipId()), 1) || equipPassesTest(equipItem(getSecondEquipId()), 1);
    engine::CCArray* params = passives->getParamsOfType(10003);
    int sum = 0;
    for (unsigned int i = 0; i < params->count(); ++i) {
        auto* param = static_cast<BattlePassiveParam*>(params->objectAtIndex(i));
        if (!twoHanded || param->getIntValue(6) == 1) sum = satAdd(sum, param->getIntValue(index));
    }
    return std::min(sum, 300);
}

int BattleCharacter::getWeaponMasteryPercent() const
{
    return getPassives()->sumHandConditional(0, 300);
}

bool BattleCharacter::hasSingleWeaponPassive() const
{
    engine::CCArray* params = getPassives()->getParamsOfType(10003);
    for (unsigned int i = 0; i < params->count(); ++i)
        if (static_cast<BattlePassiveParam*>(params->objectAtIndex(i))->getIntValue(6) == 1) return true;
    return false;
}

void BattleCharacter::setBeast(UserBeastInfo* beast)
{
    replaceRetained(m_beast, beast);
}

void BattleCharacter::setBeastLinkPercent(int index, int percent)
{
    if (index >= 0 && index < 6) m_beastLinkPercents[index] = percent;
}

int BattleCharacter::beastShare(int index) const
{
    if (m_beast == nullptr) return 0;
    const BeastStatusMst* status = m_beast->getStatusMst();
    if (status == nullptr) status = BeastStatusMstList::shared()->getStatus(m_beast->getBeastId(), m_beast->getLevel());
    if (status == nullptr) return 0;
    return toInt32(static_cast<std::int64_t>(status->getStat(index)) * m_beastLinkPercents[index] / 100);
}
