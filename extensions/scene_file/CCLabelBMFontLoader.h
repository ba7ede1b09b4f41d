#pragma once

// Loader of "CCLabelBMFont" records.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCLabelBMFontLoader : public CCNodeLoader {
public:
    static CCLabelBMFontLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader) override;
    void onHandlePropTypeFntFile(CCNode* node, CCNode* parent, const char* propName, const char* fntFile, CCBReader* reader) override;
    void onHandlePropTypeString(CCNode* node, CCNode* parent, const char* propName, const char* text, CCBReader* reader) override;
};

}  // namespace engine::extension
