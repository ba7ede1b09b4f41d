#pragma once

// Boxed keyframe and property values of scene files: a number (int, float, bool or byte
// sharing one 32-bit word), a text or an array, and a box for a colour.

#include "engine/CCObject.h"
#include "engine/ccTypes.h"

#include <cstdint>
#include <string>

namespace engine {
class CCArray;
}

namespace engine::extension {

enum {
    kIntValue = 0,
    kFloatValue = 1,
    kBoolValue = 2,
    kUnsignedCharValue = 3,
    kStringValue = 4,
    kArrayValue = 5,
};

class CCBValue : public CCObject {
public:
    static CCBValue* createInt(int value);
    static CCBValue* createFloat(float value);
    static CCBValue* createBool(bool value);
    static CCBValue* createUnsignedChar(unsigned char value);
    static CCBValue* createString(const char* text);
    static CCBValue* createArray(CCArray* array);

    // The getters read the word whatever the kind: a float read as an int is its bit pattern.
    int getIntValue() const;
    float getFloatValue() const;
    bool getBoolValue() const { return m_word == 1; }
    unsigned char getByteValue() const { return static_cast<unsigned char>(m_word & 0xFF); }

    const char* getStringValue() const { return m_text.c_str(); }
    CCArray* getArrayValue() const { return m_array; }
    int getType() const { return m_kind; }

private:
    static CCBValue* make(int kind);

    uint32_t m_word = 0;
    std::string m_text;
    CCArray* m_array = nullptr;  // not retained
    int m_kind = kIntValue;
};

class ccColor3BWapper : public CCObject {
public:
    static ccColor3BWapper* create(const ccColor3B& color);
    const ccColor3B& getColor() const { return m_color; }

private:
    ccColor3B m_color{};
};

}  // namespace engine::extension
