#pragma once
// The container half of a master table kept as a list: the records of one master file in file
// or answer order. Same shape as GenericArray.

#include "Classes/data/TypedArray.h"

template <class T>
class MstDataArray : public TypedArray<T, MstDataArray<T>> {
public:
    using TypedArray<T, MstDataArray<T>>::TypedArray;
};
