#pragma once
// One key/value parameter of a request body node. Both are text.

#include "engine/CCObject.h"

#include <string>

class JsonParam : public engine::CCObject {
public:
    std::string key;
    std::string value;

    JsonParam(const std::string& key, const std::string& value);

    // Appends "key":"value", both written as JSON string contents: a double quote and a
    // backslash get a backslash, bytes below 0x20 become \u00XX, every other byte (UTF-8
    // sequences included) is copied unchanged.
    void write(std::string& text) const;

    // Appends `raw` as JSON string contents (the escaping above), without quotes.
    static void appendEscaped(std::string& text, const std::string& raw);
};
