#include "Classes/data/mst/MstSubText.h"

std::string mstSubText(const std::string& key)
{
    // The text store is not part of this build yet: every key is a key without a text.
    return key;
}

std::string mstTextKey(const char* prefix, int id)
{
    return std::string(prefix) + std::to_string(id);
}
