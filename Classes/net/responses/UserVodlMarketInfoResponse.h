#pragma once
// Reads the market record (tag "7zMgdt8N") into UserVodlMarketInfo; only the fields that come
// change.

#include "Classes/net/BaseResponse.h"

class UserVodlMarketInfoResponse : public BaseResponse {
public:
    explicit UserVodlMarketInfoResponse(int option = 0) : BaseResponse(option) {}
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
    static void registerTag();
};
