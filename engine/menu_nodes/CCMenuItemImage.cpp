#include "engine/menu_nodes/CCMenuItemImage.h"

#include "engine/sprite_nodes/CCSprite.h"

namespace engine {

CCMenuItemImage* CCMenuItemImage::create()
{
    CCMenuItemImage* item = new CCMenuItemImage();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool CCMenuItemImage::init()
{
    return initWithNormalSprite(nullptr, nullptr, nullptr, nullptr, nullptr);
}

namespace {

CCSprite* spriteOf(CCSpriteFrame* frame)
{
    return frame ? CCSprite::createWithSpriteFrame(frame) : nullptr;
}

} // namespace

void CCMenuItemImage::setNormalSpriteFrame(CCSpriteFrame* frame)
{
    if (CCSprite* sprite = spriteOf(frame))
        setNormalImage(sprite);
}

void CCMenuItemImage::setSelectedSpriteFrame(CCSpriteFrame* frame)
{
    if (CCSprite* sprite = spriteOf(frame))
        setSelectedImage(sprite);
}

void CCMenuItemImage::setDisabledSpriteFrame(CCSpriteFrame* frame)
{
    if (CCSprite* sprite = spriteOf(frame))
        setDisabledImage(sprite);
}

} // namespace engine
