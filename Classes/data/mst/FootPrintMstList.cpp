#include "Classes/data/mst/FootPrintMstList.h"

#include <cstdlib>
#include <cstring>

FootPrintMstList::FootPrintMstList()
{
    init();
}

FootPrintMstList* FootPrintMstList::shared()
{
    static FootPrintMstList* list = new FootPrintMstList();
    return list;
}

const char* FootPrintMstList::getMstKey()
{
    return "F_FOOTPRINT_MST";
}

const char* FootPrintMstList::getFileName()
{
    return "n6kCXf3n";
}

const char* FootPrintMstList::getDecodeKey()
{
    return "F_FOOTPRINT_MST";
}

ResponseData* FootPrintMstList::createResponse()
{
    return new FootPrintMstResponse();
}

void FootPrintMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) FootPrintMstList::shared()->removeAllObjects();
}

bool FootPrintMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    FootPrintMst* footprint = rowRecord(fieldIndex);
    if (std::strcmp(key, "mJjnb8Q3") == 0) {
        footprint->setFirstNumber(std::atoi(value));
    } else if (std::strcmp(key, "89EvGKHx") == 0) {
        footprint->setSecondNumber(std::atoi(value));
    } else if (std::strcmp(key, "25oxcKwN") == 0) {
        footprint->setText(value);
    }
    if (last) {
        FootPrintMstList::shared()->addObject(footprint);
        endRow();
    }
    return true;
}
