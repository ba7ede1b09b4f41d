#pragma once
// Reads the player's account record (tag "FcSk8kL4") into UserInfo. Keys it does not know are
// ignored; it never refuses a field.

#include "Classes/net/BaseResponse.h"

class UserInfoResponse : public BaseResponse {
public:
    explicit UserInfoResponse(int option = 0) : BaseResponse(option) {}

    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    // Registers the part's class with the tag table.
    static void registerTag();
};
