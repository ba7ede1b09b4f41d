#pragma once

// Loader of "CCMenuItemImage" records.

#include "extensions/scene_file/CCMenuItemLoader.h"

namespace engine::extension {

class CCMenuItemImageLoader : public CCMenuItemLoader {
public:
    static CCMenuItemImageLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeSpriteFrame(CCNode* node, CCNode* parent, const char* propName, CCSpriteFrame* frame, CCBReader* reader) override;
};

}  // namespace engine::extension
