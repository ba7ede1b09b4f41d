#pragma once
// The signature part "QFUPjOcL": the Base64 signature of the body's cipher text.

#include "Classes/net/ResponseData.h"

#include <string>

class SignatureResponse : public ResponseData {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
};
