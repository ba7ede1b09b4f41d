#include "Classes/data/mst/TickerDefineMessageMstList.h"

#include <cstring>

TickerDefineMessageMstList* TickerDefineMessageMstList::shared()
{
    static TickerDefineMessageMstList* list = new TickerDefineMessageMstList();
    return list;
}

const char* TickerDefineMessageMstList::getMstKey()
{
    return "F_TICKER_DEFINE_MESSAGE_MST";
}

const char* TickerDefineMessageMstList::getFileName()
{
    return "lCS4Tox6";
}

const char* TickerDefineMessageMstList::getDecodeKey()
{
    return "F_TICKER_DEFINE_MESSAGE_MST";
}

ResponseData* TickerDefineMessageMstList::createResponse()
{
    return new TickerDefineMessageMstResponse();
}

std::string TickerDefineMessageMstList::getText(const std::string& key) const
{
    engine::CCString* text = objectForKey(key);
    return text != nullptr ? text->m_sString : std::string();
}

bool TickerDefineMessageMstResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value,
                                               bool last)
{
    (void)recordIndex;
    if (fieldIndex == 0) {
        messageKey.clear();
        order.clear();
        message.clear();
    }
    if (std::strcmp(key, "m5XRK9LB") == 0) {
        messageKey = value;
    } else if (std::strcmp(key, "Z0EN6jSh") == 0) {
        order = value;
    } else if (std::strcmp(key, "Wk1v6upb") == 0) {
        message = value;
    }
    if (last) TickerDefineMessageMstList::shared()->setObject(engine::CCString::create(message), messageKey);
    return true;
}
