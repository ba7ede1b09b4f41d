#include "Classes/mission/UserAllianceDeckInfo.h"

namespace {

UserAllianceDeckInfo*& userAllianceDeckInfoInstance()
{
    static UserAllianceDeckInfo* instance = nullptr;
    return instance;
}

}  // namespace

UserAllianceDeckInfo* UserAllianceDeckInfo::shared()
{
    UserAllianceDeckInfo*& instance = userAllianceDeckInfoInstance();
    if (instance == nullptr) instance = new UserAllianceDeckInfo();
    return instance;
}

bool UserAllianceDeckInfo::hasInstance()
{
    return userAllianceDeckInfoInstance() != nullptr;
}

void UserAllianceDeckInfo::purgeShared()
{
    delete userAllianceDeckInfoInstance();
    userAllianceDeckInfoInstance() = nullptr;
}
