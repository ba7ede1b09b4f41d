#pragma once
// The categories of the footer ticker's player logs, from "F_TICKER_LOG_CATEGORY_MST". The
// file's rows carry nothing the client keeps: a load only empties the table, and a category's
// message format is a text of the text tables.

#include "Classes/data/GenericDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/net/BaseResponse.h"
#include "engine/CCString.h"

#include <string>

class TickerLogCategoryMstList : public GenericDictionary<std::string, engine::CCString*>,
                                 public ParsableMstDataLoader {
public:
    // Made on first use.
    static TickerLogCategoryMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

    // The sub text "MST_TICKERLOG_MSGFORMAT_" + the category in decimal (the key itself when
    // the text tables lack it, like every sub text).
    static std::string getFormat(int category);

private:
    TickerLogCategoryMstList() = default;
};

// Reads no field; empties the table when a load begins.
class TickerLogCategoryMstResponse : public BaseResponse {
public:
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
