#pragma once

// Loader of "CCLayerColor" records.

#include "extensions/scene_file/CCLayerLoader.h"

namespace engine::extension {

class CCLayerColorLoader : public CCLayerLoader {
public:
    static CCLayerColorLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* propName, ccColor3B color, CCBReader* reader) override;
    void onHandlePropTypeByte(CCNode* node, CCNode* parent, const char* propName, unsigned char value, CCBReader* reader) override;
    void onHandlePropTypeBlendFunc(CCNode* node, CCNode* parent, const char* propName, ccBlendFunc blendFunc, CCBReader* reader) override;
};

}  // namespace engine::extension
