#include "Classes/data/mst/EffectGroupMstList.h"

#include <cstdlib>
#include <cstring>

EffectGroupMstList* EffectGroupMstList::shared()
{
    static EffectGroupMstList* list = new EffectGroupMstList();
    return list;
}

const char* EffectGroupMstList::getMstKey()
{
    return "F_EFFECT_GROUP_MST";
}

const char* EffectGroupMstList::getFileName()
{
    return "QV13cDfh";
}

const char* EffectGroupMstList::getDecodeKey()
{
    return "F_EFFECT_GROUP_MST";
}

ResponseData* EffectGroupMstList::createResponse()
{
    return new EffectGroupMstResponse();
}

void EffectGroupMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) EffectGroupMstList::shared()->removeAllObjects();
}

bool EffectGroupMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    EffectGroupMst* group = rowRecord(fieldIndex);
    if (std::strcmp(key, "qIy86WvJ") == 0) {
        group->setId(std::atoi(value));
    } else if (std::strcmp(key, "5A8SmwyC") == 0) {
        group->setEffectList(value);
    } else if (std::strcmp(key, "1fVZ3rKd") == 0) {
        group->setSoundList(value);
    } else if (std::strcmp(key, "rPHs9p8F") == 0) {
        group->setShakeList(value);
    }
    if (last) {
        EffectGroupMstList::shared()->setObject(group, group->getKey());
        endRow();
    }
    return true;
}
