#pragma once
// A unit the player owns, in the least form the shared lookups and screens need: the unit id,
// the id text the server gives the player's unit, the level, current MP, the magic level per
// magic category, maximum HP and MP, per kind of rate the four values that add up to it, and
// the derived data it caches (the battle parameters, two integer vectors). The battle side
// builds the parameters through the builder it installs; until then INT and MND read 0. The
// unit master's maximum level comes through a registered source; until one is registered no
// level counts as the maximum. Main thread only.

#include "engine/CCArray.h"
#include "engine/CCObject.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The battle parameters computed for a unit (the battle unit's INT and MND calculations).
class UnitBattleParams : public engine::CCObject {
public:
    virtual int getInt() = 0;
    virtual int getMnd() = 0;
    // The totals that menus show; a builder that computes only INT and MND leaves them 0.
    virtual int getMp() { return 0; }
    virtual int getAtk() { return 0; }
    virtual int getDef() { return 0; }
    virtual int getMaxHp() { return 0; }
};

class UnitInfoBase : public engine::CCObject {
public:
    // Builds a unit's battle parameters when `cached` is null, else brings the cached ones up
    // to date (returning them, or new ones to take their place); the unit retains the result.
    using BattleParamsBuilder = std::function<UnitBattleParams*(UnitInfoBase* unit, UnitBattleParams* cached)>;
    static void setBattleParamsBuilder(BattleParamsBuilder builder);
    // The maximum level of a unit's master record; 0 for an unknown unit.
    static void setMaxLevelSource(std::function<int(int unitId)> source);

    UnitInfoBase() = default;
    // Autoreleased.
    static UnitInfoBase* create(int unitId, const std::string& textId);
    static UnitInfoBase* create(int unitId, int level);
    ~UnitInfoBase() override;

    virtual int getUnitId() const { return m_unitId; }
    virtual void setUnitId(int unitId) { m_unitId = unitId; }
    virtual const std::string& getTextId() const { return m_textId; }
    virtual void setTextId(const std::string& textId) { m_textId = textId; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int level) { m_level = level; }
    // 0 for a category the unit has no level in.
    // The unit's own HP value (before what its equipment and abilities add).
    virtual int getHp() const { return m_hp; }
    virtual void setHp(int hp) { m_hp = hp; }
    virtual int getMagicLevel(int category) const;
    virtual void setMagicLevel(int category, int level) { m_magicLevels[category] = level; }
    int getMp() const { return m_mp; }
    void setMp(int mp) { m_mp = mp; }
    int getMaxHp() const { return m_maxHp; }
    void setMaxHp(int hp) { m_maxHp = hp; }
    int getMaxMp() const { return m_maxMp; }
    void setMaxMp(int mp) { m_maxMp = mp; }
    // The four values of one kind of rate.
    void setRateParts(int kind, const std::array<int, 4>& parts) { m_rates[kind] = parts; }
    // The four values of the kind added up, kept within -100 and 100.
    int getClampedRate(int kind) const;
    // The level equals the maximum level of the unit's master record.
    bool isMaxLevel() const;

    // The rarity of the unit's master record; 0 for an unknown unit id.
    int getRarity() const;
    // The battle parameters, built on first use and refreshed on every later one; what was
    // cached (null at first) while no builder is installed.
    UnitBattleParams* getBattleUnit();
    int getInt();
    int getMnd();
    // Totals read through the battle parameters (0 while there are none).
    int getTotalMp();
    int getTotalAtk();
    int getTotalDef();
    // The maximum HP of the battle parameters above the unit's own HP value.
    int getHpBonus();
    // Drops the cached derived data so that it is rebuilt on next use.
    void clearCachedParams();

    // The two cached integer vectors (made on first use).
    std::vector<int>* getCachedValuesA();
    std::vector<int>* getCachedValuesB();

private:
    int m_unitId = 0;
    std::string m_textId;
    int m_level = 1;
    int m_mp = 0;
    int m_maxHp = 0;
    int m_maxMp = 0;
    int m_hp = 0;
    std::map<int, int> m_magicLevels;
    std::map<int, std::array<int, 4>> m_rates;
    UnitBattleParams* m_battleParams = nullptr;  // retained
    std::vector<int>* m_cachedValuesA = nullptr;  // owned
    std::vector<int>* m_cachedValuesB = nullptr;  // owned
};

// The first unit of the array whose id text equals `textId` byte for byte; null when none.
UnitInfoBase* findUnitByTextId(engine::CCArray* units, const std::string& textId);
// Removes the unit findUnitByTextId finds, when any.
void removeUnitByTextId(engine::CCArray* units, const std::string& textId);
// The MP the unit lacks: its maximum MP minus its current MP.
int getMissingMp(const UnitInfoBase& unit);
