#pragma once
// The rules, read row by row from "F_RULE_MST" when asked for (no record cache).

#include "Classes/data/SeekableMstDataList.h"
#include "Classes/data/mst/RuleMst.h"

class RuleMstList : public SeekableMstDataList<int, RuleMst> {
public:
    static RuleMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    // "Nd1B6ioG".
    int getKey(const picojson::object& row) override;
    // "Nd1B6ioG" id, "76rpk94Z" number, "G4L0YIB2" and "Pzn5h0Ga" the texts; "6uvHX2JG" and
    // "rmhN3X5F" are not kept.
    void setupObject(RuleMst* rule, const picojson::object& row) override;

private:
    RuleMstList() = default;
};
