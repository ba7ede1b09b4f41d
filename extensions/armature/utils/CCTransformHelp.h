#pragma once
// Conversions between the transform records of armature data (position, skews, scales) and
// affine matrices, and moving a record into or out of its parent's space.

#include "engine/CCAffineTransform.h"

namespace engine::extension {

class CCBaseData;

class CCTransformHelp {
public:
    CCTransformHelp() = delete;

    static CCAffineTransform nodeToMatrix(const CCBaseData& node);
    static void matrixToNode(const CCAffineTransform& matrix, CCBaseData& node);

    // node = node in the parent's space, expressed in the space the parent lives in.
    static void transformToParent(CCBaseData& node, const CCBaseData& parent);
    // node = node (given in the parent's outer space) expressed in the parent's own space.
    static void transformFromParent(CCBaseData& node, const CCBaseData& parent);
    static void transformToParentWithoutScale(CCBaseData& node, const CCBaseData& parent);
    static void transformFromParentWithoutScale(CCBaseData& node, const CCBaseData& parent);

    // target's position, skews and scales += (or -=) the source's.
    static void nodeConcat(CCBaseData& target, const CCBaseData& source);
    static void nodeSub(CCBaseData& target, const CCBaseData& source);
};

}  // namespace engine::extension
