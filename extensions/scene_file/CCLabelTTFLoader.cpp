#include "extensions/scene_file/CCLabelTTFLoader.h"

#include "engine/label_nodes/CCLabelTTF.h"

#include <cstring>

namespace engine::extension {

CCLabelTTFLoader* CCLabelTTFLoader::loader()
{
    CCLabelTTFLoader* loader = new CCLabelTTFLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCLabelTTFLoader::createNode(CCNode*, CCBReader*) { return CCLabelTTF::create(); }

void CCLabelTTFLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader)
{
    if (std::strcmp(propName, "color") == 0) static_cast<CCLabelTTF*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, propName, color, reader);
}

void CCLabelTTFLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader)
{
    if (std::strcmp(propName, "opacity") == 0) static_cast<CCLabelTTF*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, propName, value, reader);
}

void CCLabelTTFLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader)
{
    if (std::strcmp(propName, "blendFunc") == 0) static_cast<CCLabelTTF*>(node)->setBlendFunc(blendFunc);
    else CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, propName, blendFunc, reader);
}

void CCLabelTTFLoader::onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* propName, const char* fontTTF, CCBReader* reader)
{
    if (std::strcmp(propName, "fontName") == 0) static_cast<CCLabelTTF*>(node)->setFontName(fontTTF);
    else CCNodeLoader::onHandlePropTypeFontTTF(node, parent, propName, fontTTF, reader);
}

void CCLabelTTFLoader::onHandlePropTypeString(CCNode* node, CCNode* parent, const char* propName, const char* text, CCBReader* reader)
{
    if (std::strcmp(propName, "string") == 0) static_cast<CCLabelTTF*>(node)->setString(text);
    else CCNodeLoader::onHandlePropTypeString(node, parent, propName, text, reader);
}

void CCLabelTTFLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader)
{
    if (std::strcmp(propName, "fontSize") == 0) static_cast<CCLabelTTF*>(node)->setFontSize(value);
    else CCNodeLoader::onHandlePropTypeFloatScale(node, parent, propName, value, reader);
}

void CCLabelTTFLoader::onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader)
{
    if (std::strcmp(propName, "horizontalAlignment") == 0)
        static_cast<CCLabelTTF*>(node)->setHorizontalAlignment(static_cast<CCTextAlignment>(value));
    else if (std::strcmp(propName, "verticalAlignment") == 0)
        static_cast<CCLabelTTF*>(node)->setVerticalAlignment(static_cast<CCVerticalTextAlignment>(value));
    else
        CCNodeLoader::onHandlePropTypeIntegerLabeled(node, parent, propName, value, reader);
}

void CCLabelTTFLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propName, CCSize size, CCBReader* reader)
{
    if (std::strcmp(propName, "dimensions") == 0) static_cast<CCLabelTTF*>(node)->setDimensions(size);
    else CCNodeLoader::onHandlePropTypeSize(node, parent, propName, size, reader);
}

}  // namespace engine::extension
