#pragma once
// The field treasures taken on the current map and not yet reported: the town update request
// sends them and empties the list when it succeeds. Process-wide; main thread only.

#include "Classes/data/GenericArray.h"
#include "engine/CCObject.h"

class TreasureGetInfo : public engine::CCObject {
public:
    virtual int getTreasureId() const { return m_treasureId; }
    virtual void setTreasureId(int id) { m_treasureId = id; }

private:
    int m_treasureId = 0;
};

class TreasureGetInfoList : public GenericArray<TreasureGetInfo*> {
public:
    static TreasureGetInfoList* shared();
    int count() const { return static_cast<int>(GenericArray<TreasureGetInfo*>::count()); }
    // Appends a record of the treasure.
    void add(int treasureId);
    void clear() { removeAllObjects(); }

private:
    TreasureGetInfoList() { init(); }
};

// The number of treasures taken and not yet reported.
int getTreasureCount();
