#pragma once
// An integer field of a master-data row or an answer record.

#include <picojson.h>

#include <string>

// The field's text form (getJsonMapString) read as a decimal int the way a stream reads one:
// leading blanks skipped, digits up to the first other character, so "12.000000" gives 12;
// 0 when the key is missing or the text does not begin with a number. The first argument is
// not used.
int getJsonMapInt(const void* unused, const std::string& key, const picojson::object& json);
