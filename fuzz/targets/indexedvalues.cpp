// Per-slot value texts and flag entry lists from server data. Input: one byte (the slot count,
// as a signed byte), then the text. The values always come out at the slot count (none for a
// count below 1), and every non-zero value is one the text spells out (leading zeros aside:
// "-04" is read as -4).

#include "fuzz/FuzzSupport.h"

#include "Classes/util/ScreenDataHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The text with the leading zeros of every number dropped ("-04" becomes "-4", "00" becomes "0").
std::string indexedValuesWithoutLeadingZeros(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool numberStart = i == 0 || text[i - 1] < '0' || text[i - 1] > '9';
        if (numberStart && text[i] == '0') {
            std::size_t j = i;
            while (j + 1 < text.size() && text[j + 1] == '0') ++j;
            const bool digitFollows = j + 1 < text.size() && text[j + 1] >= '1' && text[j + 1] <= '9';
            out += digitFollows ? "" : "0";
            i = j;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int count = static_cast<signed char>(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<int> values(3, 7);
    parseIndexedValues(text, count, values);
    if (values.size() != static_cast<std::size_t>(count > 0 ? count : 0)) {
        std::fprintf(stderr, "indexed values: %zu values for count %d\n", values.size(), count);
        std::abort();
    }
    const std::string spelled = indexedValuesWithoutLeadingZeros(text);
    for (int value : values)
        if (value != 0 && spelled.find(std::to_string(value)) == std::string::npos) {
            std::fprintf(stderr, "indexed values: %d is not in the text\n", value);
            std::abort();
        }
    for (int flags : {0, 1, 0x80, 0x100, 0x1FF, count}) hasPositiveEntryForFlags(text, flags);
    return 0;
}
