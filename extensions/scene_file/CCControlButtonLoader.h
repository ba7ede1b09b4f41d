#pragma once

// Loader of "CCControlButton" records.

#include "extensions/scene_file/CCControlLoader.h"

namespace engine::extension {

class CCControlButtonLoader : public CCControlLoader {
public:
    static CCControlButtonLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader) override;
    void onHandlePropTypeText(CCNode* node, CCNode* parent, const char* propName, const char* text, CCBReader* reader) override;
    void onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* propName, const char* fontTTF, CCBReader* reader) override;
    void onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader) override;
    void onHandlePropTypePoint(CCNode* node, CCNode* parent, const char* propName, CCPoint point, CCBReader* reader) override;
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propName, CCSize size, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propName, CCSpriteFrame* frame, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader) override;
};

}  // namespace engine::extension
