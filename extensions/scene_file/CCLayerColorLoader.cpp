#include "extensions/scene_file/CCLayerColorLoader.h"

#include "engine/layers_scenes/CCLayerColor.h"

#include <cstring>

namespace engine::extension {

CCLayerColorLoader* CCLayerColorLoader::loader()
{
    CCLayerColorLoader* loader = new CCLayerColorLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLayerColorLoader::createNode(CCNode*, CCBReader*) { return CCLayerColor::create(); }

void CCLayerColorLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader)
{
    if (std::strcmp(propName, "color") == 0) static_cast<CCLayerColor*>(node)->setColor(color);
    else CCLayerLoader::onHandlePropTypeColor3(node, parent, propName, color, reader);
}

void CCLayerColorLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader)
{
    if (std::strcmp(propName, "opacity") == 0) static_cast<CCLayerColor*>(node)->setOpacity(value);
    else CCLayerLoader::onHandlePropTypeByte(node, parent, propName, value, reader);
}

void CCLayerColorLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader)
{
    if (std::strcmp(propName, "blendFunc") == 0) static_cast<CCLayerColor*>(node)->setBlendFunc(blendFunc);
    else CCLayerLoader::onHandlePropTypeBlendFunc(node, parent, propName, blendFunc, reader);
}

}  // namespace engine::extension
