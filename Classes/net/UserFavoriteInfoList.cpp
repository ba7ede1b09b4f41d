#include "Classes/net/UserFavoriteInfoList.h"

UserFavoriteInfoList* UserFavoriteInfoList::shared()
{
    static UserFavoriteInfoList* list = new UserFavoriteInfoList();
    return list;
}
