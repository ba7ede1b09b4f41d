#pragma once
// The base of almost every response part: one int fixed at construction, whose meaning each
// class gives itself (a whole list against a partial update, which of two lists is filled).

#include "Classes/net/ResponseData.h"

class BaseResponse : public ResponseData {
public:
    BaseResponse() = default;
    explicit BaseResponse(int option) : option(option) {}

protected:
    int option = 0;
};
