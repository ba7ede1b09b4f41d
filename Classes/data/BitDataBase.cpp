#include "Classes/data/BitDataBase.h"

#include "Classes/util/text/ConvertHelpers.h"

#include <climits>

BitDataBase* BitDataBase::create()
{
    BitDataBase* holder = new BitDataBase();
    holder->autorelease();
    return holder;
}

const std::string& BitDataBase::getBits()
{
    return bits;
}

void BitDataBase::setBits(const std::string& text)
{
    bits = text;
}

bool BitDataBase::isFlagOn(unsigned int index) const
{
    return index <= INT_MAX && isHexFlagSet(bits, static_cast<int>(index));
}

bool BitDataBase::setFlag(unsigned int index, bool on)
{
    if (index > INT_MAX) return false;
    return on ? setHexFlag(bits, static_cast<int>(index)) : clearHexFlag(bits, static_cast<int>(index));
}
