#pragma once

namespace engine {
class CCArray;
class CCNode;
} // namespace engine

class BitmapLabelEx;

// Nodes a screen puts on one layer and removes together.
class LayerNodeGroup {
public:
    LayerNodeGroup();
    ~LayerNodeGroup();
    LayerNodeGroup(const LayerNodeGroup&) = delete;
    LayerNodeGroup& operator=(const LayerNodeGroup&) = delete;

    // Removes every node from the layer and releases it; harmless when repeated.
    void clear();

    engine::CCArray* nodes = nullptr;    // retained
    engine::CCNode* first = nullptr;     // retained
    engine::CCNode* second = nullptr;    // retained
    BitmapLabelEx* label = nullptr;      // retained
    int layerIndex = 0;
};
