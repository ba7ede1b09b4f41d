#pragma once
// The battle effect groups by id, read from "F_EFFECT_GROUP_MST" through their row reader. A
// read with option 0 starts from an empty table; a later row of an id replaces the earlier.

#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/EffectGroupMst.h"
#include "Classes/data/mst/MstRowResponse.h"

class EffectGroupMstList : public MstDataDictionary<int, EffectGroupMst*>, public ParsableMstDataLoader {
public:
    static EffectGroupMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

private:
    EffectGroupMstList() = default;
};

// "qIy86WvJ" id (decimal), "5A8SmwyC" effect list, "1fVZ3rKd" sound list, "rPHs9p8F" shake list.
class EffectGroupMstResponse : public MstRowResponse<EffectGroupMst> {
public:
    explicit EffectGroupMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
