#pragma once
// The team-level table of "F_TEAM_LV_MST": one row per level in file order, read through its
// row reader. The experience a player needs for a level is that row's experience total.

#include "Classes/data/GenericArray.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/mst/MstRowResponse.h"
#include "Classes/data/mst/UserLevelMst.h"

class UserLevelMstList : public GenericArray<UserLevelMst*>, public ParsableMstDataLoader {
public:
    // The one table, made on first use.
    static UserLevelMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

    // The first row of the level; null when the table has none.
    UserLevelMst* getLevelMst(int level) const;
    // The experience total of the level; -1 for a level the table does not hold (above the
    // highest level).
    int getTotalExp(int level) const;
    // Sets the level's total, appending a row for a level the table does not hold yet.
    void setTotalExp(int level, int totalExp);
    void clear();

private:
    UserLevelMstList();
};

// Without the merge option the table is emptied when the part begins. Each field of the
// table's keys is read with atoi; the row is appended at its last field, whatever its key.
class UserLevelMstResponse : public MstRowResponse<UserLevelMst> {
public:
    explicit UserLevelMstResponse(int option = 0) : MstRowResponse(option) {}

    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
