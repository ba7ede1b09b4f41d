#pragma once
// Reads the server's clock (tag "s4IVuXZ4") into ServerTimeInfo. The epoch time "cnopoBWZ"
// sorts before the wall-clock text "vhjEjKXZ", so the zone offset is taken against the new
// clock offset.

#include "Classes/net/BaseResponse.h"

class ServerTimeInfoResponse : public BaseResponse {
public:
    explicit ServerTimeInfoResponse(int option = 0) : BaseResponse(option) {}

    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    static void registerTag();
};
