#include "Classes/ui/NodeOpacity.h"

#include "Classes/ui/GameSprite.h"

#include "engine/CCArray.h"
#include "engine/CCNodeRGBA.h"
#include "engine/misc_nodes/CCProgressTimer.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <algorithm>
#include <typeinfo>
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

const std::type_info* NodeOpacityHandle::s_lastType = nullptr;
NodeOpacityHandle::Kind NodeOpacityHandle::s_lastKind = NodeOpacityHandle::kUnknown;
int NodeOpacityHandle::s_lastAccessor = -1;

void NodeOpacityHandle::resolve()
{
    auto& accessors = nodeOpacityAccessors();
    for (size_t i = 0; i < accessors.size() && m_kind == kUnknown; ++i) {
        int opacity = -1;
        if (accessors[i].first(m_node, opacity)) {
            m_kind = kRegistered;
            m_accessor = static_cast<int>(i);
        }
    }
    if (m_kind == kUnknown) {
        if (dynamic_cast<GameSprite*>(m_node))
            m_kind = kGameSprite;
        else if (dynamic_cast<CCProgressTimer*>(m_node))
            m_kind = kProgressTimer;
        else if (dynamic_cast<CCSpriteBatchNode*>(m_node))
            m_kind = kBatch;
    }
    s_lastType = &typeid(*m_node);
    s_lastKind = m_kind;
    s_lastAccessor = m_accessor;
}

int NodeOpacityHandle::getSlow() const
{
    switch (m_kind) {
    case kRegistered: {
        int opacity = -1;
        nodeOpacityAccessors()[static_cast<size_t>(m_accessor)].first(m_node, opacity);
        return opacity;
    }
    case kGameSprite: return static_cast<GameSprite*>(m_node)->getOpacity();
    case kProgressTimer: return static_cast<CCProgressTimer*>(m_node)->getOpacity();
    case kBatch: {
        // An empty batch answers -1: it has nothing to fade and must not hold a fade up.
        int highest = -1;
        if (CCArray* children = m_node->getChildren())
            for (unsigned int i = 0; i < children->count(); ++i)
                highest = std::max(highest, nodeOpacityOfRGBA(static_cast<CCNode*>(children->objectAtIndex(i))));
        return highest;
    }
    default: return -1;
    }
}

void NodeOpacityHandle::setSlow(int opacity) const
{
    uint8_t value = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    switch (m_kind) {
    case kRegistered: nodeOpacityAccessors()[static_cast<size_t>(m_accessor)].second(m_node, value); break;
    case kGameSprite: static_cast<GameSprite*>(m_node)->setOpacity(value); break;
    case kProgressTimer: static_cast<CCProgressTimer*>(m_node)->setOpacity(value); break;
    case kBatch:
        if (CCArray* children = m_node->getChildren())
            for (unsigned int i = 0; i < children->count(); ++i)
                if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(static_cast<CCNode*>(children->objectAtIndex(i))))
                    rgba->setOpacity(value);
        break;
    default: break;
    }
}

void registerNodeOpacityAccess(NodeOpacityReader reader, NodeOpacityWriter writer)
{
    if (reader && writer) {
        nodeOpacityAccessors().emplace_back(reader, writer);
        NodeOpacityHandle::forget();
    }
}

int getNodeOpacity(CCNode* node)
{
    return NodeOpacityHandle(node).get();
}

void setNodeOpacity(CCNode* node, int opacity)
{
    NodeOpacityHandle(node).set(opacity);
}
