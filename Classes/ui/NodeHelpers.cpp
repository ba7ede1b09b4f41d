#include "Classes/ui/NodeHelpers.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/ccTypes.h"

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

void setNodeWidth(CCNode* node, float width)
{
    if (!node)
        return;
    float content = node->getContentSize().width * node->getScaleMultiplier();
    if (content <= 0.0f || content * node->getScaleX() == width)
        return;
    node->setScaleX(width / content);
}

void setNodeSize(CCNode* node, float width, float height)
{
    setNodeWidth(node, width);
    setNodeHeight(node, height);
}

int getWinHeight()
{
    return static_cast<int>(CCDirector::sharedDirector()->getWinSize().height);
}

void restoreNodeColor(CCNode* node)
{
    if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(node))
        rgba->setColor(engine::ccc3(255, 255, 255));
}

void grayOutNode(CCNode* node)
{
    if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(node))
        rgba->setColor(engine::ccc3(100, 100, 100));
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
