#pragma once
// The container half of a master table kept as a list: the records of one master file in file
// or answer order. Same shape as GenericArray.

#include "Classes/data/GenericArray.h"
#include "Classes/data/TypedArray.h"

template <class T>
class MstDataArray : public TypedArray<T, MstDataArray<T>> {
public:
    using TypedArray<T, MstDataArray<T>>::TypedArray;

    // The first record for which the predicate holds, in array order; null when none does.
    template <class Predicate>
    T findFirst(Predicate predicate) const
    {
        for (unsigned int i = 0; i < this->count(); ++i) {
            T record = this->objectAtIndex(i);
            if (predicate(record)) return record;
        }
        return nullptr;
    }
    // A new autoreleased array of the records for which the predicate holds, in array order;
    // empty, never null, when none does.
    template <class Predicate>
    GenericArray<T>* collect(Predicate predicate) const
    {
        GenericArray<T>* records = GenericArray<T>::create();
        for (unsigned int i = 0; i < this->count(); ++i) {
            T record = this->objectAtIndex(i);
            if (predicate(record)) records->addObject(record);
        }
        return records;
    }
};
