#pragma once

// Loader of "CCScrollView" records.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCScrollViewLoader : public CCNodeLoader {
public:
    static CCScrollViewLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSize(CCNode* node, CCNode* parent, const char* propName, CCSize size, CCBReader* reader) override;
    void onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* propName, CCNode* fileNode, CCBReader* reader) override;
    void onHandlePropTypeIntegerLabeled(CCNode* node, CCNode* parent, const char* propName, int value, CCBReader* reader) override;
    void onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader) override;
    void onHandlePropTypeFloat(CCNode* node, CCNode* parent, const char* propName, float value, CCBReader* reader) override;
};

}  // namespace engine::extension
