#pragma once
// The NPCs by id, read from "F_NPC_MST" through their row reader; a later row of an id
// replaces the earlier.

#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/MstRowResponse.h"
#include "Classes/data/mst/NpcMst.h"

class NpcMstList : public MstDataDictionary<int, NpcMst*>, public ParsableMstDataLoader {
public:
    static NpcMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

private:
    NpcMstList() = default;
};

// "Qvb5N1WT" id, "G4L0YIB2" name, "pJ56sAEo" file name, "mJjnb8Q3" first number, "w8Ujb6Vf"
// the ":"-separated list, "7DTnc2Lt" second number.
class NpcMstResponse : public MstRowResponse<NpcMst> {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
