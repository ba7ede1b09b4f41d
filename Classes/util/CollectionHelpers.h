#pragma once
// Searches, counts and small edits over the engine's retaining arrays and dictionaries that
// the typed record lists share. The record-specific parts (which value is a record's kind, its
// owner, whether a unit can act) come in as small function objects, so one walk serves every
// list. Null containers read as empty. Main thread only.

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"

// Null or without elements.
bool isEmptyOrNull(engine::CCArray* array);
bool isEmptyOrNull(engine::CCDictionary* dictionary);
bool hasMoreThanOne(engine::CCArray* array);
// More than 98 elements: the lists hold at most 98.
bool isOverCapacity(engine::CCArray* array);

// The int of the CCInteger at the index; 0 outside the list or for another class.
int intAt(engine::CCArray* array, int index);
// The element at the index; null outside the list.
engine::CCObject* objectAtOrNull(engine::CCArray* array, int index);
// The index of the object; the absent index (all bits set) for a null or absent object.
unsigned int indexOfObjectOrNone(engine::CCArray* array, engine::CCObject* object);
// Puts `replacement` where `old` is and releases `old`; nothing when `old` is absent.
void replaceObject(engine::CCArray* array, engine::CCObject* old, engine::CCObject* replacement);

// Removes every element for which `matches` holds (adjacent matches included).
template <class Predicate>
void removeWhere(engine::CCArray* array, Predicate matches)
{
    if (array == nullptr) return;
    for (unsigned int i = array->count(); i-- > 0;)
        if (matches(array->objectAtIndex(i))) array->removeObjectAtIndex(i);
}

// Clears `array`, then appends the dictionary's objects in its order, keeping the objects of
// kind 2 at the end: any other kind goes in before the trailing run of kind-2 objects.
template <class KindOf>
void rebuildKindTwoLast(engine::CCDictionary* dictionary, engine::CCArray* array, KindOf kindOf)
{
    if (array == nullptr) return;
    array->removeAllObjects();
    if (dictionary == nullptr) return;
    unsigned int kindTwoRun = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(dictionary, element)
    {
        engine::CCObject* object = element->getObject();
        if (kindOf(object) == 2) {
            array->addObject(object);
            ++kindTwoRun;
        } else {
            array->insertObject(object, array->count() - kindTwoRun);
        }
    }
}

// The number of units before `unit` that can act; when `unit` cannot act or is not in the
// list, the number of all units that can act.
template <class CanAct>
int findActingUnitIndex(engine::CCArray* units, engine::CCObject* unit, CanAct canAct)
{
    if (units == nullptr) return 0;
    int before = 0;
    int all = 0;
    bool found = false;
    for (engine::CCObject* object : *units) {
        if (object == unit && canAct(object)) {
            found = true;
            before = all;
        }
        if (canAct(object)) ++all;
    }
    return found ? before : all;
}
