// Per-slot value texts and flag entry lists from server data. Input: one byte (the slot count,
// as a signed byte), then the text. The values always come out at the slot count (none for a
// count below 1), and every non-zero value is one the text spells out.

#include "fuzz/FuzzSupport.h"

#include "Classes/util/ScreenDataHelpers.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    for (int value : values)
        if (value != 0 && text.find(std::to_string(value)) == std::string::npos) {
            std::fprintf(stderr, "indexed values: %d is not in the text\n", value);
            std::abort();
        }
    for (int flags : {0, 1, 0x80, 0x100, 0x1FF, count}) hasPositiveEntryForFlags(text, flags);
    return 0;
}
