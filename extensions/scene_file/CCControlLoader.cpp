#include "extensions/scene_file/CCControlLoader.h"

#include "extensions/GUI/CCControlExtension/CCControl.h"

#include <cstring>

namespace engine::extension {

void CCControlLoader::onHandlePropTypeBool(CCNode* node, CCNode* parent, const char* propName, bool value, CCBReader* reader)
{
    if (std::strcmp(propName, "enabled") == 0) static_cast<CCControl*>(node)->setEnabled(value);
    else if (std::strcmp(propName, "selected") == 0) static_cast<CCControl*>(node)->setSelected(value);
    else CCNodeLoader::onHandlePropTypeBool(node, parent, propName, value, reader);
}

void CCControlLoader::onHandlePropTypeBlockControl(CCNode* node, CCNode* parent, const char* propName, BlockControlData* blockData, CCBReader* reader)
{
    if (std::strcmp(propName, "ccControl") == 0) {
        static_cast<CCControl*>(node)->addTargetWithActionForControlEvents(
            blockData->mTarget, blockData->mSELControlHandler, static_cast<CCControlEvent>(blockData->mControlEvents));
    } else {
        CCNodeLoader::onHandlePropTypeBlockControl(node, parent, propName, blockData, reader);
    }
}

}  // namespace engine::extension
