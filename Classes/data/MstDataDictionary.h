#pragma once
// The container half of a master table kept by id (int) or by text key (std::string); a value
// may itself be an MstDataArray of the records that share a group id. Same shape as
// GenericDictionary.

#include "Classes/data/TypedDictionary.h"

template <class K, class V>
class MstDataDictionary : public TypedDictionary<K, V, MstDataDictionary<K, V>> {
};
