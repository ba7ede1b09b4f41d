#pragma once
// The world refresh's answer part (tag "3yXTA9Se"): "0Zpuzj7E" holds the seconds after which
// the world refresh may be sent again.

#include "Classes/net/BaseResponse.h"

class RoutineWorldUpdateRespose : public BaseResponse {
public:
    RoutineWorldUpdateRespose() : BaseResponse(0) {}
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;

    // The leading whole number of the text as a stream reads it ("300.000000" gives 300);
    // 0 when the text does not start with a number.
    static int readSeconds(const char* text);
    static void registerTag();
};
