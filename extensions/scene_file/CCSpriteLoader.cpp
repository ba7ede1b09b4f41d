#include "extensions/scene_file/CCSpriteLoader.h"

#include "engine/sprite_nodes/CCSprite.h"

#include <cstring>

namespace engine::extension {

CCSpriteLoader* CCSpriteLoader::loader()
{
    CCSpriteLoader* loader = new CCSpriteLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCSpriteLoader::createNode(CCNode*, CCBReader*) { return CCSprite::create(); }

void CCSpriteLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propName, CCSpriteFrame* frame, CCBReader* reader)
{
    if (std::strcmp(propName, "displayFrame") == 0) {
        if (frame != nullptr) static_cast<CCSprite*>(node)->setDisplayFrame(frame);
    } else {
        CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, propName, frame, reader);
    }
}

void CCSpriteLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader)
{
    if (std::strcmp(propName, "opacity") == 0) static_cast<CCSprite*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, propName, value, reader);
}

void CCSpriteLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader)
{
    if (std::strcmp(propName, "color") == 0) static_cast<CCSprite*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, propName, color, reader);
}

void CCSpriteLoader::onHandlePropTypeFlip(CCNode* node, CCNode* parent, const char* propName, const bool* flip, CCBReader* reader)
{
    if (std::strcmp(propName, "flip") == 0) {
        static_cast<CCSprite*>(node)->setFlipX(flip[0]);
        static_cast<CCSprite*>(node)->setFlipY(flip[1]);
    } else {
        CCNodeLoader::onHandlePropTypeFlip(node, parent, propName, flip, reader);
    }
}

void CCSpriteLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader)
{
    if (std::strcmp(propName, "blendFunc") == 0) static_cast<CCSprite*>(node)->setBlendFunc(blendFunc);
    else CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, propName, blendFunc, reader);
}

}  // namespace engine::extension
