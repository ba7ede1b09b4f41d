#pragma once
// The unit master in the least form the shared lookups need: per unit id the display name, the
// rarity and the illustration's scale and offsets. Records are filled by the master reader or
// directly by tests. Main thread only.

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

private:
    UnitMst() = default;

    int m_unitId = 0;
    std::string m_name;
    int m_rarity = 0;
    float m_illustScale = 1.0f;
    float m_illustOffsetX = 0.0f;
    float m_illustOffsetY = 0.0f;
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
