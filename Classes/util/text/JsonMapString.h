#pragma once
// A JSON field of a server answer as text (kept apart so that the JSON reader is included only
// where JSON is read).

#include <picojson.h>

#include <string>

// The text form of the value under the key: "true"/"false", numbers as "%f", strings as they
// are, "array", "object", "null"; the empty text when the key is absent. The first argument
// is not used.
std::string getJsonMapString(const void* unused, const std::string& key, const picojson::object& json);

// The text form of one value, by the same rule.
std::string getJsonValueString(const picojson::value& value);
