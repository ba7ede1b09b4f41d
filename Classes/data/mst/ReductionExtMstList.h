#pragma once
// The reduction campaign rules by id, filled by the response part "NGwZ8y7X" (no master
// file).

#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/mst/ReductionExtMst.h"
#include "Classes/data/mst/MstRowResponse.h"

#include <string>

class ReductionExtMstList : public MstDataDictionary<int, ReductionExtMst*> {
public:
    static ReductionExtMstList* shared();

    // Whether a reduction campaign applies, by the rules named in `ruleIds` (ids separated by
    // ","; ids without a rule are skipped), walked by candidate kind, highest first. Kinds 1 to
    // 5 take candidates id1 to id5 (a dungeon passes -1 for 5). Type 1 applies at once; type 2
    // applies and type 3 excludes when the rule's id list holds the candidate; other rules pass.
    // No deciding rule: false.
    bool isReductionApplied(const std::string& ruleIds, int id1, int id2, int id3, int id4, int id5) const;

private:
    ReductionExtMstList() = default;
};

// With option 0 the table is emptied when the part begins; otherwise rows are merged. Each row
// makes a new rule, stored under its id at the row's last field (replacing one of that id).
class ReductionExtMstResponse : public MstRowResponse<ReductionExtMst> {
public:
    explicit ReductionExtMstResponse(int option = 0);

    void onParseBegin(const picojson::value& value) override;
    // "Y1CU8hNA" id, "26BRbgSG" rule type, "1hmboUt6" candidate kind (atoi), "QJ1Bs73K" the id
    // list; other keys are ignored. Always true.
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
