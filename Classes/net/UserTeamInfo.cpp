#include "Classes/net/UserTeamInfo.h"

UserTeamInfo* UserTeamInfo::shared()
{
    static UserTeamInfo* info = new UserTeamInfo();
    return info;
}
