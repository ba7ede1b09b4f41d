#include "engine/platform/PlatformPlist.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCFloat.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/FileBytes.h"

#include <tinyxml2.h>

namespace engine::platform {

namespace {

void markIncomplete(bool* pComplete)
{
    if (pComplete != nullptr) {
        *pComplete = false;
    }
}

plist_t newInteger(int64_t value)
{
    // The library stores integers as 64-bit patterns and writes them back signed.
    return plist_new_uint(static_cast<uint64_t>(value));
}

std::string shortestRealText(double value)
{
    char buf[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        if (std::strtod(buf, nullptr) == value) {
            break;
        }
    }
    return buf;
}

} // namespace

plist_t plistFromObject(CCObject* pObject, bool* pComplete)
{
    if (pObject == nullptr) {
        return nullptr;
    }
    if (CCString* pStr = dynamic_cast<CCString*>(pObject)) {
        return plist_new_string(pStr->getCString());
    }
    if (CCDictionary* pDict = dynamic_cast<CCDictionary*>(pObject)) {
        return plistFromDictionary(pDict, pComplete);
    }
    if (CCArray* pArray = dynamic_cast<CCArray*>(pObject)) {
        return plistFromArray(pArray, pComplete);
    }
    if (CCInteger* pInt = dynamic_cast<CCInteger*>(pObject)) {
        return newInteger(pInt->getValue());
    }
    if (CCBool* pBool = dynamic_cast<CCBool*>(pObject)) {
        return plist_new_bool(pBool->getValue() ? 1 : 0);
    }
    if (CCFloat* pFloat = dynamic_cast<CCFloat*>(pObject)) {
        return plist_new_real(static_cast<double>(pFloat->getValue()));
    }
    if (CCDouble* pDouble = dynamic_cast<CCDouble*>(pObject)) {
        return plist_new_real(pDouble->getValue());
    }
    markIncomplete(pComplete);
    return nullptr;
}

plist_t plistFromDictionary(CCDictionary* pDict, bool* pComplete)
{
    if (pDict == nullptr) {
        return nullptr;
    }
    plist_t dict = plist_new_dict();
    bool intKeys = pDict->m_eDictType == CCDictionary::kCCDictInt;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pDict, pElement) {
        plist_t value = plistFromObject(pElement->getObject(), pComplete);
        if (value == nullptr) {
            continue;
        }
        // Integer keys are distinct numbers; their decimal texts keep them distinct.
        std::string key = intKeys ? std::to_string(pElement->getIntKey()) : pElement->getStrKey();
        plist_dict_set_item(dict, key.c_str(), value);
    }
    return dict;
}

plist_t plistFromArray(CCArray* pArray, bool* pComplete)
{
    if (pArray == nullptr) {
        return nullptr;
    }
    plist_t array = plist_new_array();
    for (CCObject* pItem : *pArray) {
        if (pItem == nullptr) {
            break;
        }
        plist_t value = plistFromObject(pItem, pComplete);
        if (value != nullptr) {
            plist_array_append_item(array, value);
        }
    }
    return array;
}

std::string numberTextFromPlist(plist_t node)
{
    switch (node != nullptr ? plist_get_node_type(node) : PLIST_NONE) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return b ? "1" : "0";
    }
    case PLIST_UINT: {
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        return std::to_string(static_cast<int64_t>(u));
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return shortestRealText(d);
    }
    default:
        return std::string();
    }
}

CCObject* objectFromPlist(plist_t node)
{
    switch (node != nullptr ? plist_get_node_type(node) : PLIST_NONE) {
    case PLIST_DICT:
        return dictionaryFromPlist(node);
    case PLIST_ARRAY:
        return arrayFromPlist(node);
    case PLIST_STRING: {
        char* pText = nullptr;
        plist_get_string_val(node, &pText);
        CCString* pStr = new CCString(pText != nullptr ? pText : "");
        std::free(pText);
        return pStr;
    }
    case PLIST_BOOLEAN:
    case PLIST_UINT:
    case PLIST_REAL:
        return new CCString(numberTextFromPlist(node));
    default:
        return nullptr;
    }
}

