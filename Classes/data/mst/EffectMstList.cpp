#include "Classes/data/mst/EffectMstList.h"

#include <cstdlib>
#include <cstring>

EffectMstList* EffectMstList::shared()
{
    static EffectMstList* list = new EffectMstList();
    return list;
}

const char* EffectMstList::getMstKey()
{
    return "F_EFFECT_MST";
}

const char* EffectMstList::getFileName()
{
    return "MtUTme51";
}

const char* EffectMstList::getDecodeKey()
{
    return "F_EFFECT_MST";
}

ResponseData* EffectMstList::createResponse()
{
    return new EffectMstResponse();
}

void EffectMstResponse::onParseBegin(const picojson::value& value)
{
    (void)value;
    if (option == 0) EffectMstList::shared()->removeAllObjects();
}

bool EffectMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    EffectMst* effect = rowRecord(fieldIndex);
    if (std::strcmp(key, "h5t4yBm2") == 0) {
        effect->setId(std::atoi(value));
    } else if (std::strcmp(key, "I1B7wNWc") == 0) {
        effect->setKind(std::atoi(value));
    } else if (std::strcmp(key, "avX1k34K") == 0) {
        effect->setScale(static_cast<float>(std::atof(value)));
    } else if (std::strcmp(key, "2HjxCGo6") == 0) {
        effect->setName(value);
    }
    if (last) {
        EffectMstList::shared()->setObject(effect, effect->getKey());
        endRow();
    }
    return true;
}
