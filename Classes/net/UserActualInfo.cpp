#include "Classes/net/UserActualInfo.h"

UserActualInfo* UserActualInfo::shared()
{
    static UserActualInfo* info = new UserActualInfo();
    return info;
}
