#include "Classes/net/SignatureResponse.h"

#include "Classes/net/EnvelopeTags.h"

#include <cstring>

bool SignatureResponse::readParam(int, int, const char* key, const char* value, bool)
{
    if (std::strcmp(key, EnvelopeTags::kTextField) == 0)
        m_text = value;
    return true;
}
