#pragma once
// Keys under which screens keep their nodes in the user-interface cache.

#include <string>

std::string getLvIconCacheKey(int level);       // "lvIcon:<n>"
std::string getLvNumCacheKey(int level);        // "lvNun:<n>"
std::string getItemBgCacheKey(int a, int b);    // "itemBg:<a>:<b>"
std::string getFriendIconCacheKey(int id, const std::string& text);  // "friendIcon<id>:<text>"
std::string getFavoriteCacheKey(int n, const std::string& first, const std::string& second);  // "favorite<n>:<first>:<second>"
