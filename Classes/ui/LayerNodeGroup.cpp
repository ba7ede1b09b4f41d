#include "Classes/ui/LayerNodeGroup.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/GameLayer.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"

LayerNodeGroup::LayerNodeGroup() = default;

LayerNodeGroup::~LayerNodeGroup() { clear(); }

void LayerNodeGroup::clear()
{
    GameLayer* layers = GameLayer::shared();
    if (nodes) {
        while (nodes->count() > 0) {
            auto* node = static_cast<engine::CCNode*>(nodes->objectAtIndex(0));
            layers->removeChildFromLayerWith(layerIndex, node, true);
            nodes->removeObjectAtIndex(0);
        }
        nodes->release();
        nodes = nullptr;
    }
    for (engine::CCNode** node : {&first, &second}) {
        if (!*node) continue;
        layers->removeChildFromLayerWith(layerIndex, *node, true);
        (*node)->release();
        *node = nullptr;
    }
    if (label) {
        label->clearGlyphs();
        label->release();
        label = nullptr;
    }
}
