#include "extensions/scene_file/CCBValue.h"

#include <cstring>

namespace engine::extension {

CCBValue* CCBValue::make(int kind)
{
    CCBValue* value = new CCBValue();
    value->m_kind = kind;
    value->autorelease();
    return value;
}

CCBValue* CCBValue::createInt(int value)
{
    CCBValue* box = make(kIntValue);
    std::memcpy(&box->m_word, &value, sizeof value);
    return box;
}

CCBValue* CCBValue::createFloat(float value)
{
    CCBValue* box = make(kFloatValue);
    std::memcpy(&box->m_word, &value, sizeof value);
    return box;
}

CCBValue* CCBValue::createBool(bool value)
{
    CCBValue* box = make(kBoolValue);
    box->m_word = value ? 1u : 0u;
    return box;
}

CCBValue* CCBValue::createUnsignedChar(unsigned char value)
{
    CCBValue* box = make(kUnsignedCharValue);
    box->m_word = value;
    return box;
}

CCBValue* CCBValue::createString(const char* text)
{
    CCBValue* box = make(kStringValue);
    box->m_text = text != nullptr ? text : "";
    return box;
}

CCBValue* CCBValue::createArray(CCArray* array)
{
    CCBValue* box = make(kArrayValue);
    box->m_array = array;
    return box;
}

int CCBValue::getIntValue() const
{
    int value = 0;
    std::memcpy(&value, &m_word, sizeof value);
    return value;
}

float CCBValue::getFloatValue() const
{
    float value = 0;
    std::memcpy(&value, &m_word, sizeof value);
    return value;
}

ccColor3BWapper* ccColor3BWapper::create(const ccColor3B& color)
{
    ccColor3BWapper* box = new ccColor3BWapper();
    box->m_color = color;
    box->autorelease();
    return box;
}

}  // namespace engine::extension
