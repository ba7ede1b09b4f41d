#include "extensions/GUI/CCScrollView/CCSorting.h"

namespace engine::extension {

CCArrayForObjectSorting* CCArrayForObjectSorting::create()
{
    CCArrayForObjectSorting* array = new CCArrayForObjectSorting();
    array->init();
    array->autorelease();
    return array;
}

CCSortableObject* CCArrayForObjectSorting::sortableAt(unsigned int position) const
{
    return dynamic_cast<CCSortableObject*>(objectAtIndex(position));
}

unsigned int CCArrayForObjectSorting::indexOfSortedObject(CCSortableObject* object)
{
    if (!object)
        return kCCInvalidIndex;
    const unsigned int id = object->getObjectID();
    unsigned int position = 0;
    unsigned int prev = 0;
    for (unsigned int i = 0; i < count(); ++i) {
        CCSortableObject* element = sortableAt(i);
        if (!element)
            break;
        const unsigned int elementID = element->getObjectID();
        if (elementID == id || (prev <= id && id < elementID))
            break;
        prev = elementID;
        ++position;
    }
    return position;
}

void CCArrayForObjectSorting::insertSortedObject(CCSortableObject* object)
{
    CCObject* obj = dynamic_cast<CCObject*>(object);
    if (!obj)
        return;
    insertObject(obj, indexOfSortedObject(object));
}

void CCArrayForObjectSorting::removeSortedObject(CCSortableObject* object)
{
    if (count() == 0)
        return;
    const unsigned int position = indexOfSortedObject(object);
    if (position == kCCInvalidIndex || position >= count())
        return;
    CCSortableObject* found = sortableAt(position);
    if (found && found->getObjectID() == object->getObjectID())
        removeObjectAtIndex(position);
}

CCSortableObject* CCArrayForObjectSorting::objectWithObjectID(unsigned int objectID)
{
    if (count() == 0)
        return nullptr;
    CCSortedObject key;
    key.setObjectID(objectID);
    const unsigned int position = indexOfSortedObject(&key);
    if (position >= count())
        return nullptr;
    CCSortableObject* found = sortableAt(position);
    return found && found->getObjectID() == objectID ? found : nullptr;
}

void CCArrayForObjectSorting::setObjectIdOfSortedObject(unsigned int objectID, CCSortableObject* object)
{
    const unsigned int position = indexOfSortedObject(object);
    if (position == kCCInvalidIndex || position >= count())
        return;
    CCObject* held = objectAtIndex(position);
    held->retain();
    CCSortableObject* found = sortableAt(position);
    if (found && found->getObjectID() == object->getObjectID()) {
        removeObjectAtIndex(position);
        found->setObjectID(objectID);
        insertSortedObject(found);
    }
    held->release();
}

} // namespace engine::extension
