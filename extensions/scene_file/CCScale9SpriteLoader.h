#pragma once

// Loader of "CCScale9Sprite" records.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCScale9SpriteLoader : public CCNodeLoader {
public:
    static CCScale9SpriteLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propName, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader) override;
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propName, CCSize size, CCBReader* reader) override;
    void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader) override;
};

}  // namespace engine::extension
