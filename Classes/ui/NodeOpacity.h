#pragma once
// The opacity of the node classes that fade with the shared layers. The engine's classes and
// the game sprite answer here; every later node class (labels, animation players) joins the
// lookup by registering its access at start-up. Unknown classes answer -1 and are left alone.

#include "Classes/ui/GameSprite.h"

#include <cstdint>
#include <typeinfo>

// Answers true and fills `opacity` when the node is of the accessor's class.
using NodeOpacityReader = bool (*)(engine::CCNode* node, int& opacity);
// Answers true when the node is of the accessor's class (and was set).
using NodeOpacityWriter = bool (*)(engine::CCNode* node, int opacity);

void registerNodeOpacityAccess(NodeOpacityReader reader, NodeOpacityWriter writer);

// -1 for a null node or a class nobody answers for.
int getNodeOpacity(engine::CCNode* node);
// Opacity 0..255 (clamped); nodes of unknown classes are left alone.
void setNodeOpacity(engine::CCNode* node, int opacity);

// How one node's opacity is reached, resolved once by its class (and remembered for the next
// node of the same class), for walks that read and write many nodes. The common case, a game
// sprite of the class resolved last, stays inline.
class NodeOpacityHandle {
public:
    enum Kind { kUnknown, kRegistered, kGameSprite, kProgressTimer, kBatch };

    explicit NodeOpacityHandle(engine::CCNode* node) : m_node(node)
    {
        if (node && s_lastType == &typeid(*node)) {
            m_kind = s_lastKind;
            m_accessor = s_lastAccessor;
        } else if (node) {
            resolve();
        }
        if (m_kind == kGameSprite)
            m_sprite = static_cast<GameSprite*>(node);
    }
    bool known() const { return m_kind != kUnknown; }
    // -1 when unknown.
    int get() const { return m_kind == kGameSprite ? m_sprite->getOpacity() : getSlow(); }
    void set(int opacity) const
    {
        if (m_kind == kGameSprite && opacity >= 0 && opacity <= 255)
            m_sprite->setOpacity(static_cast<uint8_t>(opacity));
        else
            setSlow(opacity);
    }
    // Forgets the class resolved last (a new accessor may answer for it).
    static void forget() { s_lastType = nullptr; }
    // The node as a game sprite, or null.
    GameSprite* gameSprite() const { return m_sprite; }

private:
    void resolve();
    int getSlow() const;
    void setSlow(int opacity) const;

    static const std::type_info* s_lastType;
    static Kind s_lastKind;
    static int s_lastAccessor;

    engine::CCNode* m_node;
    GameSprite* m_sprite = nullptr;
    Kind m_kind = kUnknown;
    int m_accessor = -1;
};
