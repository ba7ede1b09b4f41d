#include "Classes/data/mst/FunctionMstList.h"

#include "Classes/net/UserSwitchInfo.h"
#include "Classes/util/text/TextSplit.h"

#include <cstdlib>
#include <cstring>

FunctionMstList* FunctionMstList::shared()
{
    static FunctionMstList* list = new FunctionMstList();
    return list;
}

const char* FunctionMstList::getMstKey()
{
    return "F_FUNCTION_MST";
}

const char* FunctionMstList::getFileName()
{
    return "8pwfm4e0";
}

const char* FunctionMstList::getDecodeKey()
{
    return "F_FUNCTION_MST";
}

ResponseData* FunctionMstList::createResponse()
{
    return new FunctionMstResponse();
}

bool FunctionMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    FunctionMst* record = rowRecord(fieldIndex);
    if (std::strcmp(key, "G1nfeht7") == 0) {
        record->setName(value);
    } else if (std::strcmp(key, "5U0bAqgR") == 0) {
        record->setValue(std::atoi(value));
    } else if (std::strcmp(key, "juA0Z4m7") == 0) {
        record->setSwitchList(value);
    }
    if (last) {
        FunctionMstList::shared()->setObject(record, record->getName());
        endRow();
    }
    return true;
}

bool FunctionMst::isEnabled() const
{
    for (const std::string& part : tokenize(switchList, ","))
        if (!UserSwitchInfo::shared()->areSwitchesOn(part)) return false;
    return true;
}

bool FunctionMstList::isEnabled(const std::string& name) const
{
    const FunctionMst* record = objectForKey(name);
    return record != nullptr && record->isEnabled();
}
