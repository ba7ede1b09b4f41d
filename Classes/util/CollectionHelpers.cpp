#include "Classes/util/CollectionHelpers.h"

#include "Classes/util/ScreenDataHelpers.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/support/ccCArray.h"

bool isEmptyOrNull(engine::CCArray* array)
{
    return array == nullptr || array->count() == 0;
}

bool isEmptyOrNull(engine::CCDictionary* dictionary)
{
    return dictionary == nullptr || dictionary->count() == 0;
}

bool hasMoreThanOne(engine::CCArray* array)
{
    return array != nullptr && array->count() > 1;
}

bool isOverCapacity(engine::CCArray* array)
{
    return array != nullptr && array->count() > 98;
}

int intAt(engine::CCArray* array, int index)
{
    auto* value = dynamic_cast<engine::CCInteger*>(objectAtOrNull(array, index));
    return value ? value->getValue() : 0;
}

engine::CCObject* objectAtOrNull(engine::CCArray* array, int index)
{
    if (array == nullptr || index < 0 || static_cast<unsigned int>(index) >= array->count()) return nullptr;
    return array->objectAtIndex(static_cast<unsigned int>(index));
}

unsigned int indexOfObjectOrNone(engine::CCArray* array, engine::CCObject* object)
{
    if (array == nullptr || object == nullptr) return CC_INVALID_INDEX;
    return array->indexOfObject(object);
}

void replaceObject(engine::CCArray* array, engine::CCObject* old, engine::CCObject* replacement)
{
    const unsigned int index = indexOfObjectOrNone(array, old);
    if (index == CC_INVALID_INDEX || replacement == nullptr) return;
    array->replaceObjectAtIndex(index, replacement, true);
}

int findDictKeyOfText(engine::CCDictionary* dictionary, const std::string& text)
{
    if (dictionary == nullptr) return -1;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(dictionary, element)
    {
        auto* value = dynamic_cast<engine::CCString*>(element->getObject());
        if (value != nullptr && value->m_sString == text) return static_cast<int>(element->getIntKey());
    }
    return -1;
}

bool dictHasText(engine::CCDictionary* dictionary, const std::string& text)
{
    return findInDictionaryWhere<engine::CCString>(
               dictionary, [&](engine::CCString* value) { return value->m_sString == text; }) != nullptr;
}

engine::CCObject* lastObject(engine::CCArray* array)
{
    return array ? array->lastObject() : nullptr;
}

void addToHolderArray(engine::CCArray* array, engine::CCObject* object)
{
    if (array == nullptr || object == nullptr) return;
    object->autorelease();
    array->addObject(object);
}

unsigned int totalCount(engine::CCArray* main, engine::CCArray* second)
{
    unsigned int total = main ? main->count() : 0;
    if (second == nullptr) return total;
    for (engine::CCObject* object : *second) {
        if (object == nullptr) break;
        if (auto* inner = dynamic_cast<engine::CCArray*>(object)) total += inner->count();
    }
    return total;
}

ChangeTrackedList::ChangeTrackedList()
    : m_list(new engine::CCArray()), m_secondList(new engine::CCArray())
{
}

ChangeTrackedList::~ChangeTrackedList()
{
    m_list->release();
    m_secondList->release();
}

ChangeTrackedList* ChangeTrackedList::create()
{
    auto* list = new ChangeTrackedList();
    list->autorelease();
    return list;
}

void ChangeTrackedList::appendAndMarkDirty(engine::CCObject* object)
{
    if (object == nullptr) return;
    m_list->addObject(object);
    m_changed = true;
}

void ChangeTrackedList::removeAndMarkDirty(engine::CCObject* object)
{
    if (object != nullptr) m_secondList->removeObject(object, true);
    m_changed = true;
}

void ChangeTrackedList::insertAndMarkDirty(engine::CCObject* object, unsigned int index)
{
    if (object != nullptr) m_secondList->insertObject(object, std::min(index, m_secondList->count()));
    m_changed = true;
}

void ChangeTrackedList::removeAtAndMarkDirty(unsigned int index)
{
    if (index < m_secondList->count()) m_secondList->removeObjectAtIndex(index, true);
    m_changed = true;
}

void insertSorted(engine::CCArray* array, engine::CCObject* object, SortedInsertCompare compare, bool flag)
{
    if (array == nullptr || object == nullptr) return;
    array->insertObject(object, findSortedInsertIndex(array, object, compare, flag));
}

void setIntAt(engine::CCArray* list, int index, int value)
{
    if (list == nullptr) return;
    engine::CCInteger* boxed = engine::CCInteger::create(value);
    if (index >= 0 && static_cast<unsigned int>(index) < list->count())
        list->replaceObjectAtIndex(static_cast<unsigned int>(index), boxed, true);
    else
        list->addObject(boxed);
}
