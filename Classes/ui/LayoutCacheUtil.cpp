#include "Classes/ui/LayoutCacheUtil.h"

#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/SpriteFunctions.h"

std::string LayoutCacheUtil::makeBatchNodeKey(const std::string& imageName, int layerIndex, int zOrder)
{
    std::string key = "LayoutCacheUtil:" + imageName + ":" + std::to_string(layerIndex) + ":" + std::to_string(zOrder);
    if (DisplayResolutionManager::shared()->isHD())
        key += ":HD";
    return key;
}

engine::CCSpriteBatchNode* LayoutCacheUtil::getBatchNode(const std::string& imageName, int layerIndex, int zOrder,
                                                         unsigned int capacity)
{
    return getOrCreateBatchNode(imageName, makeBatchNodeKey(imageName, layerIndex, zOrder), layerIndex, zOrder,
                                capacity);
}
