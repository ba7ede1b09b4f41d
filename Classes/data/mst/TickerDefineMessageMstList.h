#pragma once
// The fixed messages of the footer ticker by key ("1", "2", ...), read from
// "F_TICKER_DEFINE_MESSAGE_MST" through their row reader.

#include "Classes/data/GenericDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/net/BaseResponse.h"
#include "engine/CCString.h"

#include <string>

class TickerDefineMessageMstList : public GenericDictionary<std::string, engine::CCString*>,
                                   public ParsableMstDataLoader {
public:
    static TickerDefineMessageMstList* shared();

    const char* getMstKey() override;
    const char* getFileName() override;
    const char* getDecodeKey() override;
    ResponseData* createResponse() override;

    // The message under the key; empty when there is none.
    std::string getText(const std::string& key) const;

private:
    TickerDefineMessageMstList() = default;
};

// "m5XRK9LB" key, "Z0EN6jSh" order, "Wk1v6upb" message (all texts, empty at each row's start);
// the message is stored under the key at the row's last field.
class TickerDefineMessageMstResponse : public BaseResponse {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

private:
    std::string messageKey;
    std::string order;
    std::string message;
};
