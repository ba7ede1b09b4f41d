#include "Classes/item/ItemList.h"

ItemList* ItemList::create()
{
    ItemList* list = new ItemList();
    list->autorelease();
    return list;
}

ItemList::ItemList()
    : m_entries(GenericArray<ItemListEntry*>::create()), m_shown(GenericArray<ItemListEntry*>::create())
{
    m_entries->retain();
    m_shown->retain();
}

ItemList::~ItemList()
{
    m_shown->release();
    m_entries->release();
}

void ItemList::addEntry(ItemListEntry* entry)
{
    if (entry != nullptr)
        m_entries->addObject(entry);
}

void ItemList::rebuild()
{
    m_shown->removeAllObjects();
    for (unsigned int i = 0; i < m_entries->count(); ++i) {
        ItemListEntry* entry = m_entries->objectAtIndex(i);
        if (!entry->isHidden())
            m_shown->addObject(entry);
    }
}
