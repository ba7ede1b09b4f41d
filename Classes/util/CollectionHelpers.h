#pragma once
// Searches, counts and small edits over the engine's retaining arrays and dictionaries that
// the typed record lists share. The record-specific parts (which value is a record's kind, its
// owner, whether a unit can act) come in as small function objects, so one walk serves every
// list. Null containers read as empty. Main thread only.

#include "Classes/util/ScreenDataHelpers.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// ---------------------------------------------------------------------------------------------
// Lookups and list maintenance by record accessor. `T` is the record class the list holds; an
// element of another class is skipped. The accessors (a record's id, its second value, its
// group, order, name, kind, flag, owner) are passed as callables taking `T*`, so one walk
// serves every typed list. Walks go from index 0 upwards.

// The first element of class T for which `matches` holds, or null.
template <class T, class Predicate>
T* findFirstWhere(engine::CCArray* array, Predicate matches)
{
    if (array == nullptr) return nullptr;
    for (engine::CCObject* object : *array) {
        T* record = dynamic_cast<T*>(object);
        if (record != nullptr && matches(record)) return record;
    }
    return nullptr;
}

// The first record whose id (its first accessor) equals `id`, or null.
template <class T, class IdOf>
T* findObjectById(engine::CCArray* array, int id, IdOf idOf)
{
    return findFirstWhere<T>(array, [&](T* record) { return idOf(record) == id; });
}

// The same search for node classes that carry their own id accessor.
template <class T, class IdOf>
T* findByAccessor(engine::CCArray* array, int key, IdOf idOf)
{
    return findObjectById<T>(array, key, idOf);
}

template <class T, class SecondOf>
T* findBySecondAccessor(engine::CCArray* array, int key, SecondOf secondOf)
{
    return findFirstWhere<T>(array, [&](T* record) { return secondOf(record) == key; });
}

template <class T, class FirstOf, class SecondOf>
T* findByKeyPair(engine::CCArray* array, int a, int b, FirstOf firstOf, SecondOf secondOf)
{
    return findFirstWhere<T>(array, [&](T* record) { return firstOf(record) == a && secondOf(record) == b; });
}

// The first record with first <= key <= second.
template <class T, class FirstOf, class SecondOf>
T* findByRange(engine::CCArray* array, int key, FirstOf firstOf, SecondOf secondOf)
{
    return findFirstWhere<T>(array, [&](T* record) { return firstOf(record) <= key && key <= secondOf(record); });
}

// The largest second value; 0 for an empty list, so negative values never win.
template <class T, class SecondOf>
int maxSecondAccessor(engine::CCArray* array, SecondOf secondOf)
{
    int best = 0;
    findFirstWhere<T>(array, [&](T* record) {
        best = std::max(best, secondOf(record));
        return false;
    });
    return best;
}

// A new autoreleased array of the records of group `key`, by order value ascending (records
// of equal order may come in any order).
template <class T, class GroupOf, class OrderOf>
engine::CCArray* filterSortedByOrder(engine::CCArray* array, int key, GroupOf groupOf, OrderOf orderOf)
{
    std::vector<T*> members;
    findFirstWhere<T>(array, [&](T* record) {
        if (groupOf(record) == key) members.push_back(record);
        return false;
    });
    std::sort(members.begin(), members.end(), [&](T* a, T* b) { return orderOf(a) < orderOf(b); });
    engine::CCArray* result = engine::CCArray::createWithCapacity(static_cast<unsigned int>(members.size()));
    for (T* record : members) result->addObject(record);
    return result;
}

// Within group `key`, the value of the record with the smallest order (the first wins a tie);
// 0 when the group is empty.
template <class T, class GroupOf, class OrderOf, class ValueOf>
int valueOfLowestOrder(engine::CCArray* array, int key, GroupOf groupOf, OrderOf orderOf, ValueOf valueOf)
{
    T* best = nullptr;
    findFirstWhere<T>(array, [&](T* record) {
        if (groupOf(record) == key && (best == nullptr || orderOf(record) < orderOf(best))) best = record;
        return false;
    });
    return best ? valueOf(best) : 0;
}

// Within group `key`, the value of the record with the largest order above 0 (the first wins a
// tie); 0 when no record of the group has an order above 0.
template <class T, class GroupOf, class OrderOf, class ValueOf>
int valueOfHighestOrder(engine::CCArray* array, int key, GroupOf groupOf, OrderOf orderOf, ValueOf valueOf)
{
    T* best = nullptr;
    findFirstWhere<T>(array, [&](T* record) {
        if (groupOf(record) == key && orderOf(record) > (best ? orderOf(best) : 0)) best = record;
        return false;
    });
    return best ? valueOf(best) : 0;
}

