#pragma once
// The server-message part "bCf65yoK": fills the pending message that the scenes show
// (MessageState): its value, kind, text and second text. A message of kind 11 counts how
// often it came in a row.

#include "Classes/net/ResponseData.h"

class MessageResponse : public ResponseData {
public:
    bool readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last) override;
};
