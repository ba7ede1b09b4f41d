#pragma once
// The premium currency packs by store product id, read from "F_DIAMOND_MST" through their
// row reader; a later pack of one product id replaces the earlier.

#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/DiamondMst.h"
#include "Classes/data/mst/MstRowResponse.h"

class DiamondMstList : public MstDataDictionary<std::string, DiamondMst*>, public ParsableMstDataLoader {
public:
    static DiamondMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

private:
    DiamondMstList() = default;
};

// "D7FX3MYh" product id, "K1G4fBjF" and "CHvn50mH" pack values, "TzvJwA60" pack text,
// "AOHRcCC2" price (atof), "T7sah9rc" and "cb3WmiD0" the two stone counts (atoi); the name and
// description fields go to setters that keep nothing.
class DiamondMstResponse : public MstRowResponse<DiamondMst> {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
