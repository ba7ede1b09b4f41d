#include "Classes/ui/TextInputFilter.h"

namespace {

bool textFilterIsWideClass(int cls)
{
    return cls == 0 || cls == 4 || cls == 5 || cls == 6;
}

bool textFilterAcceptsAscii(unsigned char c, int cls)
{
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    bool accept = textFilterIsWideClass(cls) || ((cls == 1 || cls == 3) && (digit || letter)) || (cls == 2 && digit);
    if (cls >= 1 && cls <= 5 && (c == 35 || c == 39 || c == 42 || c == 44 || c == 60 || c == 62))
        accept = false;
    // Only the printable signs: control characters and DEL keep the base rule.
    if (cls == 5 && ((c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126)))
        accept = false;
    if (cls == 6 && (c == 34 || c == 44 || c == 58 || c == 59 || c == 60 || c == 62))
        accept = false;
    if (c == ' ' && (cls == 1 || cls == 2 || cls == 3 || cls == 5))
        accept = false;
    return accept;
}

bool textFilterAcceptsThreeByte(unsigned char lead, unsigned char b1, unsigned char b2, int cls)
{
    const bool base = textFilterIsWideClass(cls);
    const bool japanese = cls != 2 && cls != 3;
    const unsigned code = ((lead & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
    if (lead == 0xE3) {
        bool accept = base;
        if (b1 >= 0x81 && b1 <= 0x83)
            accept = base || japanese;
        else if (b1 == 0x80)
            accept = base && code <= 0x3002;
        else if (b1 >= 0x84 && b1 <= 0x8F)
            accept = false;
        if (cls >= 1 && cls <= 5 && code >= 0x3094 && code <= 0x3096)
            accept = false;
        return accept;
    }
    if (lead == 0xE2)
        return base && b1 >= 0xBA;
    if (lead >= 0xE4 && lead <= 0xE9)
        return base || japanese;
    if (lead == 0xEF && japanese) {
        if (b1 == 0xBD && ((code >= 0xFF66 && code <= 0xFF7F) || (code >= 0xFF41 && code <= 0xFF5A)))
            return true;
        if (b1 == 0xBC && ((code >= 0xFF21 && code <= 0xFF3A) || (code >= 0xFF10 && code <= 0xFF19)))
            return true;
        if (b1 == 0xBE && code >= 0xFF80 && code <= 0xFF9F)
            return true;
    }
    return base;
}

} // namespace

void removeVariationSelectors(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xEF) {
            const unsigned char b1 = static_cast<unsigned char>(text[i + 1]);
            const unsigned char b2 = static_cast<unsigned char>(text[i + 2]);
            if ((b1 == 0xB7 && (b2 == 0xBE || b2 == 0xBF)) || (b1 == 0xB8 && b2 >= 0x80 && b2 <= 0x8F)) {
                out += '?';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    text.swap(out);
}

std::string replaceUnsupportedChars(const std::string& text)
{
    std::string copy = text;
    removeVariationSelectors(copy);
    return copy;
}

std::string filterInputText(const std::string& text, int maxLength, int characterClass)
{
    std::string s = replaceUnsupportedChars(text);
    std::string out;
    size_t i = 0;
    if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF && static_cast<unsigned char>(s[1]) == 0xBB &&
        static_cast<unsigned char>(s[2]) == 0xBF)
        i = 3;
    int kept = 0;
    while (i < s.size() && kept < maxLength) {
        const unsigned char lead = static_cast<unsigned char>(s[i]);
        size_t length = 1;
        if (lead >= 0xC0 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0)
            length = 4;
        if (i + length > s.size())
            break; // an incomplete sequence at the end
        bool accept;
        if (lead < 0x80)
            accept = textFilterAcceptsAscii(lead, characterClass);
        else if (length == 2)
            accept = textFilterIsWideClass(characterClass);
        else if (length == 3)
            accept = textFilterAcceptsThreeByte(lead, static_cast<unsigned char>(s[i + 1]),
                                                static_cast<unsigned char>(s[i + 2]), characterClass);
        else // four-byte sequences and stray continuation bytes
            accept = textFilterIsWideClass(characterClass) &&
                     !(length == 4 && lead == 0xF0 && static_cast<unsigned char>(s[i + 1]) == 0x9F);
        if (accept) {
            out.append(s, i, length);
            ++kept;
        }
        i += length;
    }
    return out;
}
