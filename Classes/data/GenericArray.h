#pragma once
// A list of records or objects with its element type named at the declaration
// (`GenericArray<UserMailInfo*>`): the engine array, elements read back as T.

#include "Classes/data/TypedArray.h"

template <class T>
class GenericArray : public TypedArray<T, GenericArray<T>> {
public:
    using TypedArray<T, GenericArray<T>>::TypedArray;
};
