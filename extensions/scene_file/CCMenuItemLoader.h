#pragma once

// Shared handlers of the CCMenuItem loaders; registers no class of its own.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCMenuItemLoader : public CCNodeLoader {
public:

protected:
    void onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader) override;
    void onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* propName, BlockData* blockData, CCBReader* reader) override;
};

}  // namespace engine::extension
