#pragma once
// The container half of a master table kept as a list: the records of one master file in file
// or answer order. Same shape as GenericArray.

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
};
