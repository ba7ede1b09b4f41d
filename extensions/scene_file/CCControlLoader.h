#pragma once

// Shared handlers of the CCControl loaders; registers no class of its own.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCControlLoader : public CCNodeLoader {
public:

protected:
    void onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader) override;
    void onHandlePropTypeBlockControl(CCNode* node, CCNode* parent, const char* propName, BlockControlData* blockData, CCBReader* reader) override;
};

}  // namespace engine::extension
