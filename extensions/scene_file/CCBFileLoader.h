#pragma once

// Loader of "CCBFile" records.

#include "extensions/scene_file/CCNodeLoader.h"

namespace engine::extension {

class CCBFileLoader : public CCNodeLoader {
public:
    static CCBFileLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
    void onHandlePropTypeCCBFile(CCNode* node, CCNode* parent, const char* propName, CCNode* fileNode, CCBReader* reader) override;
};

}  // namespace engine::extension
