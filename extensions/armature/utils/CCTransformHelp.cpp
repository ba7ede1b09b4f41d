#include "extensions/armature/utils/CCTransformHelp.h"

#include "extensions/armature/datas/CCDatas.h"

#include <cmath>

namespace engine::extension {

CCAffineTransform CCTransformHelp::nodeToMatrix(const CCBaseData& node)
{
    const double sx = node.scaleX;
    const double sy = node.scaleY;
    const double kx = node.skewX;
    const double ky = node.skewY;
    CCAffineTransform m;
    if (node.skewX == -node.skewY) {
        m.a = static_cast<float>(sx * std::cos(kx));
        m.b = static_cast<float>(-(sx * std::sin(kx)));
    } else {
        m.a = static_cast<float>(sx * std::cos(ky));
        m.b = static_cast<float>(sx * std::sin(ky));
    }
    m.c = static_cast<float>(sy * std::sin(kx));
    m.d = static_cast<float>(sy * std::cos(kx));
    m.tx = node.x;
    m.ty = node.y;
    return m;
}

void CCTransformHelp::matrixToNode(const CCAffineTransform& matrix, CCBaseData& node)
{
    // Where the matrix takes the unit axes, relative to where it takes the origin.
    const CCPoint up = CCPointApplyAffineTransform(CCPoint(0, 1), matrix);
    const CCPoint right = CCPointApplyAffineTransform(CCPoint(1, 0), matrix);
    const float p1x = up.x - matrix.tx;
    const float p1y = up.y - matrix.ty;
    const float p2x = right.x - matrix.tx;
    const float p2y = right.y - matrix.ty;
    node.skewX = -(std::atan2(p1y, p1x) - 1.5707964f);
    node.skewY = std::atan2(p2y, p2x);
    node.scaleX = std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b);
    node.scaleY = std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
    node.x = matrix.tx;
    node.y = matrix.ty;
}

void CCTransformHelp::transformToParent(CCBaseData& node, const CCBaseData& parent)
{
    matrixToNode(CCAffineTransformConcat(nodeToMatrix(node), nodeToMatrix(parent)), node);
}

void CCTransformHelp::transformFromParent(CCBaseData& node, const CCBaseData& parent)
{
    matrixToNode(CCAffineTransformConcat(nodeToMatrix(node), CCAffineTransformInvert(nodeToMatrix(parent))), node);
}

void CCTransformHelp::transformToParentWithoutScale(CCBaseData& node, const CCBaseData& parent)
{
    CCBaseData unscaled;
    unscaled.copy(&parent);
    unscaled.scaleX = 1.0f;
    unscaled.scaleY = 1.0f;
    transformToParent(node, unscaled);
}

void CCTransformHelp::transformFromParentWithoutScale(CCBaseData& node, const CCBaseData& parent)
{
    CCBaseData unscaled;
    unscaled.copy(&parent);
    unscaled.scaleX = 1.0f;
    unscaled.scaleY = 1.0f;
    transformFromParent(node, unscaled);
}

void CCTransformHelp::nodeConcat(CCBaseData& target, const CCBaseData& source)
{
    target.x += source.x;
    target.y += source.y;
    target.skewX += source.skewX;
    target.skewY += source.skewY;
    target.scaleX += source.scaleX;
    target.scaleY += source.scaleY;
}

void CCTransformHelp::nodeSub(CCBaseData& target, const CCBaseData& source)
{
    target.x -= source.x;
    target.y -= source.y;
    target.skewX -= source.skewX;
    target.skewY -= source.skewY;
    target.scaleX -= source.scaleX;
    target.scaleY -= source.scaleY;
}

}  // namespace engine::extension
