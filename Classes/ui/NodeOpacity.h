#pragma once
// The opacity of the node classes that fade with the shared layers. The engine's classes and
// the game sprite answer here; every later node class (labels, animation players) joins the
// lookup by registering its access at start-up. Unknown classes answer -1 and are left alone.

namespace engine {
class CCNode;
}

// Answers true and fills `opacity` when the node is of the accessor's class.
using NodeOpacityReader = bool (*)(engine::CCNode* node, int& opacity);
// Answers true when the node is of the accessor's class (and was set).
using NodeOpacityWriter = bool (*)(engine::CCNode* node, int opacity);

void registerNodeOpacityAccess(NodeOpacityReader reader, NodeOpacityWriter writer);

// -1 for a null node or a class nobody answers for.
int getNodeOpacity(engine::CCNode* node);
// Opacity 0..255 (clamped); nodes of unknown classes are left alone.
void setNodeOpacity(engine::CCNode* node, int opacity);
