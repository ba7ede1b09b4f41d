#pragma once
// The unit master in the least form the shared lookups need: per unit id the display name, the
// rarity, the illustration's scale and offsets, and the three values season-event unit
// conditions compare. Records are filled by the master reader or directly by tests. Main
// thread only.

#include "Classes/data/IdRecordTable.h"
#include "engine/CCObject.h"

#include <string>

class UnitMst : public engine::CCObject {
public:
    // Autoreleased.
    static UnitMst* create(int unitId, const std::string& name, int rarity);

    virtual int getUnitId() const { return m_unitId; }
    virtual const std::string& getName() const { return m_name; }
    virtual int getRarity() const { return m_rarity; }
    // The illustration's scale (1 until set) and its x and y offsets (0 until set).
    virtual float getIllustScale() const { return m_illustScale; }
    virtual float getIllustOffsetX() const { return m_illustOffsetX; }
    virtual float getIllustOffsetY() const { return m_illustOffsetY; }
    void setIllustMetrics(float scale, float offsetX, float offsetY);
    // The three values that season-event unit conditions of kinds 1, 2 and 3 compare (the
    // second is also the one ranking rules compare).
    virtual int getGroupValue(int kind) const
    {
        return kind >= 1 && kind <= 3 ? m_groupValues[kind - 1] : 0;
    }
    void setGroupValues(int first, int second, int third)
    {
        m_groupValues[0] = first;
        m_groupValues[1] = second;
        m_groupValues[2] = third;
    }

private:
    UnitMst() = default;

    int m_unitId = 0;
    std::string m_name;
    int m_rarity = 0;
    float m_illustScale = 1.0f;
    float m_illustOffsetX = 0.0f;
    float m_illustOffsetY = 0.0f;
    int m_groupValues[3] = {0, 0, 0};
};

struct UnitMstKey {
    int operator()(const UnitMst* record) const { return record->getUnitId(); }
};

// By unit id.
class UnitMstList : public IdRecordTable<UnitMst, int, UnitMstKey> {
public:
    static UnitMstList* shared();

    // Gives the unit illustrations (createUnitIllustSprite) the scale and offsets of the
    // unit's record.
    static void installIllustMetricsSource();
};
