#include "Classes/data/mst/UserLevelMst.h"

const char* const UserLevelMst::kFieldKeys[UserLevelMst::kFieldCount] = {
    "7wV3QZ80", "B6H34Mea", "B6kyCQ9M", "Sp8s3BoH", "Xek7S1An", "c09QSjKU", "Q7Lwvb9q", "f14WH76D", "ay2D7mA0",
    "z1ehN4mk", "ceL1tE3J", "V1ye9G7x", "19ykfMgL", "9fwYE75W", "Z8hkNpR1", "3GFW75z9", "K3oJ2jwP"};

int UserLevelMst::getLevelValue(int number) const
{
    return number >= 1 && number <= 14 ? fields[number + 2] : 0;
}

void UserLevelMst::setLevelValue(int number, int value)
{
    if (number >= 1 && number <= 14) fields[number + 2] = value;
}

void UserLevelMst::setField(int index, int value)
{
    if (index >= 0 && index < kFieldCount) fields[index] = value;
}
