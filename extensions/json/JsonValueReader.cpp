#include "extensions/json/JsonValueReader.h"

#include "engine/CCDictionary.h"
#include "engine/CCString.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine::extension {

namespace {

JsonValueReader* s_sharedJsonValueReader = nullptr;

// The number as a 32-bit integer, a fraction cut off; false when it is no number or does not fit.
bool jsonValueReaderToInt(const rapidjson::Value& number, int& out)
{
    if (number.IsInt()) {
        out = number.GetInt();
        return true;
    }
    if (!number.IsNumber() || number.IsInt64() || number.IsUint64()) {
        // Whole numbers beyond 32 bits (and everything that is no number).
        return false;
    }
    const double d = std::trunc(number.GetDouble());
    if (!std::isfinite(d) || d < static_cast<double>(std::numeric_limits<int>::min()) ||
        d > static_cast<double>(std::numeric_limits<int>::max())) {
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

float jsonValueReaderToFloat(const rapidjson::Value& number, float defaultValue)
{
    return number.IsNumber() ? static_cast<float>(number.GetDouble()) : defaultValue;
}

bool jsonValueReaderToBool(const rapidjson::Value& element, bool defaultValue)
{
    return element.IsNull() ? defaultValue : element.IsTrue();
}

const char* jsonValueReaderToString(const rapidjson::Value& element, const char* defaultValue)
{
    return element.IsString() ? element.GetString() : defaultValue;
}

}  // namespace

JsonMemberIndex::JsonMemberIndex(const rapidjson::Value& object) : m_object(object)
{
    if (!object.IsObject() || object.MemberCount() > kMostMembers)
        return;
    m_hashed = true;
    unsigned position = 0;
    for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m, ++position) {
        const char* name = m->name.GetString();
        const size_t length = m->name.GetStringLength();
        unsigned slot = keyHash(name, length) & (kSlots - 1);
        // A later member of a key already held is never found by key: the first one answers.
        bool held = false;
        while (m_slots[slot] != 0 && !held) {
            const rapidjson::Value& other = object.MemberBegin()[m_slots[slot] - 1].name;
            held = other.GetStringLength() == length && std::memcmp(other.GetString(), name, length) == 0;
            slot = (slot + 1) & (kSlots - 1);
        }
        if (!held)
            m_slots[slot] = static_cast<uint8_t>(position + 1);
    }
}

const rapidjson::Value& JsonMemberIndex::getSubValue(const char* key) const
{
    if (key == nullptr || !m_object.IsObject())
        return JsonValueReader::nullValue();
    if (!m_hashed) {
        const auto it = m_object.FindMember(key);
        return it != m_object.MemberEnd() ? it->value : JsonValueReader::nullValue();
    }
    const size_t length = std::strlen(key);
    for (unsigned slot = keyHash(key, length) & (kSlots - 1); m_slots[slot] != 0;
         slot = (slot + 1) & (kSlots - 1)) {
        const auto& member = m_object.MemberBegin()[m_slots[slot] - 1];
        if (member.name.GetStringLength() == length && std::memcmp(member.name.GetString(), key, length) == 0)
            return member.value;
    }
    return JsonValueReader::nullValue();
}

bool JsonMemberIndex::hasMember(const char* key) const
{
    // Only a missing member answers the shared null; a JSON null member is a value of its own.
    return key != nullptr && m_object.IsObject() && &getSubValue(key) != &JsonValueReader::nullValue();
}

float JsonMemberIndex::getFloatValue(const char* key, float defaultValue) const
{
    return jsonValueReaderToFloat(getSubValue(key), defaultValue);
}

int JsonMemberIndex::getIntValue(const char* key, int defaultValue) const
{
    int out = 0;
    return jsonValueReaderToInt(getSubValue(key), out) ? out : defaultValue;
}

bool JsonMemberIndex::getBoolValue(const char* key, bool defaultValue) const
{
    return jsonValueReaderToBool(getSubValue(key), defaultValue);
}

const char* JsonMemberIndex::getStringValue(const char* key, const char* defaultValue) const
{
    return jsonValueReaderToString(getSubValue(key), defaultValue);
}

JsonValueReader* JsonValueReader::sharedJsonValueReader()
{
    if (s_sharedJsonValueReader == nullptr) {
        s_sharedJsonValueReader = new JsonValueReader();
    }
    return s_sharedJsonValueReader;
}

void JsonValueReader::purgeJsonValueReader()
{
    delete s_sharedJsonValueReader;
    s_sharedJsonValueReader = nullptr;
}

const rapidjson::Value& JsonValueReader::nullValue()
{
    static const rapidjson::Value s_null;
    return s_null;
}

bool JsonValueReader::nestsDeeperThan(const char* text, size_t size, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

bool JsonValueReader::valueExists(const rapidjson::Value& value) const
{
    return !value.IsNull();
}

bool JsonValueReader::hasMember(const rapidjson::Value& value, const char* key) const
{
    return key != nullptr && value.IsObject() && value.FindMember(key) != value.MemberEnd();
}

const rapidjson::Value& JsonValueReader::getSubValue(const rapidjson::Value& value, const char* key) const
{
    if (key == nullptr || !value.IsObject()) {
        return nullValue();
    }
    // The first member of that key in member order (keys compare by length and bytes).
    const auto it = value.FindMember(key);
    return it != value.MemberEnd() ? it->value : nullValue();
}

float JsonValueReader::getFloatValue(const rapidjson::Value& value, const char* key, float defaultValue) const
{
    return jsonValueReaderToFloat(getSubValue(value, key), defaultValue);
}

int JsonValueReader::getIntValue(const rapidjson::Value& value, const char* key, int defaultValue) const
{
    int out = 0;
    return jsonValueReaderToInt(getSubValue(value, key), out) ? out : defaultValue;
}

bool JsonValueReader::getBoolValue(const rapidjson::Value& value, const char* key, bool defaultValue) const
{
    return jsonValueReaderToBool(getSubValue(value, key), defaultValue);
}

const char* JsonValueReader::getStringValue(const rapidjson::Value& value, const char* key,
                                            const char* defaultValue) const
{
    return jsonValueReaderToString(getSubValue(value, key), defaultValue);
}

int JsonValueReader::getArrayCount(const rapidjson::Value& value, const char* key, int defaultValue) const
{
    const rapidjson::Value& member = getSubValue(value, key);
    if (!member.IsArray() || member.Size() > static_cast<rapidjson::SizeType>(std::numeric_limits<int>::max())) {
        return defaultValue;
    }
    return static_cast<int>(member.Size());
}

bool JsonValueReader::hasElement(const rapidjson::Value& value, int index) const
{
    return value.IsArray() && index >= 0 && static_cast<rapidjson::SizeType>(index) < value.Size();
}

const rapidjson::Value& JsonValueReader::getElement(const rapidjson::Value& value, int index) const
{
    return hasElement(value, index) ? value[static_cast<rapidjson::SizeType>(index)] : nullValue();
}

const rapidjson::Value& JsonValueReader::getValueFromArray(const rapidjson::Value& value, const char* arrayKey,
                                                           int index) const
{
    return getElement(getSubValue(value, arrayKey), index);
}

const rapidjson::Value& JsonValueReader::getObjectFromArray(const rapidjson::Value& value, const char* arrayKey,
                                                            int index) const
{
    return getValueFromArray(value, arrayKey, index);
}

int JsonValueReader::getIntValueFromArray(const rapidjson::Value& value, const char* arrayKey, int index,
                                          int defaultValue) const
{
    int out = 0;
    return jsonValueReaderToInt(getValueFromArray(value, arrayKey, index), out) ? out : defaultValue;
}

float JsonValueReader::getFloatValueFromArray(const rapidjson::Value& value, const char* arrayKey, int index,
                                              float defaultValue) const
{
    return jsonValueReaderToFloat(getValueFromArray(value, arrayKey, index), defaultValue);
}

bool JsonValueReader::getBoolValueFromArray(const rapidjson::Value& value, const char* arrayKey, int index,
                                            bool defaultValue) const
{
    return jsonValueReaderToBool(getValueFromArray(value, arrayKey, index), defaultValue);
}

const char* JsonValueReader::getStringValueFromArray(const rapidjson::Value& value, const char* arrayKey,
                                                     int index, const char* defaultValue) const
{
    return jsonValueReaderToString(getValueFromArray(value, arrayKey, index), defaultValue);
}

const char* JsonValueReader::getStringValueFromDictionary(CCDictionary* dictionary, const char* key) const
{
    if (dictionary == nullptr || key == nullptr) {
        return nullptr;
    }
    auto* text = dynamic_cast<CCString*>(dictionary->objectForKey(key));
    return text != nullptr ? text->getCString() : nullptr;
}

int JsonValueReader::getIntValueFromDictionary(CCDictionary* dictionary, const char* key) const
{
    if (dictionary == nullptr || key == nullptr) {
        return 0;
    }
    auto* text = dynamic_cast<CCString*>(dictionary->objectForKey(key));
    return text != nullptr ? text->intValue() : 0;
}

CCDictionary* JsonValueReader::getSubDictionary(CCDictionary* dictionary, const char* key) const
{
    if (dictionary == nullptr || key == nullptr) {
        return nullptr;
    }
    return dynamic_cast<CCDictionary*>(dictionary->objectForKey(key));
}

}  // namespace engine::extension
