#ifndef ENGINE_CCSTRING_H
#define ENGINE_CCSTRING_H

#include <string>

#include "engine/CCObject.h"

namespace engine {

// A reference-counted byte string with the numeric conversions that data files are read with.
class CCString : public CCObject {
public:
    // The text; may hold any bytes.
    std::string m_sString;

    CCString();
    explicit CCString(const char* str);
    explicit CCString(const std::string& str);
    CCString(const CCString&) = delete;
    CCString& operator=(const CCString&) = delete;

    // Virtual operations, in table order.
    // A new string (not autoreleased) of the text up to its first zero byte.
    CCObject* copyWithZone(CCZone* pZone) override;
    ~CCString() override;
    // Same length and same bytes; false for null and other classes.
    bool isEqual(const CCObject* pObject) override;
    void acceptVisitor(CCDataVisitor& visitor) override;

    // Autoreleased copy of the text.
    static CCString* create(const std::string& str);
    // printf-style; the result is cut to kMaxStringLen - 1 bytes.
    static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The bytes up to the first zero byte (or length of them); null for null bytes.
    static CCString* createWithData(const unsigned char* pData, unsigned long nLen);
    // The whole file, read through the file utilities, as createWithData; null when the file
    // cannot be read (an empty file gives the empty text).
    static CCString* createWithContentsOfFile(const char* pszFileName);

    const char* getCString() const { return m_sString.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(m_sString.length()); }
    int compare(const char* str) const;

    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False only for "", "0" and "false" (case-sensitive); every other text is true.
    bool boolValue() const;

    // Size of the formatting work buffer, terminator included.
    static const int kMaxStringLen = 1024 * 100;
};

} // namespace engine

#endif
