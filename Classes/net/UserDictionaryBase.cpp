#include "Classes/net/UserDictionaryBase.h"

bool UserDictionaryBase::isFlagOn(int id)
{
    const int index = getEntryIndex(id);
    return index >= 0 && flags.isFlagOn(static_cast<unsigned int>(index));
}

bool UserDictionaryBase::setFlag(int id)
{
    const int index = getEntryIndex(id);
    if (index < 0) return false;
    return flags.setFlag(static_cast<unsigned int>(index), true);
}
