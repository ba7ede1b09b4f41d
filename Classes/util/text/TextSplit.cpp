#include "Classes/util/text/TextSplit.h"

#include "Classes/util/text/ConvertHelpers.h"
#include "engine/CCDictionary.h"

#include <cstring>

namespace {

// A 256-entry membership table of the delimiter bytes.
struct TextSplitDelimiters {
    explicit TextSplitDelimiters(const char* delimiters)
    {
        if (delimiters == nullptr) return;
        for (const char* p = delimiters; *p != '\0'; ++p) member[static_cast<unsigned char>(*p)] = true;
        count = std::strlen(delimiters);
        first = delimiters[0];
    }
    bool has(char c) const { return member[static_cast<unsigned char>(c)]; }
    // The first delimiter at or after `from`, or `end`.
    const char* find(const char* from, const char* end) const
    {
        if (count == 1) {
            const void* hit = std::memchr(from, first, static_cast<std::size_t>(end - from));
            return hit != nullptr ? static_cast<const char*>(hit) : end;
        }
        if (count == 0) return end;
        while (from < end && !has(*from)) ++from;
        return from;
    }
    // How many delimiter bytes lie in [from, end): a bound on the number of pieces, so that a
    // result vector is sized once instead of growing (and moving every piece) step by step.
    std::size_t hits(const char* from, const char* end) const
    {
        std::size_t n = 0;
        for (const char* hit = find(from, end); hit != end; hit = find(hit + 1, end)) ++n;
        return n;
    }
    bool member[256] = {};
    std::size_t count = 0;
    char first = '\0';
};

// Calls `piece(begin, end)` for every piece between hits; after a hit the next piece starts
// `step` bytes later (never past the end). The rest after the last hit is always a piece.
template <class PieceFn>
void textSplitWalk(const std::string& text, const char* delimiters, std::size_t step, PieceFn&& piece)
{
    const TextSplitDelimiters delims(delimiters);
    const char* start = text.data();
    const char* const end = text.data() + text.size();
    if (delims.count != 0) {
        for (const char* hit = delims.find(start, end); hit != end; hit = delims.find(start, end)) {
            piece(start, hit);
            start = static_cast<std::size_t>(end - hit) < step ? end : hit + step;
        }
    }
    piece(start, end);
}

}  // namespace

std::vector<std::string> tokenize(const std::string& text, const char* delimiters)
{
    std::vector<std::string> pieces;
    if (text.empty() || text == " ") return pieces;
    const TextSplitDelimiters delims(delimiters);
    const char* p = text.data();
    // strtok works on the C string: the text ends at its first zero byte.
    const void* zero = std::memchr(p, '\0', text.size());
    const char* const end = zero != nullptr ? static_cast<const char*>(zero) : p + text.size();
    pieces.reserve(delims.hits(p, end) + 1);
    while (p < end) {
        while (p < end && delims.has(*p)) ++p;
        if (p == end) break;
        const char* stop = delims.find(p, end);
        pieces.emplace_back(p, static_cast<std::size_t>(stop - p));
        p = stop;
    }
    return pieces;
}

void splitInts(const std::string& text, const char* delimiters, std::vector<int>& out)
{
    out.clear();
    const std::size_t step = delimiters != nullptr ? std::strlen(delimiters) : 0;
    textSplitWalk(text, delimiters, step,
                  [&out](const char* b, const char* e) { out.push_back(StrToInt(std::string(b, e))); });
}

void splitToIntVector(const std::string& text, const char* delimiters, std::vector<int>& out)
{
    out.clear();
    textSplitWalk(text, delimiters, 1,
                  [&out](const char* b, const char* e) { out.push_back(StrToInt(std::string(b, e))); });
}

void splitToVector(const std::string& text, const char* delimiter, std::vector<std::string>& out)
{
    out.clear();
    const std::size_t step = delimiter != nullptr ? std::strlen(delimiter) : 0;
    out.reserve(TextSplitDelimiters(delimiter).hits(text.data(), text.data() + text.size()) + 1);
    textSplitWalk(text, delimiter, step,
                  [&out](const char* b, const char* e) { out.emplace_back(b, static_cast<std::size_t>(e - b)); });
}

namespace {

// The length of the UTF-8 sequence that the lead byte starts; 0 for a byte that starts none.
std::size_t textSplitSequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xF8 && lead <= 0xFB) return 5;
    if (lead == 0xFC || lead == 0xFD) return 6;
    return 0;
}

bool textSplitIsCombiningMark(const unsigned char* s, std::size_t length)
{
    if (length == 2) {
        const unsigned cp = ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
        return cp >= 0x300 && cp <= 0x36F;
    }
    if (length == 3) {
        const unsigned cp = ((s[0] & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
        return (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F) ||
               cp == 0x3099 || cp == 0x309A;
    }
    return false;
}

}  // namespace

std::vector<std::string> splitUtf8Characters(const std::string& text)
{
    std::vector<std::string> entries;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = textSplitSequenceLength(bytes[at]);
        if (length == 0 || length > text.size() - at) break;
        if (textSplitIsCombiningMark(bytes + at, length)) {
            if (entries.empty() || entries.back() == ">" || entries.back() == "\n" || entries.back() == "\r")
                entries.emplace_back(" ");
            entries.back().append(text, at, length);
        } else {
            entries.emplace_back(text, at, length);
        }
        at += length;
    }
    return entries;
}

engine::CCObject* getObjectByBaseName(engine::CCDictionary* dict, const std::string& key)
{
    if (dict == nullptr) return nullptr;
    return dict->objectForKey(key.substr(0, key.find('.')));
}

namespace {

int textSplitHexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool textSplitIsValidUtf8(const std::string& s)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        std::size_t len;
        unsigned cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07u;
        } else {
            return false;
        }
        if (n - i < len) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3Fu);
        }
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

}  // namespace

std::string urlDecode(const char* text)
{
    if (text == nullptr) return std::string();
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != '%') {
            out.push_back(*p);
            continue;
        }
        const int high = p[1] != '\0' ? textSplitHexDigit(p[1]) : -1;
        const int low = high >= 0 && p[2] != '\0' ? textSplitHexDigit(p[2]) : -1;
        if (low < 0) return std::string();
        out.push_back(static_cast<char>(high * 16 + low));
        p += 2;
    }
    return textSplitIsValidUtf8(out) ? out : std::string();
}

bool endsWith(const char* text, const char* suffix)
{
    const std::size_t n = text != nullptr ? std::strlen(text) : 0;
    const std::size_t m = suffix != nullptr ? std::strlen(suffix) : 0;
    return m <= n && (m == 0 || std::memcmp(text + n - m, suffix, m) == 0);
}

std::string& joinIntList(const std::vector<int>& values, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i != 0) out.push_back(',');
        out += intToString(values[i]);
    }
    return out;
}

std::string appendConcat(std::string& text, const std::string& first, const std::string& second)
{
    text += first;
    text += second;
    return text;
}
