#include "Classes/net/BodyResponse.h"

#include "Classes/net/EnvelopeTags.h"

#include <cstring>

bool BodyResponse::readParam(int, int, const char* key, const char* value, bool)
{
    if (std::strcmp(key, EnvelopeTags::kTextField) == 0)
        m_text = value;
    return true;
}