CCDictionary* dictionaryFromPlist(plist_t node)
{
    if (node == nullptr || plist_get_node_type(node) != PLIST_DICT) {
        return nullptr;
    }
    CCDictionary* pDict = new CCDictionary();
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(node, &it);
    for (;;) {
        char* pKey = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, it, &pKey, &value);
        if (value == nullptr) {
            std::free(pKey);
            break;
        }
        CCObject* pObject = objectFromPlist(value);
        if (pObject != nullptr) {
            pDict->setObjectForKey(pObject, pKey != nullptr ? pKey : "");
            pObject->release();
        }
        std::free(pKey);
    }
    std::free(it);
    return pDict;
}

CCArray* arrayFromPlist(plist_t node)
{
    if (node == nullptr || plist_get_node_type(node) != PLIST_ARRAY) {
        return nullptr;
    }
    CCArray* pArray = new CCArray(1);
    uint32_t n = plist_array_get_size(node);
    for (uint32_t i = 0; i < n; ++i) {
        CCObject* pObject = objectFromPlist(plist_array_get_item(node, i));
        if (pObject != nullptr) {
            pArray->addObject(pObject);
            pObject->release();
        }
    }
    return pArray;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string trimmedText(const tinyxml2::XMLElement* element)
{
    const char* raw = element->GetText();
    std::string text = raw != nullptr ? raw : "";
    std::string::size_type begin = 0;
    std::string::size_type end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

bool isIntegerText(const std::string& text)
{
    std::string::size_type i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (text.compare(i, 2, "0x") == 0 || text.compare(i, 2, "0X") == 0) {
        i += 2;
        if (i == text.size()) {
            return false;
        }
        return text.find_first_not_of("0123456789abcdefABCDEF", i) == std::string::npos;
    }
    return i < text.size() && text.find_first_not_of("0123456789", i) == std::string::npos;
}

bool isRealText(const std::string& text)
{
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// The XML reader of the library is lenient: a dictionary key without a value, an integer
// with trailing junk or an unknown element still give a result, often an empty or partial
// container. A file like that is malformed, and its reader must be told so; this checks the
// structure the format defines before the library converts it.
bool isValidXmlValue(const tinyxml2::XMLElement* element)
{
    const std::string name = element->Name();
    if (name == "dict") {
        bool expectKey = true;
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            if (expectKey) {
                if (std::strcmp(child->Name(), "key") != 0 || child->FirstChildElement() != nullptr) {
                    return false;
                }
            } else if (!isValidXmlValue(child)) {
                return false;
            }
            expectKey = !expectKey;
        }
        return expectKey;
    }
    if (name == "array") {
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            if (!isValidXmlValue(child)) {
                return false;
            }
        }
        return true;
    }
    if (element->FirstChildElement() != nullptr) {
        return false;
    }
    if (name == "string" || name == "date") {
        return true;
    }
    if (name == "true" || name == "false") {
        return trimmedText(element).empty();
    }
    if (name == "integer") {
        return isIntegerText(trimmedText(element));
    }
    if (name == "real") {
        return isRealText(trimmedText(element));
    }
    if (name == "data") {
        const std::string text = element->GetText() != nullptr ? element->GetText() : "";
        return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/= \t\r\n") ==
               std::string::npos;
    }
    return false;
}

bool isValidXmlPlist(const char* bytes, size_t length)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes, length) != tinyxml2::XML_SUCCESS) {
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (root == nullptr || std::strcmp(root->Name(), "plist") != 0) {
        return false;
    }
    const tinyxml2::XMLElement* value = root->FirstChildElement();
    return value != nullptr && value->NextSiblingElement() == nullptr && isValidXmlValue(value);
}

// A binary list names each object once and refers to it by index, so a few hundred bytes of
// arrays that all refer to the next level's array expand into millions of nodes. The library
// expands every reference, and its string getters stop the process on a string holding
// U+0000. This walks the object table (without expanding it) before the library sees the
// file, to refuse such lists with their reason, and refuses damage of every other kind the
// walk meets (offsets and references out of range, cycles) before the library trips on it.
class PlatformPlistBinaryCheck {
public:
    enum class Verdict { Fine, Damaged, TooDeep, TooLarge, HoldsNul };

    PlatformPlistBinaryCheck(const unsigned char* data, size_t length) : m_data(data), m_length(length) {}

