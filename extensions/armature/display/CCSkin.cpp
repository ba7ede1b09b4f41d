#include "extensions/armature/display/CCSkin.h"

#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureAtlas.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/CCBone.h"

namespace engine::extension {

namespace {
ccVertex3F CCSkinVertex(float x, float y, float z)
{
    return ccVertex3F{x, y, z};
}
}  // namespace

CCSkin* CCSkin::create()
{
    auto* skin = new CCSkin();
    if (skin->init()) {
        skin->autorelease();
        return skin;
    }
    delete skin;
    return nullptr;
}

CCSkin* CCSkin::create(const char* fileName)
{
    auto* skin = new CCSkin();
    if (skin->initWithFile(fileName)) {
        skin->autorelease();
        return skin;
    }
    delete skin;
    return nullptr;
}

CCSkin* CCSkin::createWithSpriteFrameName(const char* frameName)
{
    auto* skin = new CCSkin();
    if (skin->initWithSpriteFrameName(frameName)) {
        skin->autorelease();
        return skin;
    }
    delete skin;
    return nullptr;
}

bool CCSkin::initWithSpriteFrameName(const char* frameName)
{
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(frameName);
    if (frame == nullptr)
        return false;
    const bool ok = initWithSpriteFrame(frame);
    m_displayName = frameName;
    return ok;
}

bool CCSkin::initWithFile(const char* fileName)
{
    const bool ok = CCSprite::initWithFile(fileName);
    m_displayName = fileName ? fileName : "";
    return ok;
}

void CCSkin::setSkinData(const CCBaseData& data)
{
    m_skinData.copy(&data);
    setScaleX(data.scaleX);
    setScaleY(data.scaleY);
    setRotationX(data.skewX * 57.29578f);
    setRotationY(-data.skewY * 57.29578f);
    setPosition(CCPoint(data.x, data.y));
    m_skinTransform = nodeToParentTransform();
    updateArmatureTransform();
}

void CCSkin::setBone(CCBone* bone)
{
    m_bone = bone;
    if (bone && bone->getArmature()) {
        m_armature = bone->getArmature();
        setTextureAtlas(m_armature->getTextureAtlasWithTexture(getTexture()));
    }
}

void CCSkin::updateArmatureTransform()
{
    if (m_bone == nullptr) {
        m_transform = m_skinTransform;
        return;
    }
    m_transform = CCAffineTransformConcat(m_skinTransform, m_bone->getNodeToArmatureTransform());
    // A batch node draws after the armature's own transform is gone, in its own space.
    if (m_armature && m_armature->getBatchNode())
        m_transform = CCAffineTransformConcat(m_transform, m_armature->nodeToParentTransform());
}

void CCSkin::updateTransform()
{
    if (m_visible) {
        const float x1 = m_obOffsetPosition.x;
        const float y1 = m_obOffsetPosition.y;
        const float x2 = x1 + m_obRect.size.width;
        const float y2 = y1 + m_obRect.size.height;
        const CCAffineTransform& t = m_transform;
        m_sQuad.bl.vertices = CCSkinVertex(x1 * t.a + y1 * t.c + t.tx, x1 * t.b + y1 * t.d + t.ty, m_vertexZ);
        m_sQuad.br.vertices = CCSkinVertex(x2 * t.a + y1 * t.c + t.tx, x2 * t.b + y1 * t.d + t.ty, m_vertexZ);
        m_sQuad.tl.vertices = CCSkinVertex(x1 * t.a + y2 * t.c + t.tx, x1 * t.b + y2 * t.d + t.ty, m_vertexZ);
        m_sQuad.tr.vertices = CCSkinVertex(x2 * t.a + y2 * t.c + t.tx, x2 * t.b + y2 * t.d + t.ty, m_vertexZ);
    } else {
        // Hidden skins still take their slot, so the quad count does not depend on visibility.
        m_sQuad.bl.vertices = m_sQuad.br.vertices = m_sQuad.tl.vertices = m_sQuad.tr.vertices = CCSkinVertex(0, 0, 0);
    }
    if (m_pobTextureAtlas)
        m_pobTextureAtlas->updateQuad(&m_sQuad, m_pobTextureAtlas->getTotalQuads());
}

CCAffineTransform CCSkin::nodeToWorldTransform()
{
    if (m_bone == nullptr || m_bone->getArmature() == nullptr)
        return m_transform;
    return CCAffineTransformConcat(m_transform, m_bone->getArmature()->nodeToWorldTransform());
}

}  // namespace engine::extension
