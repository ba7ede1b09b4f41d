#pragma once
// A reference-counted pair of texts, key first, kept in engine arrays.

#include "engine/CCObject.h"

#include <string>

class KeyValuePair : public engine::CCObject {
public:
    static KeyValuePair* create(const std::string& key, const std::string& value);
    bool init(const std::string& key, const std::string& value);

    const std::string& getKey() const { return m_key; }
    const std::string& getValue() const { return m_value; }

private:
    std::string m_key;
    std::string m_value;
};
