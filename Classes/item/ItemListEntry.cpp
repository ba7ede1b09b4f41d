#include "Classes/item/ItemListEntry.h"

ItemListEntry* ItemListEntry::create(int itemId)
{
    ItemListEntry* entry = new ItemListEntry(itemId);
    entry->autorelease();
    return entry;
}
