#include "Classes/ui/LayoutCacheUtil.h"

#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/UICacheTable.h"

#include "engine/sprite_nodes/CCSpriteBatchNode.h"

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

engine::CCSpriteBatchNode* LayoutCacheUtil::getBatchNodeWithKey(const std::string& key, const std::string& imageName,
                                                                int layerIndex, int zOrder, unsigned int capacity)
{
    return getOrCreateBatchNode(imageName, key, layerIndex, zOrder, capacity);
}

engine::CCSpriteBatchNode* LayoutCacheUtil::getBatchNodeWithLoader(const std::string& imageName, CriFileLoader* loader,
                                                                   int layerIndex, int zOrder, unsigned int capacity)
{
    const std::string key = makeBatchNodeKey(imageName, layerIndex, zOrder);
    // Another loader reads the texture itself; the node is then cached and attached as usual.
    if (loader && loader != static_cast<CriFileLoader*>(CriUtilFileLoader::shared()) &&
        !UICacheTable::shared()->getBatchNode(key)) {
        engine::CCTexture2D* texture = loader->loadTexture(imageName);
        if (!texture)
            return nullptr;
        UICacheTable::shared()->setBatchNode(
            key, engine::CCSpriteBatchNode::createWithTexture(
                     texture, capacity ? capacity : engine::CCSpriteBatchNode::kDefaultCapacity));
    }
    return getBatchNodeWithKey(key, imageName, layerIndex, zOrder, capacity);
}
