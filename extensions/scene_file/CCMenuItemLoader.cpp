#include "extensions/scene_file/CCMenuItemLoader.h"

#include "engine/menu_nodes/CCMenuItem.h"

#include <cstring>

namespace engine::extension {

void CCMenuItemLoader::onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader)
{
    if (std::strcmp(propName, "isEnabled") == 0) static_cast<CCMenuItem*>(node)->setEnabled(value);
    else CCNodeLoader::onHandlePropTypeBool(node, parent, propName, value, reader);
}

void CCMenuItemLoader::onHandlePropTypeBlock(CCNode* node, CCNode* parent, const char* propName, BlockData* blockData, CCBReader* reader)
{
    if (std::strcmp(propName, "block") == 0) {
        if (blockData != nullptr)
            static_cast<CCMenuItem*>(node)->setTarget(blockData->mTarget, blockData->mSELMenuHandler);
    } else {
        CCNodeLoader::onHandlePropTypeBlock(node, parent, propName, blockData, reader);
    }
}

}  // namespace engine::extension
