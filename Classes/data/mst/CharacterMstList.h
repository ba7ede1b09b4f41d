#pragma once
// The characters of "F_CHARACTER_MST" in file order, read through their row reader.

#include "Classes/data/MstDataArray.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/CharacterMst.h"
#include "Classes/data/mst/MstRowResponse.h"

class CharacterMstList : public MstDataArray<CharacterMst*>, public ParsableMstDataLoader {
public:
    static CharacterMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

    // The first character of the id; null when there is none.
    CharacterMst* getCharacter(int id) const;

private:
    CharacterMstList();
};

// "GBjEs49R" id, "G4L0YIB2" text, "H3GZkX8d", "Uc1I3hmo" and "mJjnb8Q3" numbers, "w8Ujb6Vf" the
// ":"-separated list; each row is appended at its last field. With option 0 the list is
// emptied when the part begins, so that reading the file again does not append every row a
// second time.
class CharacterMstResponse : public MstRowResponse<CharacterMst> {
public:
    explicit CharacterMstResponse(int option = 0) : MstRowResponse(option) {}
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
