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
#include <cstdint>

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

/// One object's members found by key without walking them: a reader that asks one object for
/// many keys (a widget's options ask for some thirty, most of them absent) builds this once,
/// where each of the reader's lookups would compare the key with every member. It answers as
/// the reader's accessors do on that object: the first member of a key in member order, the
/// defaults for anything missing or of another kind, the shared null value for a value that is
/// no object. The object must outlive the index.
class JsonMemberIndex {
public:
    explicit JsonMemberIndex(const rapidjson::Value& object);

    bool hasMember(const char* key) const;
    const rapidjson::Value& getSubValue(const char* key) const;
    float getFloatValue(const char* key, float defaultValue) const;
    int getIntValue(const char* key, int defaultValue) const;
    bool getBoolValue(const char* key, bool defaultValue) const;
    const char* getStringValue(const char* key, const char* defaultValue) const;

    /// The key's length and its first and last bytes mixed: keys of one object mostly differ
    /// in one of those ("x"/"y", "colorR"/"colorG", "width"/"height"), and a collision only
    /// costs a probe, where hashing every byte cost more than the probes it saved.
    static unsigned keyHash(const char* key, size_t length)
    {
        return length == 0 ? 0u
                           : static_cast<unsigned>(length) * 31u + static_cast<unsigned char>(key[0]) * 7u +
                                 static_cast<unsigned char>(key[length - 1]);
    }

private:
    // Open addressing, at most three quarters full; an object with more members than that is
    // searched as the reader searches it.
    static constexpr unsigned kSlots = 64;
    static constexpr unsigned kMostMembers = kSlots * 3 / 4;

    const rapidjson::Value& m_object;
    bool m_hashed = false;
    uint8_t m_slots[kSlots] = {};  // a member's position plus one; 0 for an empty slot
};

}  // namespace engine::extension
