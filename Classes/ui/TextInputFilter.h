#pragma once
// The text filters of the input fields: invisible variation selectors become "?", and typed
// text is cut down to a character class and a maximum number of characters.
//
// Character classes: 0 everything but the always-dropped ranges; 1 letters, digits, kana,
// ideographs and the full-width letters and digits, no space or punctuation; 2 ASCII digits;
// 3 ASCII letters and digits; 4 and 6 almost everything, less a few ASCII signs each; 5 what
// class 0 keeps less ASCII punctuation and the space (ASCII control characters pass).

#include <string>

// Replaces U+FDFE, U+FDFF and U+FE00 to U+FE0F (their UTF-8 forms) by "?", in place.
void removeVariationSelectors(std::string& text);
// The same on a copy.
std::string replaceUnsupportedChars(const std::string& text);

// The accepted characters of the UTF-8 text, at most `maxLength` of them (a character counts
// one whatever its length). A leading byte-order mark and an incomplete sequence at the end
// are dropped.
std::string filterInputText(const std::string& text, int maxLength, int characterClass);
inline std::string filterText(const std::string& text, int maxLength, int characterClass)
{
    return filterInputText(text, maxLength, characterClass);
}
