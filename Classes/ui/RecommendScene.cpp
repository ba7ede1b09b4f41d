#include "Classes/ui/RecommendScene.h"

#include "Classes/ui/GameLayer.h"

bool RecommendScene::onTouchMoved(engine::CCTouch* touch, engine::CCEvent* event)
{
    return GameLayer::shared()->touchMovedOnLayer(touch, event, getLayerIndex(2));
}
