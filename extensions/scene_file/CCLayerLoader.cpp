#include "extensions/scene_file/CCLayerLoader.h"

#include "engine/layers_scenes/CCLayer.h"

#include <cstring>

namespace engine::extension {

CCLayerLoader* CCLayerLoader::loader()
{
    CCLayerLoader* loader = new CCLayerLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLayerLoader::createNode(CCNode*, CCBReader*) { return CCLayer::create(); }

void CCLayerLoader::onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader)
{
    CCLayer* layer = dynamic_cast<CCLayer*>(node);
    if (layer != nullptr && std::strcmp(propName, "isTouchEnabled") == 0) layer->setTouchEnabled(value);
    else if (layer != nullptr && std::strcmp(propName, "isAccelerometerEnabled") == 0) layer->setAccelerometerEnabled(value);
    else if (std::strcmp(propName, "isMouseEnabled") == 0 || std::strcmp(propName, "isKeyboardEnabled") == 0) return;
    else CCNodeLoader::onHandlePropTypeBool(node, parent, propName, value, reader);
}

}  // namespace engine::extension
