#pragma once
// The switch flags of one switch group as the server sends them: a text of hexadecimal digits.
// Switch index i of the group lives in digit i / 4 (counted from the start of the text), bit
// 3 - (i mod 4) of that digit's value, so the first switch of a digit is its most significant
// bit ("8" = only the first switch on). A digit beyond the end of the text is off.

#include "engine/CCObject.h"

#include <string>

class BitDataBase : public engine::CCObject {
public:
    BitDataBase() = default;
    ~BitDataBase() override = default;

    // A new holder with an empty text, autoreleased.
    static BitDataBase* create();

    virtual const std::string& getBits();
    virtual void setBits(const std::string& text);

    // The flag of switch `index`; off beyond the end of the text and for a digit that is not
    // hexadecimal.
    bool isFlagOn(unsigned int index) const;
    // Sets or clears the flag, rewriting its digit in lowercase and first extending the text
    // with "0" digits when the digit lies beyond its end; true when the flag changed. A digit
    // that is not hexadecimal reads as 0 and is rewritten.
    bool setFlag(unsigned int index, bool on);

private:
    std::string bits;
};
