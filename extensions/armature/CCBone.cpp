#include "extensions/armature/CCBone.h"

#include "engine/CCArray.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/animation/CCTween.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/display/CCDecorativeDisplay.h"
#include "extensions/armature/display/CCDisplayFactory.h"
#include "extensions/armature/display/CCDisplayManager.h"
#include "extensions/armature/physics/CCColliderDetector.h"
#include "extensions/armature/utils/CCTransformHelp.h"

namespace engine::extension {

CCBone* CCBone::create()
{
    return create(nullptr);
}

CCBone* CCBone::create(const char* name)
{
    auto* bone = new CCBone();
    if (bone->init(name)) {
        bone->autorelease();
        return bone;
    }
    delete bone;
    return nullptr;
}

CCBone::~CCBone()
{
    if (m_tween)
        m_tween->release();
    if (m_displayManager)
        m_displayManager->release();
    if (m_tweenData)
        m_tweenData->release();
    if (m_worldInfo)
        m_worldInfo->release();
    if (m_boneData)
        m_boneData->release();
    if (m_childArmature)
        m_childArmature->release();
    // The child bones are not node children: they must not be told about a parent going away.
    if (m_children) {
        m_children->removeAllObjects();
    }
}

bool CCBone::init(const char* name)
{
    CCNodeRGBA::init();
    if (name)
        m_name = name;

    if (m_tweenData)
        m_tweenData->release();
    m_tweenData = new CCFrameData();

    if (m_tween)
        m_tween->release();
    m_tween = new CCTween();
    m_tween->init(this);

    if (m_displayManager)
        m_displayManager->release();
    m_displayManager = new CCDisplayManager();
    m_displayManager->init(this);

    if (m_worldInfo)
        m_worldInfo->release();
    m_worldInfo = new CCBaseData();

    if (m_boneData)
        m_boneData->release();
    m_boneData = new CCBoneData();
    m_boneData->init();
    return true;
}

void CCBone::setBoneData(CCBoneData* boneData)
{
    if (boneData == nullptr)
        return;
    if (boneData != m_boneData) {
        boneData->retain();
        if (m_boneData)
            m_boneData->release();
        m_boneData = boneData;
    }
    m_name = m_boneData->name;
    m_zOrder = m_boneData->zOrder;
    m_displayManager->initDisplayList(boneData);
}

void CCBone::setArmature(CCArmature* armature)
{
    m_armature = armature;
    if (armature) {
        m_tween->setAnimation(armature->getAnimation());
        m_dataVersion = armature->getArmatureData() ? armature->getArmatureData()->dataVersion : 0.0f;
        m_armatureParentBone = armature->getParentBone();
    } else {
        m_armatureParentBone = nullptr;
    }
}

void CCBone::setChildArmature(CCArmature* armature)
{
    if (armature == m_childArmature)
        return;
    if (armature == nullptr && m_childArmature)
        m_childArmature->setParentBone(nullptr);
    if (armature)
        armature->retain();
    if (m_childArmature)
        m_childArmature->release();
    m_childArmature = armature;
}

void CCBone::update(float dt)
{
    if (m_parentBone)
        m_boneTransformDirty = m_boneTransformDirty || m_parentBone->isTransformDirty();
    if (m_armatureParentBone && !m_boneTransformDirty)
        m_boneTransformDirty = m_armatureParentBone->isTransformDirty();

    if (m_boneTransformDirty) {
        if (m_dataVersion >= 0.3f) {
            CCTransformHelp::nodeConcat(*m_tweenData, *m_boneData);
            m_tweenData->scaleX -= 1.0f;
            m_tweenData->scaleY -= 1.0f;
        }
        m_worldInfo->x = m_tweenData->x + m_position.x;
        m_worldInfo->y = m_tweenData->y + m_position.y;
        m_worldInfo->scaleX = m_tweenData->scaleX * m_scaleX;
        m_worldInfo->scaleY = m_tweenData->scaleY * m_scaleY;
        m_worldInfo->skewX = m_tweenData->skewX + m_skewX + m_rotationX;
        m_worldInfo->skewY = m_tweenData->skewY + m_skewY - m_rotationY;

        if (m_parentBone)
            applyParentTransform(m_parentBone);
        else if (m_armatureParentBone)
            applyParentTransform(m_armatureParentBone);

        m_worldTransform = CCTransformHelp::nodeToMatrix(*m_worldInfo);
        if (m_armatureParentBone)
            m_worldTransform = CCAffineTransformConcat(m_worldTransform, m_armature->nodeToParentTransform());
    }

    const bool dirty = m_boneTransformDirty || (m_armature && m_armature->getArmatureTransformDirty());
    CCDisplayFactory::updateDisplay(this, dt, dirty);

    if (m_children) {
        for (CCObject* child : *m_children)
            static_cast<CCBone*>(child)->update(dt);
    }
    m_boneTransformDirty = false;
}

void CCBone::applyParentTransform(CCBone* parent)
{
    const float x = m_worldInfo->x;
    const float y = m_worldInfo->y;
    const CCAffineTransform& m = parent->m_worldTransform;
    const CCBaseData* p = parent->m_worldInfo;
    m_worldInfo->x = x * m.a + y * m.c + p->x;
    m_worldInfo->y = x * m.b + y * m.d + p->y;
    m_worldInfo->scaleX *= p->scaleX;
    m_worldInfo->scaleY *= p->scaleY;
    m_worldInfo->skewX += p->skewX;
    m_worldInfo->skewY += p->skewY;
}

void CCBone::updateColor()
{
    CCNode* display = m_displayManager->getDisplayRenderNode();
    auto* rgba = dynamic_cast<CCRGBAProtocol*>(display);
    if (rgba == nullptr)
        return;
    rgba->setColor(ccc3(uint8_t(m_displayedColor.r * m_tweenData->r / 255),
                        uint8_t(m_displayedColor.g * m_tweenData->g / 255),
                        uint8_t(m_displayedColor.b * m_tweenData->b / 255)));
    rgba->setOpacity(uint8_t(m_displayedOpacity * m_tweenData->a / 255));
}

void CCBone::setOpacity(uint8_t opacity)
{
    CCNodeRGBA::setOpacity(opacity);
    updateColor();
}

void CCBone::setColor(const ccColor3B& color)
{
    CCNodeRGBA::setColor(color);
    updateColor();
}

void CCBone::updateDisplayedOpacity(uint8_t parentOpacity)
{
    m_realOpacity = 255;
    CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void CCBone::updateDisplayedColor(const ccColor3B& parentColor)
{
    m_realColor = ccc3(255, 255, 255);
    CCNodeRGBA::updateDisplayedColor(parentColor);
    updateColor();
}

void CCBone::updateZOrder()
{
    if (m_dataVersion >= 0.3f)
        setZOrder(m_tweenData->zOrder + m_boneData->zOrder);
    else
        setZOrder(m_tweenData->zOrder);
}

void CCBone::setZOrder(int zOrder)
{
    if (m_zOrder != zOrder)
        CCNode::setZOrder(zOrder);
}

void CCBone::setBlendFunc(const ccBlendFunc& blendFunc)
{
    if (m_blendFunc.src != blendFunc.src || m_blendFunc.dst != blendFunc.dst) {
        m_blendFunc = blendFunc;
        m_blendDirty = true;
    }
}

CCAffineTransform CCBone::nodeToWorldTransform()
{
    if (m_armature == nullptr)
        return m_worldTransform;
    return CCAffineTransformConcat(m_worldTransform, m_armature->nodeToWorldTransform());
}

void CCBone::addChildBone(CCBone* child)
{
    if (child == nullptr)
        return;
    if (m_children == nullptr) {
        m_children = CCArray::createWithCapacity(4);
        m_children->retain();
    }
    if (!m_children->containsObject(child)) {
        m_children->addObject(child);
        child->setParentBone(this);
    }
}

void CCBone::removeChildBone(CCBone* child, bool recursion)
{
    if (m_children == nullptr || child == nullptr || !m_children->containsObject(child))
        return;
    if (recursion && child->m_children) {
        // Copied first: each removal shrinks the child's list.
        CCArray* grandChildren = CCArray::createWithArray(child->m_children);
        for (CCObject* o : *grandChildren)
            child->removeChildBone(static_cast<CCBone*>(o), recursion);
    }
    child->setParentBone(nullptr);
    child->getDisplayManager()->setCurrentDecorativeDisplay(nullptr);
    m_children->removeObject(child);
}

void CCBone::removeFromParent(bool recursion)
{
    if (m_parentBone)
        m_parentBone->removeChildBone(this, recursion);
}

CCArray* CCBone::getColliderBodyList()
{
    CCDecorativeDisplay* deco = m_displayManager->getCurrentDecorativeDisplay();
    if (deco && deco->getColliderDetector())
        return deco->getColliderDetector()->getColliderBodyList();
    return nullptr;
}

void CCBone::changeDisplayWithIndex(int index, bool force)
{
    m_displayManager->changeDisplayWithIndex(index, force);
}

void CCBone::changeDisplayWithName(const char* name, bool force)
{
    m_displayManager->changeDisplayWithName(name, force);
}

void CCBone::addDisplay(CCDisplayData* displayData, int index)
{
    m_displayManager->addDisplay(displayData, index);
}

void CCBone::addDisplay(CCNode* display, int index)
{
    m_displayManager->addDisplay(display, index);
}

CCNode* CCBone::getDisplayRenderNode()
{
    return m_displayManager->getDisplayRenderNode();
}

int CCBone::getDisplayRenderNodeType()
{
    return m_displayManager->getDisplayRenderNodeType();
}

}  // namespace engine::extension
