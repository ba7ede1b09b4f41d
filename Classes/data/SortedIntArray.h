#pragma once
// A set of integers kept in ascending order without duplicates (boxed in engine integers, so
// that the engine's containers can hold it as it is).

#include "Classes/data/GenericArray.h"
#include "engine/CCInteger.h"
#include "engine/CCObject.h"

class SortedIntArray : public engine::CCObject {
public:
    SortedIntArray();
    explicit SortedIntArray(unsigned int capacity);
    ~SortedIntArray() override;

    // A new empty set, autoreleased.
    static SortedIntArray* create();

    // The position of the value; -1 when absent.
    int indexOf(int value) const;
    // The position of an equal element, or where the value would be inserted.
    int insertionIndex(int value) const;
    // Inserts the value when absent; true when added.
    bool addUnique(int value);
    // Removes the value when present; true when removed.
    bool remove(int value);
    int count() const;
    // index < count(); no check.
    int valueAt(int index) const;

private:
    // The binary search: the position of an equal element (found) or the final lower bound.
    int search(int value, bool& found) const;

    GenericArray<engine::CCInteger*>* values = nullptr;
};
