#pragma once
// The abstract reader of the body-tree family: three abstract operations and no
// data. No class derives from it and nothing creates it.

#include "engine/CCObject.h"

class JsonReader : public engine::CCObject {
public:
    virtual void readBegin() = 0;
    virtual void readValue(const char* key, const char* value) = 0;
    virtual void readEnd() = 0;
};
