#pragma once
// The footprints of "F_FOOTPRINT_MST" in file order, read through their row reader.

#include "Classes/data/MstDataArray.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/FootPrintMst.h"
#include "Classes/data/mst/MstRowResponse.h"

class FootPrintMstList : public MstDataArray<FootPrintMst*>, public ParsableMstDataLoader {
public:
    static FootPrintMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;
    // The first footprint (file order) of the walker kind on the ground kind; null when none.
    FootPrintMst* find(int footprintKind, int groundKind) const;

private:
    FootPrintMstList();
};

// "mJjnb8Q3" and "89EvGKHx" numbers, "25oxcKwN" text; each row is appended at its last field.
// With option 0 the list is emptied when the part begins, so that reading the file again
// does not append every row a second time.
class FootPrintMstResponse : public MstRowResponse<FootPrintMst> {
public:
    explicit FootPrintMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
