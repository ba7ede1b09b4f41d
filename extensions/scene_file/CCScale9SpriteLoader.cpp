#include "extensions/scene_file/CCScale9SpriteLoader.h"

#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"

#include <cstring>

namespace engine::extension {

CCScale9SpriteLoader* CCScale9SpriteLoader::loader()
{
    CCScale9SpriteLoader* loader = new CCScale9SpriteLoader();
    loader->autorelease();
    return loader;
}

CCNode* CCScale9SpriteLoader::createNode(CCNode*, CCBReader*) { return CCScale9Sprite::create(); }

void CCScale9SpriteLoader::onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propName, CCSpriteFrame* frame, CCBReader* reader)
{
    if (std::strcmp(propName, "spriteFrame") == 0) {
        if (frame != nullptr) static_cast<CCScale9Sprite*>(node)->setSpriteFrame(frame);
    } else {
        CCNodeLoader::onHandlePropTypeSpriteFrame(node, parent, propName, frame, reader);
    }
}

void CCScale9SpriteLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader)
{
    if (std::strcmp(propName, "color") == 0) static_cast<CCScale9Sprite*>(node)->setColor(color);
    else CCNodeLoader::onHandlePropTypeColor3(node, parent, propName, color, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader)
{
    if (std::strcmp(propName, "opacity") == 0) static_cast<CCScale9Sprite*>(node)->setOpacity(value);
    else CCNodeLoader::onHandlePropTypeByte(node, parent, propName, value, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader)
{
    if (std::strcmp(propName, "blendFunc") == 0) return;
    CCNodeLoader::onHandlePropTypeBlendFunc(node, parent, propName, blendFunc, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propName, CCSize size, CCBReader* reader)
{
    if (std::strcmp(propName, "contentSize") == 0) return;
    if (std::strcmp(propName, "preferedSize") == 0) static_cast<CCScale9Sprite*>(node)->setPreferredSize(size);
    else CCNodeLoader::onHandlePropTypeSize(node, parent, propName, size, reader);
}

void CCScale9SpriteLoader::onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader)
{
    CCScale9Sprite* sprite = static_cast<CCScale9Sprite*>(node);
    if (std::strcmp(propName, "insetLeft") == 0) sprite->setInsetLeft(value);
    else if (std::strcmp(propName, "insetTop") == 0) sprite->setInsetTop(value);
    else if (std::strcmp(propName, "insetRight") == 0) sprite->setInsetRight(value);
    else if (std::strcmp(propName, "insetBottom") == 0) sprite->setInsetBottom(value);
    else CCNodeLoader::onHandlePropTypeFloat(node, parent, propName, value, reader);
}

}  // namespace engine::extension
