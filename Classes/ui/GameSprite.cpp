#include "Classes/ui/GameSprite.h"

#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/NodeHelpers.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"

using engine::CCArray;
using engine::CCDirector;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSpriteFrameCache;
using engine::CCTexture2D;

GameSprite::GameSprite() = default;

GameSprite::~GameSprite()
{
    if (m_attachedNodes)
        m_attachedNodes->release();
}

GameSprite* game_sprite_new()
{
    GameSprite* sprite = new GameSprite();
    sprite->autorelease();
    return sprite;
}

std::string GameSprite::hdFrameName(const std::string& frameName)
{
    std::string::size_type dot = frameName.find('.');
    if (dot == std::string::npos)
        return frameName + "_HD";
    return frameName.substr(0, dot) + "_HD" + frameName.substr(dot);
}

bool GameSprite::needsHdMultiplier(CCTexture2D* texture)
{
    if (!DisplayResolutionManager::shared()->isHD())
        return false;
    return !texture || texture->getFileName().find("_HD") == std::string::npos;
}

GameSprite* GameSprite::createWithTexture(CCTexture2D* texture)
{
    GameSprite* sprite = new GameSprite();
    if (!texture || !sprite->initWithTexture(texture)) {
        delete sprite;
        return nullptr;
    }
    if (needsHdMultiplier(texture))
        sprite->setScaleMultiplier(DisplayResolutionManager::kSdInHdScale);
    sprite->setAnchorPoint(CCPoint(0.0f, 1.0f));
    sprite->autorelease();
    return sprite;
}

GameSprite* GameSprite::createWithTextureRect(CCTexture2D* texture, const CCRect& rect)
{
    GameSprite* sprite = new GameSprite();
    if (!texture || !sprite->initWithTexture(texture, rect)) {
        delete sprite;
        return nullptr;
    }
    if (needsHdMultiplier(texture))
        sprite->setScaleMultiplier(DisplayResolutionManager::kSdInHdScale);
    sprite->autorelease();
    return sprite;
}

GameSprite* GameSprite::createWithSpriteFrameName(const std::string& frameName)
{
    GameSprite* sprite = new GameSprite();
    if (!sprite->initWithSpriteFrameName(frameName.c_str())) {
        delete sprite;
        return nullptr;
    }
    sprite->setAnchorPoint(CCPoint(0.0f, 1.0f));
    sprite->autorelease();
    return sprite;
}

bool GameSprite::initWithSpriteFrameName(const char* frameName)
{
    if (!frameName)
        return false;
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    if (DisplayResolutionManager::shared()->isHD()) {
        std::string hd = hdFrameName(frameName);
        if (frames->getSpriteFrameByName(hd.c_str()))
            return CCSprite::initWithSpriteFrameName(hd.c_str());
        if (!frames->getSpriteFrameByName(frameName))
            return false;
        if (!CCSprite::initWithSpriteFrameName(frameName))
            return false;
        setScaleMultiplier(DisplayResolutionManager::kSdInHdScale);
        return true;
    }
    if (!frames->getSpriteFrameByName(frameName))
        return false;
    return CCSprite::initWithSpriteFrameName(frameName);
}

void GameSprite::setPosition(float x, float y)
{
    m_layoutX = x;
    m_layoutY = y;
    CCSprite::setPosition(convertTopLeftPoint(x, y));
}

void GameSprite::setPositionX(float x)
{
    setPosition(x, m_layoutY);
}

void GameSprite::setPositionY(float y)
{
    setPosition(m_layoutX, y);
}

float GameSprite::getPositionX() const
{
    return CCDirector::sharedDirector()->convertToUI(getPosition()).x;
}

float GameSprite::getPositionY() const
{
    return CCDirector::sharedDirector()->convertToUI(getPosition()).y;
}

void GameSprite::attachNode(CCNode* node)
{
    if (!node)
        return;
    // Made on first use: most sprites never carry attached nodes, and screens make hundreds.
    if (!m_attachedNodes) {
        m_attachedNodes = new CCArray();
        m_attachedNodes->init();
    }
    m_attachedNodes->addObject(node);
}

void GameSprite::stopAttachedNodeActions()
{
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_attachedNodes, object)
    {
        if (CCNode* node = dynamic_cast<CCNode*>(object))
            node->stopAllActions();
    }
}
