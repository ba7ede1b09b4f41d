#include "Classes/ui/NodeOpacity.h"

#include "Classes/ui/GameSprite.h"

#include "engine/CCArray.h"
#include "engine/CCNodeRGBA.h"
#include "engine/misc_nodes/CCProgressTimer.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <algorithm>
#include <utility>
#include <vector>

using engine::CCArray;
using engine::CCNode;
using engine::CCProgressTimer;
using engine::CCRGBAProtocol;
using engine::CCSpriteBatchNode;

namespace {

std::vector<std::pair<NodeOpacityReader, NodeOpacityWriter>>& nodeOpacityAccessors()
{
    static std::vector<std::pair<NodeOpacityReader, NodeOpacityWriter>> accessors;
    return accessors;
}

int nodeOpacityOfRGBA(CCNode* node)
{
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(node))
        return rgba->getOpacity();
    return -1;
}

} // namespace

void registerNodeOpacityAccess(NodeOpacityReader reader, NodeOpacityWriter writer)
{
    if (reader && writer)
        nodeOpacityAccessors().emplace_back(reader, writer);
}

int getNodeOpacity(CCNode* node)
{
    if (!node)
        return -1;
    for (auto& a : nodeOpacityAccessors()) {
        int opacity = -1;
        if (a.first(node, opacity))
            return opacity;
    }
    if (dynamic_cast<GameSprite*>(node) || dynamic_cast<CCProgressTimer*>(node))
        return nodeOpacityOfRGBA(node);
    if (dynamic_cast<CCSpriteBatchNode*>(node)) {
        // An empty batch answers -1: it has nothing to fade and must not hold a fade up.
        int highest = -1;
        if (CCArray* children = node->getChildren())
            for (unsigned int i = 0; i < children->count(); ++i)
                highest = std::max(highest, nodeOpacityOfRGBA(static_cast<CCNode*>(children->objectAtIndex(i))));
        return highest;
    }
    return -1;
}

void setNodeOpacity(CCNode* node, int opacity)
{
    if (!node)
        return;
    opacity = std::clamp(opacity, 0, 255);
    for (auto& a : nodeOpacityAccessors())
        if (a.second(node, opacity))
            return;
    if (dynamic_cast<GameSprite*>(node) || dynamic_cast<CCProgressTimer*>(node)) {
        dynamic_cast<CCRGBAProtocol*>(node)->setOpacity(static_cast<uint8_t>(opacity));
        return;
    }
    if (dynamic_cast<CCSpriteBatchNode*>(node)) {
        if (CCArray* children = node->getChildren())
            for (unsigned int i = 0; i < children->count(); ++i)
                if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(static_cast<CCNode*>(children->objectAtIndex(i))))
                    rgba->setOpacity(static_cast<uint8_t>(opacity));
    }
}
