#pragma once
// Reads the team values (tag "3oU9Ktb7") into UserTeamInfo. A background answer's part is
// ignored whole: recovery keeps counting from the last foreground answer.

#include "Classes/net/BaseResponse.h"

class UserTeamInfoResponse : public BaseResponse {
public:
    explicit UserTeamInfoResponse(int option = 0) : BaseResponse(option) {}

    // Recovery is counted from the moment the server's values arrive.
    void onParseBegin(const picojson::value& value) override;
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    static void registerTag();
};
