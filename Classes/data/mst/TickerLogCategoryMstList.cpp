#include "Classes/data/mst/TickerLogCategoryMstList.h"

#include "Classes/data/text/TextManager.h"

TickerLogCategoryMstList* TickerLogCategoryMstList::shared()
{
    static TickerLogCategoryMstList* list = new TickerLogCategoryMstList();
    return list;
}

const char* TickerLogCategoryMstList::getMstKey()
{
    return "F_TICKER_LOG_CATEGORY_MST";
}

const char* TickerLogCategoryMstList::getFileName()
{
    return "LeoW87Zp";
}

const char* TickerLogCategoryMstList::getDecodeKey()
{
    return "F_TICKER_LOG_CATEGORY_MST";
}

ResponseData* TickerLogCategoryMstList::createResponse()
{
    return new TickerLogCategoryMstResponse();
}

std::string TickerLogCategoryMstList::getFormat(int category)
{
    return TextManager::shared()->getSubText("MST_TICKERLOG_MSGFORMAT_" + std::to_string(category));
}

void TickerLogCategoryMstResponse::onParseBegin(const picojson::value& value)
{
    BaseResponse::onParseBegin(value);
    TickerLogCategoryMstList::shared()->removeAllObjects();
}

bool TickerLogCategoryMstResponse::readParam(int, int, const char*, const char*, bool)
{
    return true;
}
