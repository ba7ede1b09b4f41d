#pragma once
// The master texts that records show (names, descriptions, conditions) are not stored in the
// records: they are looked up by key in the text store's master-text table, and a key without
// a text shows as the key itself. Every record of this folder asks through this one function.

#include <string>

// The master text of the key; the key itself when there is none.
std::string mstSubText(const std::string& key);

// prefix + decimal id ("MST_RULE_DESC_" and 12 give "MST_RULE_DESC_12").
std::string mstTextKey(const char* prefix, int id);
