#include "Classes/ui/SpriteFunctions.h"

#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/DelayedShowElement.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/UICacheTable.h"

#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSprite;
using engine::CCSpriteBatchNode;
using engine::CCSpriteFrame;
using engine::CCSpriteFrameCache;
using engine::CCTexture2D;

CCTexture2D* loadUiTexture(const std::string& path)
{
    CCTexture2D* texture = FileManager::shared()->loadTexture(path);
    // The HD rule reads the texture's file name: it tells an "_HD" variant from a plain one.
    if (texture && texture->getFileName().empty())
        texture->setFileName(CriUtilFileLoader::shared()->resolveHdPath(path));
    return texture;
}

void setSpriteFrameHd(CCSprite* sprite, const std::string& frameName)
{
    if (!sprite)
        return;
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    if (DisplayResolutionManager::shared()->isHD()) {
        if (CCSpriteFrame* hd = frames->getSpriteFrameByName(GameSprite::hdFrameName(frameName).c_str())) {
            sprite->setDisplayFrame(hd);
            sprite->setScaleMultiplier(1.0f);
            return;
        }
        if (CCSpriteFrame* plain = frames->getSpriteFrameByName(frameName.c_str())) {
            sprite->setDisplayFrame(plain);
            sprite->setScaleMultiplier(DisplayResolutionManager::kSdInHdScale);
        }
        return;
    }
    if (CCSpriteFrame* plain = frames->getSpriteFrameByName(frameName.c_str()))
        sprite->setDisplayFrame(plain);
}

GameSprite* addSpriteFromFrame(CCNode* parent, const std::string& frameName, int zOrder, const CCPoint& anchor,
                               float x, float y, float width, float height)
{
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x, y);
    if (width >= 0.0f)
        setNodeWidth(sprite, width);
    if (height >= 0.0f)
        setNodeHeight(sprite, height);
    sprite->setZOrder(zOrder);
    if (parent)
        parent->addChild(sprite, zOrder);
    return sprite;
}

GameSprite* addSprite(CCNode* parent, const std::string& frameName, int zOrder, const CCPoint& anchor, float x, float y)
{
    return addSpriteFromFrame(parent, frameName, zOrder, anchor, x, y, -1.0f, -1.0f);
}

GameSprite* addSpriteAt(const std::string& frameName, int layerIndex, int zOrder, float x, float y)
{
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    if (!sprite)
        return nullptr;
    sprite->setPosition(x, y);
    sprite->setZOrder(zOrder);
    sprite->setLayerIndex(layerIndex);
    GameLayer::shared()->addChildToLayer(layerIndex, zOrder, sprite);
    return sprite;
}

GameSprite* addTextureSprite(CCTexture2D* texture, int layerIndex, int zOrder, const CCPoint& anchor, float x, float y)
{
    GameSprite* sprite = GameSprite::createWithTexture(texture);
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x, y);
    sprite->setLayerIndex(layerIndex);
    GameLayer::shared()->addChildToLayer(layerIndex, zOrder, sprite);
    return sprite;
}

GameSprite* createSpriteWithTexture(CCTexture2D* texture, const CCRect& rect, int kind)
{
    GameSprite* sprite = GameSprite::createWithTextureRect(texture, rect);
    if (sprite)
        sprite->setAnchorPoint(kind == 2 ? CCPoint(0.0f, 0.0f) : CCPoint(0.0f, 1.0f));
    return sprite;
}

GameSprite* addBatchSprite(CCSpriteBatchNode* batchNode, const CCRect& textureRect, const CCPoint& anchor, float x,
                           float y)
{
    if (!batchNode)
        return nullptr;
    GameSprite* sprite = GameSprite::createWithTextureRect(batchNode->getTexture(), textureRect);
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x, y);
    batchNode->addChild(sprite);
    return sprite;
}

GameSprite* addBatchTextureSprite(CCSpriteBatchNode* batchNode, const CCPoint& anchor, float x, float y)
{
    if (!batchNode)
        return nullptr;
    GameSprite* sprite = GameSprite::createWithTexture(batchNode->getTexture());
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(x, y);
    batchNode->addChild(sprite);
    return sprite;
}

GameSprite* createBatchSprite(CCSpriteBatchNode* batchNode, int zOrder, const CCRect& textureRect, float x, float y)
{
    GameSprite* sprite = addBatchSprite(batchNode, textureRect, CCPoint(0.0f, 1.0f), x, y);
    if (sprite && zOrder >= 0)
        batchNode->reorderChild(sprite, zOrder);
    return sprite;
}

