#pragma once
// Reads the player's switch groups (tags "8J1R5PXG" and "ExQ7H1ok"): each record is a group
// key and its flag text, which replaces the group's text. When switch changes were sent and
// not yet confirmed, the pending switches are turned on again at the end of the part.

#include "Classes/net/BaseResponse.h"

class BitDataBase;

class UserSwitchInfoResponse : public BaseResponse {
public:
    explicit UserSwitchInfoResponse(int option = 0) : BaseResponse(option) {}
    ~UserSwitchInfoResponse() override;

    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
    void onParseEnd() override;

    static void registerTag();

private:
    BitDataBase* m_holder = nullptr;
    int m_groupKey = 0;
};
