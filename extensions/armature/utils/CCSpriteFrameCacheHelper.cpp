#include "extensions/armature/utils/CCSpriteFrameCacheHelper.h"

#include "engine/sprite_nodes/CCSpriteFrameCache.h"

namespace engine::extension {

namespace {
CCSpriteFrameCacheHelper* s_sharedSpriteFrameCacheHelper = nullptr;
}

CCSpriteFrameCacheHelper* CCSpriteFrameCacheHelper::sharedSpriteFrameCacheHelper()
{
    if (s_sharedSpriteFrameCacheHelper == nullptr) s_sharedSpriteFrameCacheHelper = new CCSpriteFrameCacheHelper();
    return s_sharedSpriteFrameCacheHelper;
}

void CCSpriteFrameCacheHelper::purge()
{
    delete s_sharedSpriteFrameCacheHelper;
    s_sharedSpriteFrameCacheHelper = nullptr;
}

void CCSpriteFrameCacheHelper::addSpriteFrameFromFile(const char* plistPath, const char* imagePath)
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plistPath, imagePath);
}

}  // namespace engine::extension
