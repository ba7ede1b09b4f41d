#pragma once

// Loader of "CCMenu" records.

#include "extensions/scene_file/CCLayerLoader.h"

namespace engine::extension {

class CCMenuLoader : public CCLayerLoader {
public:
    static CCMenuLoader* loader();

protected:
    CCNode* createNode(CCNode* parent, CCBReader* reader) override;
};

}  // namespace engine::extension
