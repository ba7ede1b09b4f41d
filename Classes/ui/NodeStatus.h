#pragma once
// A node with a value about it: the layer fade keeps a node's target opacity in `opacity`;
// the registry's node search reports the layer of the node found in `layerIndex`. The node
// is not retained.

#include "engine/CCObject.h"

namespace engine {
class CCNode;
}

class NodeStatus : public engine::CCObject {
public:
    // Autoreleased, with a null node; the two numbers are set by whoever fills it.
    static NodeStatus* create();

    engine::CCNode* node = nullptr;
    int opacity = 0;
    int layerIndex = 0;
};
