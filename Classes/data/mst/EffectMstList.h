#pragma once
// The battle effects by id, read from "F_EFFECT_MST" through their row reader. A read with
// option 0 starts from an empty table; a later row of an id replaces the earlier.

#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/EffectMst.h"
#include "Classes/data/mst/MstRowResponse.h"

class EffectMstList : public MstDataDictionary<int, EffectMst*>, public ParsableMstDataLoader {
public:
    static EffectMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

private:
    EffectMstList() = default;
};

// "h5t4yBm2" id, "I1B7wNWc" kind (decimal), "avX1k34K" scale (decimal number), "2HjxCGo6" name.
class EffectMstResponse : public MstRowResponse<EffectMst> {
public:
    explicit EffectMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
