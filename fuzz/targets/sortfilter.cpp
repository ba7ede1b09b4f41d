// The stored sort-and-filter text: any text loads; what loads has no record of type 0 and
// writes a text that reads back to itself.

#include "fuzz/FuzzSupport.h"

#include "Classes/data/SortFilterList.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    SortFilterList* list = SortFilterList::shared();
    SortFilterList::loadFromText(list, std::string(reinterpret_cast<const char*>(data), size));
    for (unsigned int i = 0; i < list->count(); ++i)
        if (list->objectAtIndex(i)->getType() == 0) std::abort();
    const std::string text = SortFilterList::toText(list);
    SortFilterList::loadFromText(list, text);
    if (SortFilterList::toText(list) != text) std::abort();
    SortFilterList::purgeShared();
    return 0;
}
