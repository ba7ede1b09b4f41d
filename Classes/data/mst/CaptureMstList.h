#pragma once
// The captures of "F_CAPTURE_MST", read row by row when asked for, grouped by parent id.

#include "Classes/data/SeekableMstGroupedList.h"
#include "Classes/data/mst/CaptureMst.h"

class CaptureMstList : public SeekableMstGroupedList<CaptureMst> {
public:
    static CaptureMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // "7vP5FOtq" id, "qo3PECw6" parent id, "v7aU2jer" text, "Z0EN6jSh" number; "ABv20RFN" is
    // not kept.
    void setupObject(CaptureMst* capture, const picojson::object& row) override;

    // The capture ids of the parent in file order; empty for an unknown parent.
    std::vector<int> getCaptureIds(int parentId) const { return getGroupIds(parentId); }
    // The captures of the parent, autoreleased.
    GenericArray<CaptureMst*>* getCaptures(int parentId);
    // The capture hints of a mission (the parent id) by their order value ascending (rows of
    // one order keep file order); null when the mission has none.
    GenericArray<CaptureMst*>* getCapturesOfMission(int missionId);

private:
    CaptureMstList();
};
