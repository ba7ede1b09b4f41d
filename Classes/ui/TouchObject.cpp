#include "Classes/ui/TouchObject.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"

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
