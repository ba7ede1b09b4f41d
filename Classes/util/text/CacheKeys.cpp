#include "Classes/util/text/CacheKeys.h"

#include "Classes/util/text/ConvertHelpers.h"

std::string getLvIconCacheKey(int level)
{
    return "lvIcon:" + intToString(level);
}

std::string getLvNumCacheKey(int level)
{
    return "lvNun:" + intToString(level);
}

std::string getItemBgCacheKey(int a, int b)
{
    return "itemBg:" + intToString(a) + ":" + intToString(b);
}

std::string getFriendIconCacheKey(int id, const std::string& text)
{
    return "friendIcon" + intToString(id) + ":" + text;
}

std::string getFavoriteCacheKey(int n, const std::string& first, const std::string& second)
{
    return "favorite" + intToString(n) + ":" + first + ":" + second;
}
