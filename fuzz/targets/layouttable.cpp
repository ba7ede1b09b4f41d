// Layout tables: every line of any text becomes a layout entry; an entry's name is its row's
// seventh field, so it never holds the field separator, and the numbers read are finite or
// the infinities strtof gives.

#include "fuzz/FuzzSupport.h"

#include "Classes/ui/LayoutCache.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string::size_type start = 0;
    while (start <= text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string row = text.substr(start, end - start);
        LayoutControl* control = LayoutControl::createFromRow(row);
        if (control->getName().find(',') != std::string::npos || control->getImageName().find(',') != std::string::npos)
            std::abort();
        if (row.find(',') == std::string::npos && !control->getName().empty())
            std::abort();
        start = end + 1;
    }
    return 0;
}
