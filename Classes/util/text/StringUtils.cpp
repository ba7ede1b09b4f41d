#include "Classes/util/text/StringUtils.h"

#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/KeyValuePair.h"
#include "Classes/util/text/TextSplit.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>

std::string truncateChars(const std::string& text, int count)
{
    if (text.empty()) return std::string();
    const std::size_t size = text.size();
    std::size_t at = 0;
    int taken = 0;
    do {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        std::size_t length = 3;
        if (c >= 1 && c <= 127) {
            length = 1;
        } else if (c >= 0xC2 && c <= 0xDF && at + 1 < size) {
            const unsigned char next = static_cast<unsigned char>(text[at + 1]);
            if (next >= 0x80 && next <= 0xBF) length = 2;
        }
        at += length;
        ++taken;
    } while (taken < count && at < size);
    return text.substr(0, std::min(at, size));
}

std::string join(const std::vector<std::string>& list, const std::string& separator)
{
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i != 0) out += separator;
        out += list[i];
    }
    return out;
}

std::string replaceFirst(const char* text, const std::string& from, const std::string& to)
{
    std::string out = text != nullptr ? text : "";
    const std::string::size_type at = out.find(from);
    if (at != std::string::npos) out.replace(at, from.size(), to);
    return out;
}

std::string toLowerCase(const char* text)
{
    std::string out = text != nullptr ? text : "";
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string removeExtension(const char* path)
{
    std::string out = path != nullptr ? path : "";
    const std::string::size_type dot = out.rfind('.');
    if (dot != std::string::npos) out.erase(dot);
    return out;
}

std::string makeDirPath(const std::string& base, const std::string& name)
{
    return base + "/" + name + "/";
}

std::string fullPathOf(const std::string& directory, const std::string& name)
{
    return engine::CCFileUtils::sharedFileUtils()->fullPathForFilename((directory + name).c_str());
}

std::string& appendQueryParam(std::string& url, const std::string& key, const std::string& value)
{
    url += url.find('?') == std::string::npos ? "?" : "&";
    url += key;
    url += "=";
    url += value;
    return url;
}

int csvIntAt(int position, const std::string& list)
{
    if (list.empty() || position < 1) return 0;
    const std::vector<std::string> fields = tokenize(list, ",");
    if (static_cast<std::size_t>(position) > fields.size()) return 0;
    return StrToInt(fields[static_cast<std::size_t>(position) - 1]);
}

bool csvFlagAt(int position, const std::string& list)
{
    return csvIntAt(position, list) != 0;
}

int csvCount(const std::string& list)
{
    if (list.empty()) return 1;
    return static_cast<int>(tokenize(list, ",").size());
}

int atFieldCount(const std::string& text)
{
    return static_cast<int>(tokenize(text, "@").size());
}

std::string oneHotList(int n)
{
    std::string out;
    for (int position = 1; position <= 8; ++position) {
        if (position != 1) out.push_back(',');
        out.push_back(position == n ? '1' : '0');
    }
    return out;
}

double toDouble(const std::string& text)
{
    double value = 0;
    std::stringstream stream;
    stream << text;
    if (!(stream >> value)) value = 0;
    return value;
}

std::string toBase64Digits(std::uint64_t n)
{
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (n == 0) return "0";
    std::string out;
    for (; n != 0; n /= 64) out.push_back(kDigits[n % 64]);
    std::reverse(out.begin(), out.end());
    return out;
}

const char* pointToText(float x, float y)
{
    static char buffer[256];
    std::snprintf(buffer, sizeof buffer, "(% .3f, % .3f)", static_cast<double>(x), static_cast<double>(y));
    return buffer;
}

bool readShortString(std::istream& stream, std::string& out)
{
    unsigned char prefix[2];
    if (!stream.read(reinterpret_cast<char*>(prefix), 2)) return false;
    const std::size_t length = static_cast<std::size_t>(prefix[0]) | (static_cast<std::size_t>(prefix[1]) << 8);
    if (length == 0) {
        out.clear();
        return true;
    }
    std::string bytes(length, '\0');
    if (!stream.read(&bytes[0], static_cast<std::streamsize>(length))) return false;
    out = std::move(bytes);
    return true;
}

std::unique_ptr<std::string> readBigEndianString(ByteReadBuffer& buffer)
{
    if (buffer.data == nullptr || buffer.position > buffer.size || buffer.size - buffer.position < 2) return nullptr;
    const unsigned char* p = buffer.data + buffer.position;
    const std::uint32_t length = (static_cast<std::uint32_t>(p[0]) << 8) | p[1];
    // The length is a signed 16-bit number: 0x8000 and above would be negative.
    if (length >= 0x8000 || buffer.size - buffer.position - 2 < length) return nullptr;
    auto text = std::make_unique<std::string>(reinterpret_cast<const char*>(p + 2), length);
    buffer.position += 2 + length;
    return text;
}

std::string mapKeyForValue(const std::map<std::string, std::string>& map, const std::string& value)
{
    for (const auto& entry : map)
        if (entry.second == value) return entry.first;
    return std::string();
}

std::string pairValueForKey(engine::CCArray* pairs, const std::string& key)
{
    if (pairs == nullptr) return std::string();
    for (unsigned int i = 0; i < pairs->count(); ++i) {
        const KeyValuePair* pair = dynamic_cast<const KeyValuePair*>(pairs->objectAtIndex(i));
        if (pair != nullptr && pair->getKey() == key) return pair->getValue();
    }
    return std::string();
}

int stringMapInt(const std::string& key, const std::map<std::string, std::string>& map)
{
    auto it = map.find(key);
    return StrToInt(it == map.end() ? std::string("0") : it->second);
}

bool containsSampleWord(const std::string& text)
{
    static const char* const kWords[] = {"hoge", "fuga", "\xE3\x81\xBB\xE3\x81\x92"};
    for (const char* word : kWords)
        if (text.find(word) != std::string::npos) return true;
    return false;
}

int ccStringToInt(const engine::CCString* text)
{
    return text == nullptr ? 0 : std::atoi(text->getCString());
}

float ccStringToFloat(const engine::CCString* text)
{
    if (text == nullptr || text->length() == 0) return 0.0f;
    return static_cast<float>(std::atof(text->getCString()));
}

bool ccStringToBool(const engine::CCString* text)
{
    return ccStringToInt(text) != 0;
}

engine::CCString* dictString(engine::CCDictionary* dict, const char* key)
{
    if (dict == nullptr || key == nullptr) return nullptr;
    return dynamic_cast<engine::CCString*>(dict->objectForKey(key));
}

double dictDouble(engine::CCDictionary* dict, const char* key)
{
    const engine::CCString* text = dictString(dict, key);
    return text == nullptr ? 0.0 : std::atof(text->getCString());
}

engine::CCString* emptyCCString()
{
    return engine::CCString::create("");
}
