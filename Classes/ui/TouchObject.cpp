#include "Classes/ui/TouchObject.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/CCDirector.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

TouchObject* TouchObject::create()
{
    TouchObject* object = new TouchObject();
    object->init();
    object->autorelease();
    return object;
}

void TouchObject::setup(int layerIndex, int id, float x, float y, float width, float height)
{
    m_layerIndex = layerIndex;
    CCPoint corner = convertTopLeftPoint(x, y);
    setPosition(CCPoint(corner.x, corner.y - height));
    m_width = width;
    m_height = height;
    setContentSize(CCSize(width, height));
    setTag(id);
}

TouchObject* createTouchObject(int layerIndex, int id, float x, float y, float width, float height)
{
    GameLayer* layers = GameLayer::shared();
    if (!layers->getLayer(layerIndex))
        return nullptr;
    TouchObject* object = TouchObject::create();
    object->setup(layerIndex, id, x, y, width, height);
    if (CCNode* older = layers->findNodeByTag(id))
        older->removeFromParentAndCleanup(true);
    layers->addChildToLayer(layerIndex, 0, object);
    return object;
}

bool isPointInTouchObject(CCNode* object, float x, float y, float layerX, float layerY, float dx, float dy)
{
    if (!object)
        return false;
    const CCPoint view = engine::CCDirector::sharedDirector()->convertToUI(object->getPosition());
    const CCSize& size = object->getContentSize();
    const float m = object->getScaleMultiplier();
    const float width = size.width * object->getScaleX() * m;
    const float height = size.height * object->getScaleY() * m;
    const CCPoint& anchor = object->getAnchorPoint();
    const float left = view.x - width * anchor.x + layerX;
    const float top = view.y - height * (1.0f - anchor.y) - layerY;
    const float px = x + dx;
    const float py = y + dy;
    return left <= px && px < left + width && top <= py && py < top + height;
}
