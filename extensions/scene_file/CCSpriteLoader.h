#pragma once

// Loader of "CCSprite" records.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCSpriteLoader : public CCNodeLoader {
public:
    static CCSpriteLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propName, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader) override;
    void onHandlePropTypeFlip(CCNode* node, CCNode* parent, const char* propName, const bool* flip, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader) override;
};

}  // namespace engine::extension
