#include "Classes/ui/GameSprite.h"

GameSprite* GameSprite::createWithTexture(engine::CCTexture2D* texture)
{
    GameSprite* sprite = new GameSprite();
    if (!texture || !sprite->initWithTexture(texture)) {
        delete sprite;
        return nullptr;
    }
    sprite->setAnchorPoint(engine::CCPoint(0.0f, 1.0f));
    sprite->autorelease();
    return sprite;
}
