#include "Classes/util/text/KeyValuePair.h"

KeyValuePair* KeyValuePair::create(const std::string& key, const std::string& value)
{
    KeyValuePair* pair = new KeyValuePair();
    if (!pair->init(key, value)) {
        pair->release();
        return nullptr;
    }
    pair->autorelease();
    return pair;
}

bool KeyValuePair::init(const std::string& key, const std::string& value)
{
    m_key = key;
    m_value = value;
    return true;
}
