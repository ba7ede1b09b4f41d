#pragma once
// The AI rules of computer-controlled units, read row by row from "F_AI_MST" when asked for
// and kept once read; keyed by (AI id, order).

#include "Classes/data/SeekableMstDataList.h"
#include "Classes/data/mst/AIMst.h"

#include <utility>

class AIMstList : public SeekableMstCacheList<std::pair<int, int>, AIMst> {
public:
    // The one list, created on first use.
    static AIMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // ("8a6gAwN9", "w7VR6ypY") read as integers.
    std::pair<int, int> getKey(const picojson::object& row) override;
    // "8a6gAwN9" AI id text, "w7VR6ypY" order, "B2FW5Qjq" conditions, "piK07TV4" target type,
    // "VuUTL8v6" target, "z5hB3P01" action, "ixDq7yJ8" rate read as a decimal number.
    void setupObject(AIMst* rule, const picojson::object& row) override;

private:
    AIMstList() = default;
};
