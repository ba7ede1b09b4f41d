#pragma once
// Reads the player's current selections (tag "8PEB5o7G") into UserActualInfo.

#include "Classes/net/BaseResponse.h"

class UserActualInfoResponse : public BaseResponse {
public:
    explicit UserActualInfoResponse(int option = 0) : BaseResponse(option) {}

    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    static void registerTag();
};
