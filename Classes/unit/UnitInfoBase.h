#pragma once
// The shared base of the player's unit records as the screens read them: the unit's id, level
// and current MP, and its battle parameters (maximum HP and MP, and per kind of rate the four
// values that add up to it). The unit master's maximum level comes from the unit feature
// through a registered source; until one is registered no level counts as the maximum.
// Main thread only.

#include "engine/CCObject.h"

#include <array>
#include <functional>
#include <map>

class UnitInfoBase : public engine::CCObject {
public:
    UnitInfoBase() = default;
    // Autoreleased.
    static UnitInfoBase* create(int unitId, int level);

    // The maximum level of a unit's master record; 0 for an unknown unit.
    static void setMaxLevelSource(std::function<int(int unitId)> source);

    int getUnitId() const { return m_unitId; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getMp() const { return m_mp; }
    void setMp(int mp) { m_mp = mp; }
    void setMaxHp(int hp) { m_maxHp = hp; }
    void setMaxMp(int mp) { m_maxMp = mp; }
    // The four values of one kind of rate.
    void setRateParts(int kind, const std::array<int, 4>& parts) { m_rates[kind] = parts; }

    int getMaxHp() const { return m_maxHp; }
    int getMaxMp() const { return m_maxMp; }
    // The four values of the kind added up, kept within -100 and 100.
    int getClampedRate(int kind) const;
    // The level equals the maximum level of the unit's master record.
    bool isMaxLevel() const;

private:
    int m_unitId = 0;
    int m_level = 0;
    int m_mp = 0;
    int m_maxHp = 0;
    int m_maxMp = 0;
    std::map<int, std::array<int, 4>> m_rates;
};

// The MP the unit lacks: its maximum MP minus its current MP.
int getMissingMp(const UnitInfoBase& unit);
