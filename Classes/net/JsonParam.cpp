#include "Classes/net/JsonParam.h"

JsonParam::JsonParam(const std::string& key, const std::string& value)
    : key(key), value(value)
{
}

void JsonParam::appendEscaped(std::string& text, const std::string& raw)
{
    static const char kHex[] = "0123456789abcdef";
    for (char ch : raw) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += ch;
        } else if (c < 0x20) {
            text += "\\u00";
            text += kHex[c >> 4];
            text += kHex[c & 15];
        } else {
            text += ch;
        }
    }
}

void JsonParam::write(std::string& text) const
{
    text += '"';
    appendEscaped(text, key);
    text += "\":\"";
    appendEscaped(text, value);
    text += '"';
}
