// The stored item-list tab text: any text loads; what loads has no record of type 0 and writes
// a text that reads back to itself.

#include "fuzz/FuzzSupport.h"

#include "Classes/data/ItemListTabDataList.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    ItemListTabDataList* list = ItemListTabDataList::shared();
    ItemListTabDataList::loadFromText(list, std::string(reinterpret_cast<const char*>(data), size));
    for (unsigned int i = 0; i < list->count(); ++i)
        if (list->objectAtIndex(i)->getType() == 0)
            std::abort();
    const std::string text = ItemListTabDataList::toText(list);
    ItemListTabDataList::loadFromText(list, text);
    if (ItemListTabDataList::toText(list) != text)
        std::abort();
    ItemListTabDataList::purgeShared();
    return 0;
}
