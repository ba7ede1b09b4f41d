#include "Classes/ui/NodeHelpers.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/util/LayerUtils.h"

#include "engine/CCDirector.h"
#include "engine/CCNode.h"

#include <cmath>

using engine::CCDirector;
using engine::CCNode;
using engine::CCPoint;

int getWindowWidth()
{
    return static_cast<int>(CCDirector::sharedDirector()->getWinSize().width);
}

int getUsableWinHeight()
{
    int height = static_cast<int>(CCDirector::sharedDirector()->getWinSize().height);
    return isSystemBarEnabled() ? height - static_cast<int>(GameLayer::kSystemBarHeight) : height;
}

int getScaledHeight(CCNode* node)
{
    if (!node)
        return 0;
    return static_cast<int>(node->getContentSize().height * node->getScaleY() * node->getScaleMultiplier());
}

void setNodeHeight(CCNode* node, float height)
{
    if (!node)
        return;
    float content = node->getContentSize().height * node->getScaleMultiplier();
    if (content <= 0.0f || content * node->getScaleY() == height)
        return;
    node->setScaleY(height / content);
}

CCPoint convertTopLeftInNode(CCNode* node, float x, float y)
{
    float h = node ? node->getContentSize().height : 0.0f;
    if (h == 0.0f)
        h = CCDirector::sharedDirector()->getWinSize().height;
    return CCPoint(x, h - y);
}

CCPoint convertTopLeftPoint(float x, float y)
{
    return convertTopLeftInNode(GameLayer::shared()->getLayer(1), x, y);
}
