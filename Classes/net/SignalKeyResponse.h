#pragma once
// The inner body tag "IVpWL6x5": the signal key that every later request echoes. An empty
// value leaves the stored key as it was.

#include "Classes/net/ResponseData.h"

class SignalKeyResponse : public ResponseData {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
