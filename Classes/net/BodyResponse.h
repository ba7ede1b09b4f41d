#pragma once
// The body part "t7n6cVWf" of an answer: the Base64 cipher text of the body, as it stood in
// the envelope (the signature is over exactly these bytes).

#include "Classes/net/ResponseData.h"

#include <string>

class BodyResponse : public ResponseData {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
    virtual const std::string& getText() { return m_text; }

private:
    std::string m_text;
};
