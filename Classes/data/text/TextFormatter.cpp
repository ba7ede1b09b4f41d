#include "Classes/data/text/TextFormatter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Widths and precisions beyond the output limit cannot change the visible result, and larger
// ones would only make the C formatter count padding it never writes.
int textFormatterClamp(long long value, std::size_t limit)
{
    const long long cap = static_cast<long long>(limit) + 1;
    return static_cast<int>(std::min(value, cap));
}

// Reads a run of digits as a number (saturating); advances `pos`.
long long textFormatterDigits(const std::string& text, std::size_t& pos)
{
    long long value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (value < 100000000) value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return value;
}

// Appends one honoured conversion, formatted by the C library with a type that we chose.
void textFormatterAppend(std::string& out, const std::string& spec, const TextArg& arg, char conversion,
                         std::size_t limit)
{
    std::vector<char> buffer(limit + 1);
    int written = 0;
    switch (conversion) {
    case 'd':
    case 'i': {
        const std::string c = spec + "lld";
        written = std::snprintf(buffer.data(), buffer.size(), c.c_str(), arg.asSigned());
        break;
    }
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
        const std::string c = spec + "ll" + conversion;
        written = std::snprintf(buffer.data(), buffer.size(), c.c_str(), arg.asUnsigned());
        break;
    }
    case 'c': {
        const std::string c = spec + "c";
        written = std::snprintf(buffer.data(), buffer.size(), c.c_str(), static_cast<int>(arg.asSigned()));
        break;
    }
    case 's': {
        const std::string c = spec + "s";
        written = std::snprintf(buffer.data(), buffer.size(), c.c_str(), arg.asText().c_str());
        break;
    }
    default: {
        const std::string c = spec + conversion;
        written = std::snprintf(buffer.data(), buffer.size(), c.c_str(), arg.asReal());
        break;
    }
    }
    if (written <= 0) return;
    // %c of 0 writes a zero byte; it counts like any other.
    out.append(buffer.data(), std::min(static_cast<std::size_t>(written), limit));
}

bool textFormatterMatches(char conversion, const TextArg& arg)
{
    switch (conversion) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
    case 'c':
        return arg.isInteger();
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        return arg.kind() == TextArg::Kind::Real;
    case 's':
        return arg.kind() == TextArg::Kind::Text;
    default:
        return false;
    }
}

}  // namespace

std::string TextFormatter::format(const std::string& format, const std::vector<TextArg>& args, std::size_t limit)
{
    std::string out;
    std::size_t next = 0;  // the next argument
    std::size_t pos = 0;
    while (pos < format.size() && out.size() < limit) {
        const std::size_t percent = format.find('%', pos);
        if (percent == std::string::npos) {
            out.append(format, pos, std::string::npos);
            break;
        }
        out.append(format, pos, percent - pos);
        if (out.size() >= limit) break;
        std::size_t p = percent + 1;
        if (p < format.size() && format[p] == '%') {
            out += '%';
            pos = p + 1;
            continue;
        }
        std::string spec = "%";
        while (p < format.size() && std::strchr("-+ #0", format[p]) != nullptr) spec += format[p++];
        bool usable = true;
        // Width.
        if (p < format.size() && format[p] == '*') {
            ++p;
            if (next < args.size() && args[next].isInteger()) {
                // A negative width means left-justified; clamped before it is negated.
                const long long width = std::max(args[next].asSigned(), -static_cast<long long>(limit) - 1);
                if (width < 0) spec += '-';
                spec += std::to_string(textFormatterClamp(width < 0 ? -width : width, limit));
            } else {
                usable = false;
            }
            ++next;
        } else if (p < format.size() && format[p] >= '0' && format[p] <= '9') {
            const long long width = textFormatterDigits(format, p);
            if (p < format.size() && format[p] == '$') usable = false;  // positional arguments
            spec += std::to_string(textFormatterClamp(width, limit));
        }
        // Precision.
        if (p < format.size() && format[p] == '.') {
            ++p;
            if (p < format.size() && format[p] == '*') {
                ++p;
                if (next < args.size() && args[next].isInteger()) {
                    const long long precision = args[next].asSigned();
                    // A negative precision counts as none.
                    if (precision >= 0) spec += "." + std::to_string(textFormatterClamp(precision, limit));
                } else {
                    usable = false;
                }
                ++next;
            } else {
                spec += "." + std::to_string(textFormatterClamp(textFormatterDigits(format, p), limit));
            }
        }
        // Length modifiers: read past them.
        while (p < format.size() && std::strchr("hljztLq", format[p]) != nullptr) ++p;
        if (p >= format.size()) {
            // A conversion cut off by the end of the format stays as it is.
            out.append(format, percent, std::string::npos);
            break;
        }
        const char conversion = format[p++];
        const bool known = std::strchr("diuoxXcfFeEgGaAs", conversion) != nullptr;
        const TextArg* arg = nullptr;
        if (known) {
            if (next < args.size()) arg = &args[next];
            ++next;
        }
        if (usable && arg != nullptr && textFormatterMatches(conversion, *arg)) {
            textFormatterAppend(out, spec, *arg, conversion, limit - out.size());
        } else {
            out.append(format, percent, p - percent);
        }
        pos = p;
    }
    if (out.size() > limit) out.resize(limit);
    return out;
}
