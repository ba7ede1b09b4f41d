#pragma once

// A node creator: a target object (retained) and its member operation that makes a node from
// the node's JSON object.

#include "extensions/timeline/CreateCallFunc.h"

namespace engine {
class CCNode;
}

namespace studio::timeline {

class NodeCreateCallFunc;

/// A member operation making a node from its JSON object.
typedef CreateCallFunc<NodeCreateCallFunc, engine::CCNode>::Selector SEL_NodeCreateFunc;

class NodeCreateCallFunc final : public CreateCallFunc<NodeCreateCallFunc, engine::CCNode> {
private:
    friend class CreateCallFunc<NodeCreateCallFunc, engine::CCNode>;
    NodeCreateCallFunc() = default;
};

}  // namespace studio::timeline
