#pragma once

// Loader of "CCLabelTTF" records.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCLabelTTFLoader : public CCNodeLoader {
public:
    static CCLabelTTFLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader) override;
    void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* propName, const char* fontTTF, CCBReader* reader) override;
    void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* propName, const char* text, CCBReader* reader) override;
    void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader) override;
    void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader) override;
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propName, CCSize size, CCBReader* reader) override;
};

}  // namespace engine::extension
