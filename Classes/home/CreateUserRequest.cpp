#include "Classes/home/CreateUserRequest.h"

void CreateUserRequest::buildParams()
{
    addUserInfo();
    addVersionInfo();
}
