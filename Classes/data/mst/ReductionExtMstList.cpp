#include "Classes/data/mst/ReductionExtMstList.h"

#include <cstdlib>
#include <cstring>

ReductionExtMstList* ReductionExtMstList::shared()
{
    static ReductionExtMstList* list = new ReductionExtMstList();
    return list;
}

ReductionExtMstResponse::ReductionExtMstResponse(int value) : MstRowResponse(value) {}

void ReductionExtMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) ReductionExtMstList::shared()->removeAllObjects();
}

bool ReductionExtMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    ReductionExtMst* current = rowRecord(fieldIndex);
    if (std::strcmp(key, "Y1CU8hNA") == 0) {
        current->setId(std::atoi(value));
    } else if (std::strcmp(key, "26BRbgSG") == 0) {
        current->setRuleType(std::atoi(value));
    } else if (std::strcmp(key, "1hmboUt6") == 0) {
        current->setCandidateKind(std::atoi(value));
    } else if (std::strcmp(key, "QJ1Bs73K") == 0) {
        current->setIdList(value);
    }
    if (last) {
        ReductionExtMstList::shared()->setObject(current, current->getId());
        endRow();
    }
    return true;
}
