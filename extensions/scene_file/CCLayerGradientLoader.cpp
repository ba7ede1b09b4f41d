#include "extensions/scene_file/CCLayerGradientLoader.h"

#include "engine/layers_scenes/CCLayerGradient.h"

#include <cstring>

namespace engine::extension {

CCLayerGradientLoader* CCLayerGradientLoader::loader()
{
    CCLayerGradientLoader* loader = new CCLayerGradientLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLayerGradientLoader::createNode(CCNode*, CCBReader*) { return CCLayerGradient::create(); }

void CCLayerGradientLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader)
{
    CCLayerGradient* layer = static_cast<CCLayerGradient*>(node);
    if (std::strcmp(propName, "startColor") == 0) layer->setStartColor(color);
    else if (std::strcmp(propName, "endColor") == 0) layer->setEndColor(color);
    else CCLayerLoader::onHandlePropTypeColor3(node, parent, propName, color, reader);
}

void CCLayerGradientLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader)
{
    CCLayerGradient* layer = static_cast<CCLayerGradient*>(node);
    if (std::strcmp(propName, "startOpacity") == 0) layer->setStartOpacity(value);
    else if (std::strcmp(propName, "endOpacity") == 0) layer->setEndOpacity(value);
    else CCLayerLoader::onHandlePropTypeByte(node, parent, propName, value, reader);
}

void CCLayerGradientLoader::onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propName, CCPoint point, CCBReader* reader)
{
    if (std::strcmp(propName, "vector") == 0) static_cast<CCLayerGradient*>(node)->setVector(point);
    else CCLayerLoader::onHandlePropTypePoint(node, parent, propName, point, reader);
}

void CCLayerGradientLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader)
{
    if (std::strcmp(propName, "blendFunc") == 0) static_cast<CCLayerGradient*>(node)->setBlendFunc(blendFunc);
    else CCLayerLoader::onHandlePropTypeBlendFunc(node, parent, propName, blendFunc, reader);
}

}  // namespace engine::extension
