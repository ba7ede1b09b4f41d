#include "Classes/map/field/EncountFieldIndexList.h"

EncountFieldIndexList::EncountFieldIndexList() : m_entries(engine::CCArray::create())
{
    m_entries->retain();
}

EncountFieldIndexList* EncountFieldIndexList::shared()
{
    static EncountFieldIndexList* list = new EncountFieldIndexList();
    return list;
}

EncountFieldIndex* EncountFieldIndexList::at(int index) const
{
    if (index < 0 || static_cast<unsigned>(index) >= m_entries->count()) return nullptr;
    return static_cast<EncountFieldIndex*>(m_entries->objectAtIndex(static_cast<unsigned>(index)));
}

void EncountFieldIndexList::add(int encountFieldId)
{
    EncountFieldIndex* entry = new EncountFieldIndex(encountFieldId);
    m_entries->addObject(entry);
    entry->release();
}
