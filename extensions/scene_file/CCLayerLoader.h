#pragma once

// Loader of "CCLayer" records.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCLayerLoader : public CCNodeLoader {
public:
    static CCLayerLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader) override;
};

}  // namespace engine::extension
