#pragma once
// The area master in the least form the gate and quest screens need: an area's id and the land
// and world it belongs to, in file order. Records are filled by the master reader or directly
// by tests. Main thread only.

#include "Classes/data/MstDataArray.h"
#include "engine/CCObject.h"

class AreaMst : public engine::CCObject {
public:
    // Autoreleased.
    static AreaMst* create(int areaId, int landId, int worldId);

    virtual int getAreaId() const { return m_areaId; }
    virtual int getLandId() const { return m_landId; }
    virtual int getWorldId() const { return m_worldId; }

private:
    AreaMst() = default;

    int m_areaId = 0;
    int m_landId = 0;
    int m_worldId = 0;
};

class AreaMstList : public MstDataArray<AreaMst*> {
public:
    static AreaMstList* shared();

    // The first area with the id, in file order; null when there is none.
    AreaMst* getAreaMst(int areaId) const;

private:
    AreaMstList();
};