// The first record of class T in the dictionary (in its order) for which `matches` holds.
template <class T, class Predicate>
T* findInDictionaryWhere(engine::CCDictionary* dictionary, Predicate matches)
{
    if (dictionary == nullptr) return nullptr;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(dictionary, element)
    {
        T* record = dynamic_cast<T*>(element->getObject());
        if (record != nullptr && matches(record)) return record;
    }
    return nullptr;
}

template <class T, class KindOf, class NameOf>
T* findByKindAndName(engine::CCDictionary* dictionary, int kind, const std::string& name, KindOf kindOf,
                     NameOf nameOf)
{
    return findInDictionaryWhere<T>(dictionary,
                                    [&](T* record) { return kindOf(record) == kind && nameOf(record) == name; });
}

// The name of the first record whose id equals `id`; "" when none or no dictionary.
template <class T, class IdOf, class NameOf>
std::string nameOfKey(engine::CCDictionary* dictionary, int id, IdOf idOf, NameOf nameOf)
{
    T* record = findInDictionaryWhere<T>(dictionary, [&](T* candidate) { return idOf(candidate) == id; });
    return record ? std::string(nameOf(record)) : std::string();
}

// The value the record under a text key reports. An absent key (or a record of another class)
// gives 0 rather than reading through a missing object.
template <class T, class ValueOf>
int valueUnderKey(engine::CCDictionary* dictionary, const std::string& key, ValueOf valueOf)
{
    T* record = dictionary ? dynamic_cast<T*>(dictionary->objectForKey(key)) : nullptr;
    return record ? valueOf(record) : 0;
}

template <class T, class ValueOf>
int valueUnderIntText(engine::CCDictionary* dictionary, int key, ValueOf valueOf)
{
    return valueUnderKey<T>(dictionary, std::to_string(key), valueOf);
}

// Walks a map in key order: the first value whose name equals `name`. `nameOf` gives a
// pointer to the value's name, or null for a value without one (skipped).
template <class K, class V, class NameOf>
V* findInMapByName(const std::map<K, V*>& map, const std::string& name, NameOf nameOf)
{
    for (const auto& entry : map) {
        if (entry.second == nullptr) continue;
        const std::string* valueName = nameOf(entry.second);
        if (valueName != nullptr && *valueName == name) return entry.second;
    }
    return nullptr;
}

// Cells of three columns per row, rows and columns counted from 1, stored row after row; each
// cell a list of (key, object) pairs. The first object of the cell whose name equals `name`;
// null outside the table.
template <class K, class V, class NameOf>
V* findInGridCell(const std::vector<std::vector<std::pair<K, V*>>>& cells, int row, int column,
                  const std::string& name, NameOf nameOf)
{
    if (row < 1 || column < 1 || column > 3) return nullptr;
    const std::size_t index = static_cast<std::size_t>(row - 1) * 3 + static_cast<std::size_t>(column - 1);
    if (index >= cells.size()) return nullptr;
    for (const auto& entry : cells[index])
        if (entry.second != nullptr && nameOf(entry.second) == name) return entry.second;
    return nullptr;
}

template <class T, class FlagOf>
T* firstUnflagged(engine::CCArray* array, FlagOf flagOf)
{
    return findFirstWhere<T>(array, [&](T* record) { return !flagOf(record); });
}

template <class T, class FlagOf>
bool hasFlaggedElement(engine::CCArray* array, FlagOf flagOf)
{
    return findFirstWhere<T>(array, [&](T* record) { return bool(flagOf(record)); }) != nullptr;
}

template <class T, class NameOf>
void removeByName(engine::CCArray* array, const std::string& name, NameOf nameOf)
{
    removeWhere(array, [&](engine::CCObject* object) {
        T* record = dynamic_cast<T*>(object);
        return record != nullptr && nameOf(record) == name;
    });
}

template <class T, class NameOf, class KindOf>
void removeByNameAndKind(engine::CCArray* array, const std::string& name, int kind, NameOf nameOf, KindOf kindOf)
{
    removeWhere(array, [&](engine::CCObject* object) {
        T* record = dynamic_cast<T*>(object);
        return record != nullptr && nameOf(record) == name && kindOf(record) == kind;
    });
}

template <class T, class OwnerOf>
void removeByOwner(engine::CCArray* array, const void* owner, OwnerOf ownerOf)
{
    removeWhere(array, [&](engine::CCObject* object) {
        T* record = dynamic_cast<T*>(object);
        return record != nullptr && static_cast<const void*>(ownerOf(record)) == owner;
    });
}

