#pragma once
// The function switches by name, read from "F_FUNCTION_MST" through their row reader. A
// reload adds to and replaces the records it reads.

#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/FunctionMst.h"
#include "Classes/data/mst/MstRowResponse.h"

class FunctionMstList : public MstDataDictionary<std::string, FunctionMst*>, public ParsableMstDataLoader {
public:
    static FunctionMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

    // The named feature's record is present and enabled.
    bool isEnabled(const std::string& name) const;

private:
    FunctionMstList() = default;
};

// "G1nfeht7" name, "5U0bAqgR" number (decimal), "juA0Z4m7" switch list; the record is stored
// under its name at the row's last field.
class FunctionMstResponse : public MstRowResponse<FunctionMst> {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
