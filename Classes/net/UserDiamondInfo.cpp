#include "Classes/net/UserDiamondInfo.h"

#include <cstdlib>
#include <cstring>

UserDiamondInfo* UserDiamondInfo::shared()
{
    static UserDiamondInfo* info = new UserDiamondInfo();
    return info;
}

void UserDiamondInfo::clear()
{
    setStoneCount1(0);
    setStoneCount2(0);
}

bool UserDiamondInfoResponse::readParam(int recordIndex, int fieldIndex, const char* key, const char* value, bool last)
{
    (void)recordIndex;
    (void)fieldIndex;
    (void)last;
    if (std::strcmp(key, "T7sah9rc") == 0) {
        UserDiamondInfo::shared()->setStoneCount1(std::atoi(value));
    } else if (std::strcmp(key, "cb3WmiD0") == 0) {
        UserDiamondInfo::shared()->setStoneCount2(std::atoi(value));
    }
    return true;
}
