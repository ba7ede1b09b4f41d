#pragma once
// The master texts that records show (names, descriptions, conditions) are not stored in the
// records: they are looked up in the text store by a key made of a prefix and the record's id,
// and a key without a text shows as the key itself.

#include <string>

// prefix + decimal id ("MST_RULE_DESC_" and 12 give "MST_RULE_DESC_12").
inline std::string mstTextKey(const char* prefix, int id)
{
    return std::string(prefix) + std::to_string(id);
}