    Verdict run()
    {
        if (m_length < 8 + 32) {
            return Verdict::Damaged;
        }
        const unsigned char* trailer = m_data + m_length - 32;
        m_offsetSize = trailer[6];
        m_refSize = trailer[7];
        const uint64_t count = readUnsigned(trailer + 8, 8);
        const uint64_t top = readUnsigned(trailer + 16, 8);
        m_offsetTable = readUnsigned(trailer + 24, 8);
        if (m_offsetSize == 0 || m_offsetSize > 8 || m_refSize == 0 || m_refSize > 8 || count == 0 ||
            top >= count || m_offsetTable >= m_length - 32 ||
            count > (m_length - 32 - m_offsetTable) / m_offsetSize) {
            return Verdict::Damaged;
        }
        m_state.assign(count, Unvisited);
        m_nodes.assign(count, 0);
        m_bytes.assign(count, 0);
        const Verdict verdict = visit(top, 0);
        if (verdict != Verdict::Fine) {
            return verdict;
        }
        return m_nodes[top] > kMaxNodes || m_bytes[top] > kMaxBytes ? Verdict::TooLarge : Verdict::Fine;
    }

    // What a list may expand to: far more than any sprite sheet, particle list or table of
    // the game holds, far less than a process can afford to build.
    static constexpr uint64_t kMaxNodes = uint64_t(1) << 20;
    static constexpr uint64_t kMaxBytes = uint64_t(64) << 20;
    static constexpr int kMaxDepth = 512;

private:
    enum State : unsigned char { Unvisited, InProgress, Done };

    static uint64_t readUnsigned(const unsigned char* p, size_t size)
    {
        uint64_t v = 0;
        for (size_t i = 0; i < size; ++i) {
            v = (v << 8) | p[i];
        }
        return v;
    }

    static uint64_t saturatingAdd(uint64_t a, uint64_t b)
    {
        return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
    }

    bool has(uint64_t at, uint64_t size) const { return at <= m_length && size <= m_length - at; }

    // The length that follows a marker with 0xF in its low half: an integer object.
    bool countAt(uint64_t& at, unsigned marker, uint64_t& count) const
    {
        count = marker & 0x0F;
        if (count != 0x0F) {
            return true;
        }
        if (!has(at, 1) || (m_data[at] & 0xF0) != 0x10) {
            return false;
        }
        const uint64_t size = uint64_t(1) << (m_data[at] & 0x0F);
        if (size > 8 || !has(at + 1, size)) {
            return false;
        }
        count = readUnsigned(m_data + at + 1, size);
        at += 1 + size;
        return true;
    }

    Verdict visit(uint64_t index, int depth)
    {
        if (m_state[index] == Done) {
            return Verdict::Fine;
        }
        if (m_state[index] == InProgress) {
            return Verdict::Damaged; // a cycle, which the library refuses
        }
        if (depth > kMaxDepth) {
            return Verdict::TooDeep;
        }
        m_state[index] = InProgress;
        uint64_t at = readUnsigned(m_data + m_offsetTable + index * m_offsetSize, m_offsetSize);
        if (at < 8 || at >= m_offsetTable) {
            return Verdict::Damaged;
        }
        const unsigned marker = m_data[at++];
        uint64_t nodes = 1;
        uint64_t bytes = 0;
        uint64_t count = 0;
        switch (marker >> 4) {
        case 0x4: // data
        case 0x5: // ASCII string
        case 0x6: // UTF-16 string
            if (!countAt(at, marker, count)) {
                return Verdict::Damaged;
            }
            bytes = (marker >> 4) == 0x6 ? (count > m_length ? m_length + 1 : count * 2) : count;
            if (!has(at, bytes)) {
                return Verdict::Damaged;
            }
            if ((marker >> 4) == 0x5 && std::memchr(m_data + at, 0, bytes) != nullptr) {
                return Verdict::HoldsNul;
            }
            if ((marker >> 4) == 0x6) {
                for (uint64_t i = 0; i < count; ++i) {
                    if (m_data[at + 2 * i] == 0 && m_data[at + 2 * i + 1] == 0) {
                        return Verdict::HoldsNul;
                    }
                }
            }
            break;
        case 0xA: // array
        case 0xC: // set
        case 0xD: { // dictionary: the keys' references, then the values'
            if (!countAt(at, marker, count)) {
                return Verdict::Damaged;
            }
            const uint64_t refs = (marker >> 4) == 0xD ? (count > m_length ? m_length + 1 : count * 2) : count;
            if (refs > m_length || !has(at, refs * m_refSize)) {
                return Verdict::Damaged;
            }
            for (uint64_t i = 0; i < refs; ++i) {
                const uint64_t child = readUnsigned(m_data + at + i * m_refSize, m_refSize);
                if (child >= m_state.size()) {
                    return Verdict::Damaged;
                }
                const Verdict verdict = visit(child, depth + 1);
                if (verdict != Verdict::Fine) {
                    return verdict;
                }
                nodes = saturatingAdd(nodes, m_nodes[child]);
                bytes = saturatingAdd(bytes, m_bytes[child]);
                if (nodes > kMaxNodes || bytes > kMaxBytes) {
                    return Verdict::TooLarge;
                }
            }
            break;
        }
        default:
            break; // numbers, booleans, dates and uids stand for themselves
        }
        m_nodes[index] = nodes;
        m_bytes[index] = bytes;
        m_state[index] = Done;
        return Verdict::Fine;
    }

