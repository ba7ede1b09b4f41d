#pragma once

// Null-tolerant reading of parsed JSON values. Every accessor takes a value, a member key and
// a default and never fails: a null value, a missing member, a JSON null member, or a member of
// another kind than the one asked for all give the default. Documents come from files and from
// the network, so nothing here trusts their shape:
// - strings are read only from strings, numbers from any JSON number (the integer getters
//   truncate a fraction and answer the default for numbers outside 32 bits), counts and
//   elements only from arrays, members only from objects;
// - element access checks the index against the array's size;
// - nothing is logged (the values may be private).

#include <rapidjson/document.h>

#include <cstddef>

namespace engine {
class CCDictionary;
class CCObject;
}

namespace engine::extension {

class JsonValueReader {
public:
    /// The process-wide reader, made on first use.
    static JsonValueReader* sharedJsonValueReader();
    /// Destroys the process-wide reader; the next sharedJsonValueReader makes a new one.
    static void purgeJsonValueReader();

    /// The one shared null value: what member and element lookups answer for anything missing.
    /// Lookups on it answer it again, so chains through missing members end here.
    static const rapidjson::Value& nullValue();

    /// Whether the brackets of the text, outside its strings, open more than `maxDepth`
    /// levels. Readers of outside JSON check it before parsing (iteratively), so that no text
    /// can make a document of unbounded nesting.
    static bool nestsDeeperThan(const char* text, size_t size, int maxDepth);

    /// True when the value is not null.
    bool valueExists(const rapidjson::Value& value) const;
    /// True when the value is an object with a member of that key, whatever the member holds
    /// (a JSON null included).
    bool hasMember(const rapidjson::Value& value, const char* key) const;
    /// The member of that key, or the shared null value (also for a value that is no object).
    const rapidjson::Value& getSubValue(const rapidjson::Value& value, const char* key) const;

    float getFloatValue(const rapidjson::Value& value, const char* key, float defaultValue) const;
    int getIntValue(const rapidjson::Value& value, const char* key, int defaultValue) const;
    /// True for the literal true; false for any other non-null member; the default otherwise.
    bool getBoolValue(const rapidjson::Value& value, const char* key, bool defaultValue) const;
    /// The member's text (owned by the document), or the default.
    const char* getStringValue(const rapidjson::Value& value, const char* key,
                               const char* defaultValue) const;
    /// The number of elements of the array member, or the default.
    int getArrayCount(const rapidjson::Value& value, const char* key, int defaultValue) const;

    /// True when the value is an array and 0 <= index < its size.
    bool hasElement(const rapidjson::Value& value, int index) const;
    /// The element of an array value, or the shared null value when there is none.
    const rapidjson::Value& getElement(const rapidjson::Value& value, int index) const;

    /// The element at the index of the array member, or the shared null value.
    const rapidjson::Value& getValueFromArray(const rapidjson::Value& value, const char* arrayKey,
                                              int index) const;
    const rapidjson::Value& getObjectFromArray(const rapidjson::Value& value, const char* arrayKey,
                                               int index) const;
    int getIntValueFromArray(const rapidjson::Value& value, const char* arrayKey, int index,
                             int defaultValue) const;
    float getFloatValueFromArray(const rapidjson::Value& value, const char* arrayKey, int index,
                                 float defaultValue) const;
    bool getBoolValueFromArray(const rapidjson::Value& value, const char* arrayKey, int index,
                               bool defaultValue) const;
    const char* getStringValueFromArray(const rapidjson::Value& value, const char* arrayKey, int index,
                                        const char* defaultValue) const;

    /// The text of the CCString stored under the key, or null (null dictionary, absent key, or
    /// an object that is no string).
    const char* getStringValueFromDictionary(CCDictionary* dictionary, const char* key) const;
    /// The decimal value of that text; 0 when absent.
    int getIntValueFromDictionary(CCDictionary* dictionary, const char* key) const;
    /// The dictionary stored under the key, or null.
    CCDictionary* getSubDictionary(CCDictionary* dictionary, const char* key) const;

private:
    JsonValueReader() = default;
};

}  // namespace engine::extension
