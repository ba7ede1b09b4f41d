#pragma once
// The header part "TEAYk6R1" of an answer: the server's clock, kept in ConnectTime. The
// header of a background answer is ignored, so the clock is always that of the last
// foreground answer.

#include "Classes/net/ResponseData.h"

class HeaderResponse : public ResponseData {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