    const unsigned char* m_data;
    uint64_t m_length;
    unsigned m_offsetSize = 0;
    unsigned m_refSize = 0;
    uint64_t m_offsetTable = 0;
    std::vector<unsigned char> m_state;
    std::vector<uint64_t> m_nodes;
    std::vector<uint64_t> m_bytes;
};

} // namespace

plist_t readPlistFile(const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (readFileBytes(path, bytes) != ReadStatus::Ok) {
        logMessage("property list %s cannot be read", path.c_str());
        return nullptr;
    }
    return readPlistData(bytes.data(), bytes.size(), path);
}

plist_t readPlistData(const unsigned char* bytes, size_t size, const std::string& path)
{
    if (bytes == nullptr || size == 0 || size > std::numeric_limits<uint32_t>::max()) {
        logMessage("property list %s is %s", path.c_str(), size == 0 ? "empty" : "too large");
        return nullptr;
    }
    const char* data = reinterpret_cast<const char*>(bytes);
    const auto length = static_cast<uint32_t>(size);
    if (plist_is_binary(data, length)) {
        using Check = PlatformPlistBinaryCheck;
        switch (Check(bytes, size).run()) {
        case Check::Verdict::TooLarge:
            logMessage("binary property list %s expands past %llu nodes or %llu MiB; refused", path.c_str(),
                       static_cast<unsigned long long>(Check::kMaxNodes),
                       static_cast<unsigned long long>(Check::kMaxBytes >> 20));
            return nullptr;
        case Check::Verdict::TooDeep:
            logMessage("binary property list %s nests deeper than %d levels; refused", path.c_str(), Check::kMaxDepth);
            return nullptr;
        case Check::Verdict::HoldsNul:
            logMessage("binary property list %s holds a string or key with U+0000; refused", path.c_str());
            return nullptr;
        case Check::Verdict::Damaged:
            logMessage("binary property list %s is damaged", path.c_str());
            return nullptr;
        case Check::Verdict::Fine:
            break;
        }
    } else if (!isValidXmlPlist(data, length)) {
        logMessage("property list %s is not a well-formed XML property list", path.c_str());
        return nullptr;
    }
    plist_t root = nullptr;
    plist_from_memory(data, length, &root);
    if (root == nullptr) {
        logMessage("property list %s is damaged", path.c_str());
    }
    return root;
}

bool writePlistFileAtomically(plist_t node, const std::string& path)
{
    if (node == nullptr || path.empty()) {
        return false;
    }
    char* pXml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &pXml, &length);
    if (pXml == nullptr) {
        return false;
    }

    bool ok = writeFileAtomically(path, pXml, length);
    plist_to_xml_free(pXml);
    return ok;
}

bool writeDictionaryToFile(CCDictionary* pDict, const std::string& path)
{
    bool complete = true;
    plist_t root = plistFromDictionary(pDict, &complete);
    bool ok = root != nullptr && complete && writePlistFileAtomically(root, path);
    if (root != nullptr) {
        plist_free(root);
    }
    return ok;
}

} // namespace engine::platform
