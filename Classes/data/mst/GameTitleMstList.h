#pragma once
// The game titles by id, read from "F_GAME_TITLE_MST" through their row reader.

#include "Classes/data/GenericDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/GameTitleMst.h"
#include "Classes/data/mst/MstRowResponse.h"

class GameTitleMstList : public GenericDictionary<int, GameTitleMst*>, public ParsableMstDataLoader {
public:
    static GameTitleMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

private:
    GameTitleMstList() = default;
};

// With option 0 the table is emptied when the part begins, otherwise rows are merged.
// "pgN95uQr" id (atoi), "G4L0YIB2" dropped, "z2q6CaZt" text, "0HUPxDf1" icon id; the record is
// stored under the id read in its row (0 without one) at the row's last field.
class GameTitleMstResponse : public MstRowResponse<GameTitleMst> {
public:
    explicit GameTitleMstResponse(int option = 0) : MstRowResponse(option) {}

    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
