#include "Classes/util/debug/UserDebugInfo.h"

UserDebugInfo* UserDebugInfo::shared()
{
    static UserDebugInfo* record = new UserDebugInfo();
    return record;
}