GameSprite* createBatchSprite(CCSpriteBatchNode* batchNode, const CCRect& textureRect, float x, float y)
{
    return createBatchSprite(batchNode, 0, textureRect, x, y);
}

GameSprite* getBatchSpriteWithKey(const std::string& groupKey, const std::string& spriteKey,
                                  CCSpriteBatchNode* batchNode, float x, float y)
{
    UICacheTable* table = UICacheTable::shared();
    GameSprite* sprite = nullptr;
    if (!groupKey.empty())
        sprite = dynamic_cast<GameSprite*>(table->getSprite(groupKey, spriteKey));
    if (!sprite) {
        if (!batchNode)
            return nullptr;
        sprite = GameSprite::createWithTexture(batchNode->getTexture());
        if (!sprite)
            return nullptr;
        batchNode->addChild(sprite);
        if (!groupKey.empty())
            table->setSprite(groupKey, spriteKey, sprite);
    } else if (batchNode && sprite->getParent() != batchNode) {
        sprite->removeFromParentAndCleanup(false);
        batchNode->addChild(sprite);
    }
    sprite->setPosition(x, y);
    sprite->setVisible(true);
    return sprite;
}

GameSprite* getBatchFrameSpriteWithKey(CCSpriteBatchNode* batchNode, const std::string& groupKey,
                                       const std::string& spriteKey, const std::string& frameName)
{
    UICacheTable* table = UICacheTable::shared();
    auto* sprite = dynamic_cast<GameSprite*>(table->getSprite(groupKey, spriteKey));
    if (!sprite) {
        sprite = GameSprite::createWithSpriteFrameName(frameName);
        if (!sprite)
            return nullptr;
        table->setSprite(groupKey, spriteKey, sprite);
    }
    if (batchNode && sprite->getParent() != batchNode) {
        sprite->removeFromParentAndCleanup(false);
        batchNode->addChild(sprite);
    }
    sprite->setVisible(true);
    return sprite;
}

CCSpriteBatchNode* getOrCreateBatchNode(const std::string& fileName, const std::string& key, int layerIndex, int zOrder,
                                        unsigned int capacity)
{
    UICacheTable* table = UICacheTable::shared();
    CCSpriteBatchNode* batch = table->getBatchNode(key);
    if (!batch) {
        CCTexture2D* texture = loadUiTexture(fileName);
        if (!texture)
            return nullptr;
        batch = CCSpriteBatchNode::createWithTexture(
            texture, capacity ? capacity : CCSpriteBatchNode::kDefaultCapacity);
        table->setBatchNode(key, batch);
    }
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    if (layer && batch->getParent() != layer) {
        batch->removeFromParentAndCleanup(false);
        layer->addChild(batch, zOrder);
    }
    return batch;
}

void prepareItemFrameBatchNodes(int layerIndex, int zOrder, unsigned int capacity)
{
    LayoutCacheUtil::getBatchNode("image/ui/common/common.png", layerIndex, zOrder, capacity * 2);
    LayoutCacheUtil::getBatchNode("image/ui/common/common.png", layerIndex, zOrder + 5, capacity);
    LayoutCacheUtil::getBatchNode("image/ui/item/item_raritystar.png", layerIndex, zOrder + 3, capacity);
    BitmapLabelUtil::prepareBatchNode(31, layerIndex, zOrder + 4, capacity);
    BitmapLabelUtil::prepareBatchNode(7, layerIndex, zOrder + 3, capacity * 3);
}

GameSprite* createSizedSprite(CCTexture2D* texture, int width, int height)
{
    GameSprite* sprite = texture ? GameSprite::createWithTexture(texture) : nullptr;
    if (!sprite)
        return nullptr;
    const engine::CCSize& size = sprite->getContentSize();
    const float m = sprite->getScaleMultiplier();
    if (getScaledWidth(sprite) != width && size.width > 0.0f)
        sprite->setScaleX(static_cast<float>(width) / (size.width * m));
    if (getScaledHeight(sprite) != height && size.height > 0.0f)
        sprite->setScaleY(static_cast<float>(height) / (size.height * m));
    return sprite;
}

void showWhenDue(DelayedShowElement* element)
{
    if (!element)
        return;
    const int countdown = element->getFrameCountdown();
    // Stops at 0 rather than running on below: a list kept for hours must not wrap around.
    if (countdown > 0)
        element->setFrameCountdown(countdown - 1);
    if (countdown > 1 || element->isShown())
        return;
    element->show(true);
    if (!element->getParent())
        GameLayer::shared()->addChildToLayer(element->getLayerIndex(), element->getLayerZOrder(), element);
    element->setShown(true);
}