// Over a dictionary of CCString values: the int key of the first value equal to `text`, -1
// when none or no dictionary; and whether there is one.
int findDictKeyOfText(engine::CCDictionary* dictionary, const std::string& text);
bool dictHasText(engine::CCDictionary* dictionary, const std::string& text);

// The element at count - 1; null for an empty or null list.
engine::CCObject* lastObject(engine::CCArray* array);

// Autoreleases the object, then appends it (the array retains it).
void addToHolderArray(engine::CCArray* array, engine::CCObject* object);
// Autoreleases the object and stores it under the text key the object reports.
template <class KeyOf>
void storeUnderOwnKey(engine::CCDictionary* dictionary, engine::CCObject* object, KeyOf keyOf)
{
    if (dictionary == nullptr || object == nullptr) return;
    object->autorelease();
    dictionary->setObjectForKey(object, keyOf(object));
}

// Inserts the object where findSortedInsertIndex puts it.
void insertSorted(engine::CCArray* array, engine::CCObject* object, SortedInsertCompare compare, bool flag);

// Resets the object with `reset`, then removes it from the list.
template <class Reset>
void resetAndRemove(engine::CCArray* array, engine::CCObject* object, Reset reset)
{
    if (array == nullptr || object == nullptr) return;
    reset(object);
    array->removeObject(object, true);
}

// For every record of the list, removes all objects of its own inner list.
template <class T, class InnerOf>
void clearInnerLists(engine::CCArray* array, InnerOf innerOf)
{
    findFirstWhere<T>(array, [&](T* record) {
        if (engine::CCArray* inner = innerOf(record)) inner->removeAllObjects();
        return false;
    });
}

// The count of `main` plus the counts of the arrays found in `second`, up to its first gap;
// elements that are not arrays add nothing.
unsigned int totalCount(engine::CCArray* main, engine::CCArray* second);

// A holder of one main list and one second list with a changed flag: the record lists whose
// edits must be saved or sent later. Autoreleased by create().
class ChangeTrackedList : public engine::CCObject {
public:
    static ChangeTrackedList* create();
    ~ChangeTrackedList() override;

    engine::CCArray* getList() const { return m_list; }
    engine::CCArray* getSecondList() const { return m_secondList; }
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

    // Appends to the main list.
    void appendAndMarkDirty(engine::CCObject* object);
    // The array operation on the second list (an index past the end changes nothing).
    void removeAndMarkDirty(engine::CCObject* object);
    void insertAndMarkDirty(engine::CCObject* object, unsigned int index);
    void removeAtAndMarkDirty(unsigned int index);

private:
    ChangeTrackedList();

    engine::CCArray* m_list = nullptr;
    engine::CCArray* m_secondList = nullptr;
    bool m_changed = false;
};

// Bucketed lists: an element goes into (or out of) the array of its own bucket index. A null
// element, an index naming no bucket, or an empty bucket slot changes nothing; the result is
// the bucket used, or null.
template <class BucketOf>
engine::CCArray* bucketAdd(const std::vector<engine::CCArray*>& buckets, engine::CCObject* element,
                           BucketOf bucketOf)
{
    if (element == nullptr) return nullptr;
    const int index = bucketOf(element);
    if (index < 0 || static_cast<std::size_t>(index) >= buckets.size() || buckets[index] == nullptr) return nullptr;
    buckets[index]->addObject(element);
    return buckets[index];
}

template <class BucketOf>
engine::CCArray* bucketInsert(const std::vector<engine::CCArray*>& buckets, engine::CCObject* element,
                              unsigned int at, BucketOf bucketOf)
{
    if (element == nullptr) return nullptr;
    const int index = bucketOf(element);
    if (index < 0 || static_cast<std::size_t>(index) >= buckets.size() || buckets[index] == nullptr) return nullptr;
    buckets[index]->insertObject(element, std::min(at, buckets[index]->count()));
    return buckets[index];
}

template <class BucketOf>
engine::CCArray* bucketRemove(const std::vector<engine::CCArray*>& buckets, engine::CCObject* element,
                              BucketOf bucketOf)
{
    if (element == nullptr) return nullptr;
    const int index = bucketOf(element);
    if (index < 0 || static_cast<std::size_t>(index) >= buckets.size() || buckets[index] == nullptr) return nullptr;
    buckets[index]->removeObject(element, true);
    return buckets[index];
}

// Puts a new CCInteger of `value` at the index of the int list, releasing the one there; an
// index outside the list (negative included) appends.
void setIntAt(engine::CCArray* list, int index, int value);
