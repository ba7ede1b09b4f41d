#include "Classes/ui/ProgressTimer.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/NodeHelpers.h"

ProgressTimer* ProgressTimer::create(const std::string& frameName, float x, float y, int layerIndex, int zOrder,
                                     const engine::CCPoint& anchor)
{
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    if (!sprite)
        return nullptr;
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        timer->release();
        return nullptr;
    }
    timer->autorelease();
    timer->setAnchorPoint(anchor);
    timer->setPercentage(100.0f);
    timer->setPosition(x, y);
    GameLayer::shared()->addChildToLayer(layerIndex, zOrder, timer);
    return timer;
}

void ProgressTimer::setPosition(float x, float y)
{
    m_layoutX = x;
    m_layoutY = y;
    engine::CCProgressTimer::setPosition(convertTopLeftPoint(x, y));
}
