#pragma once
// Pattern tests on texts.

#include <string>

// Whether the regular expression matches somewhere in the text, letters compared without case;
// a malformed pattern matches nothing.
bool matchesPattern(const std::string& text, const std::string& pattern);
