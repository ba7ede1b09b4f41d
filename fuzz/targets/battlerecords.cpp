// The saved records of a battle unit's state lists: buffs, ailments (the hex included) and
// passive use limits. Input: one byte, then the text. The byte modulo 3 picks the reader: 0 the
// buff record, 1 the ailment record, 2 the passive-limit record. Whatever the text, the unit
// keeps at most one entry per record, and an ailment record read back from what the list
// writes reads the same again.

#include "fuzz/FuzzSupport.h"

#include "Classes/battle/BattleState.h"
#include "Classes/battle/BattleUnit.h"
#include "Classes/battle/params/BattleUnitBadStateList.h"
#include "Classes/battle/params/BattleUnitBuffList.h"
#include "Classes/battle/units/MonsterUnit.h"

#include "engine/CCArray.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void battleRecordCheck(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "battle records: %s\n", what);
        std::abort();
    }
}

unsigned int recordCount(const std::string& text)
{
    return static_cast<unsigned int>(std::count(text.begin(), text.end(), '&')) + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    BattleState::shared()->seedBattle(size);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    BattleUnit* unit = MonsterUnit::create();
    unit->setBaseStats(100, 10, 10, 10, 0);
    unit->setHp(100);
    switch (data[0] % 3) {
    case 0:
        unit->restoreBuffs(text);
        battleRecordCheck(unit->getBuffs()->getBuffCount() <= recordCount(text), "more buffs than records");
        unit->getBuffs()->update();
        unit->tickStateLists();
        break;
    case 1: {
        BattleUnitBadStateList* ailments = unit->getBadStates();
        ailments->restore(text);
        battleRecordCheck(ailments->getAilments()->count() <= recordCount(text), "more ailments than records");
        const std::string saved = ailments->getSaveText();
        ailments->restore(saved);
        battleRecordCheck(ailments->getSaveText() == saved, "a written record reads back otherwise");
        ailments->takeTurnEndDamage();
        unit->tickStateLists();
        break;
    }
    default:
        unit->restorePassiveLimits(text);
        battleRecordCheck(unit->getPassiveLimits()->count() <= recordCount(text), "more limits than records");
        break;
    }
    BattleState::shared()->clearForExit();
    return 0;
}
