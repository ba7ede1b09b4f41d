#pragma once
// Records or objects by int or text key with the types named at the declaration
// (`GenericDictionary<int, ExplainMst*>`, `GenericDictionary<int, GenericArray<X*>*>` for
// records grouped under an id): the engine dictionary, values read back as V.

#include "Classes/data/TypedDictionary.h"

template <class K, class V>
class GenericDictionary : public TypedDictionary<K, V, GenericDictionary<K, V>> {
};
