#pragma once

// Told when a node of a scene file is complete, children included.

namespace engine {
class CCNode;
}

namespace engine::extension {

class CCNodeLoader;

class CCNodeLoaderListener {
public:
    virtual ~CCNodeLoaderListener() = default;
    virtual void nodeLoaded(CCNode* node, CCNodeLoader* nodeLoader) = 0;
};

}  // namespace engine::extension
