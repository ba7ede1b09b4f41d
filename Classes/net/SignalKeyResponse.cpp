#include "Classes/net/SignalKeyResponse.h"

#include "Classes/net/EnvelopeTags.h"
#include "Classes/net/UserInfo.h"

#include <cstring>

bool SignalKeyResponse::readParam(int, int, const char* key, const char* value, bool)
{
    if (std::strcmp(key, EnvelopeTags::kTextField) == 0 && value[0] != '\0')
        UserInfo::shared()->setSignalKey(value);
    return true;
}
