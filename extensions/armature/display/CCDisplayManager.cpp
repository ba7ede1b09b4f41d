#include "extensions/armature/display/CCDisplayManager.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/particle_nodes/CCParticleSystem.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/CCBone.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/display/CCDecorativeDisplay.h"
#include "extensions/armature/display/CCDisplayFactory.h"
#include "extensions/armature/display/CCSkin.h"
#include "extensions/armature/physics/CCColliderDetector.h"

namespace engine::extension {

CCDisplayManager* CCDisplayManager::create(CCBone* bone)
{
    auto* manager = new CCDisplayManager();
    if (manager->init(bone)) {
        manager->autorelease();
        return manager;
    }
    delete manager;
    return nullptr;
}

CCDisplayManager::~CCDisplayManager()
{
    if (m_decoDisplayList)
        m_decoDisplayList->release();
    if (m_displayRenderNode) {
        m_displayRenderNode->removeFromParentAndCleanup(true);
        m_displayRenderNode->release();
    }
}

bool CCDisplayManager::init(CCBone* bone)
{
    m_bone = bone;
    initDisplayList(bone->getBoneData());
    return true;
}

void CCDisplayManager::initDisplayList(CCBoneData* boneData)
{
    if (m_decoDisplayList)
        m_decoDisplayList->release();
    m_decoDisplayList = CCArray::create();
    m_decoDisplayList->retain();
    if (boneData == nullptr)
        return;
    for (CCObject* o : boneData->displayDataList) {
        CCDecorativeDisplay* deco = CCDecorativeDisplay::create();
        deco->setDisplayData(static_cast<CCDisplayData*>(o));
        CCDisplayFactory::createDisplay(m_bone, deco);
        m_decoDisplayList->addObject(deco);
    }
}

CCDecorativeDisplay* CCDisplayManager::getDecorativeDisplayByIndex(int index) const
{
    return static_cast<CCDecorativeDisplay*>(m_decoDisplayList->objectAtIndex(unsigned(index)));
}

void CCDisplayManager::changeDisplayWithIndex(int index, bool force)
{
    m_forceChangeDisplay = force;
    if (index == m_displayIndex)
        return;
    // An index beyond the list names no display: the call is ignored.
    if (index >= int(m_decoDisplayList->count()))
        return;
    m_displayIndex = index;
    if (index < 0) {
        if (m_displayRenderNode) {
            m_displayRenderNode->removeFromParentAndCleanup(true);
            setCurrentDecorativeDisplay(nullptr);
        }
        return;
    }
    setCurrentDecorativeDisplay(getDecorativeDisplayByIndex(index));
}

void CCDisplayManager::changeDisplayWithName(const char* name, bool force)
{
    if (name == nullptr)
        return;
    for (unsigned int i = 0; i < m_decoDisplayList->count(); ++i) {
        CCDisplayData* data = getDecorativeDisplayByIndex(int(i))->getDisplayData();
        if (data && data->displayName == name) {
            changeDisplayWithIndex(int(i), force);
            return;
        }
    }
}

void CCDisplayManager::setCurrentDecorativeDisplay(CCDecorativeDisplay* decoDisplay)
{
    if (m_currentDecoDisplay && m_currentDecoDisplay->getColliderDetector())
        m_currentDecoDisplay->getColliderDetector()->setActive(false);
    m_currentDecoDisplay = decoDisplay;
    if (m_currentDecoDisplay && m_currentDecoDisplay->getColliderDetector())
        m_currentDecoDisplay->getColliderDetector()->setActive(true);

    CCNode* displayRenderNode = decoDisplay ? decoDisplay->getDisplay() : nullptr;
    if (m_displayRenderNode) {
        if (dynamic_cast<CCArmature*>(m_displayRenderNode))
            m_bone->setChildArmature(nullptr);
        m_displayRenderNode->removeFromParentAndCleanup(true);
        m_displayRenderNode->release();
    }
    m_displayRenderNode = displayRenderNode;

    if (m_displayRenderNode) {
        if (auto* armature = dynamic_cast<CCArmature*>(m_displayRenderNode)) {
            m_bone->setChildArmature(armature);
            armature->setParentBone(m_bone);
        } else if (auto* particle = dynamic_cast<CCParticleSystem*>(m_displayRenderNode)) {
            particle->resetSystem();
        }
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_displayRenderNode)) {
            rgba->setColor(m_bone->getDisplayedColor());
            rgba->setOpacity(m_bone->getDisplayedOpacity());
        }
        m_displayRenderNode->retain();
        m_displayRenderNode->setVisible(m_visible);
        m_displayType = m_currentDecoDisplay->getDisplayData()->displayType;
    } else {
        m_displayType = DisplayNone;
    }
}

CCDecorativeDisplay* CCDisplayManager::entryForAdd(int index)
{
    if (index >= 0 && index < int(m_decoDisplayList->count()))
        return getDecorativeDisplayByIndex(index);
    CCDecorativeDisplay* deco = CCDecorativeDisplay::create();
    m_decoDisplayList->addObject(deco);
    return deco;
}

void CCDisplayManager::reshowAfterAdd(int index)
{
    if (index == m_displayIndex) {
        m_displayIndex = -1;
        changeDisplayWithIndex(index, false);
    }
}

void CCDisplayManager::addDisplay(CCDisplayData* displayData, int index)
{
    if (displayData == nullptr)
        return;
    CCDecorativeDisplay* deco = entryForAdd(index);
    CCDisplayFactory::addDisplay(m_bone, deco, displayData);
    reshowAfterAdd(index);
}

void CCDisplayManager::addDisplay(CCNode* display, int index)
{
    if (display == nullptr)
        return;
    CCDecorativeDisplay* deco = entryForAdd(index);
    CCDisplayData* displayData = nullptr;
    if (auto* skin = dynamic_cast<CCSkin*>(display)) {
        skin->setBone(m_bone);
        CCSpriteDisplayData* spriteData = CCSpriteDisplayData::create();
        spriteData->displayName = skin->getDisplayName();
        CCDisplayFactory::initSpriteDisplay(m_bone, deco, skin->getDisplayName().c_str(), skin);
        // The skin takes the placement of this entry, or of the nearest entry before it.
        CCDisplayData* placed = deco->getDisplayData();
        if (placed == nullptr) {
            for (int i = int(m_decoDisplayList->count()) - 2; i >= 0; --i) {
                placed = getDecorativeDisplayByIndex(i)->getDisplayData();
                if (placed)
                    break;
            }
        }
        auto* placedSprite = dynamic_cast<CCSpriteDisplayData*>(placed);
        if (placedSprite) {
            skin->setSkinData(placedSprite->skinData);
            spriteData->skinData.copy(&placedSprite->skinData);
        } else {
            skin->setSkinData(CCBaseData());
        }
        displayData = spriteData;
    } else if (dynamic_cast<CCParticleSystem*>(display)) {
        displayData = CCParticleDisplayData::create();
        display->removeFromParent();
        if (m_bone->getArmature())
            display->setParent(m_bone->getArmature());
    } else if (auto* armature = dynamic_cast<CCArmature*>(display)) {
        displayData = CCArmatureDisplayData::create();
        displayData->displayName = armature->getName();
        armature->setParentBone(m_bone);
    } else {
        displayData = CCDisplayData::create();
    }
    deco->setDisplay(display);
    deco->setDisplayData(displayData);
    reshowAfterAdd(index);
}

void CCDisplayManager::setVisible(bool visible)
{
    if (m_displayRenderNode == nullptr)
        return;
    m_visible = visible;
    m_displayRenderNode->setVisible(visible);
}

CCRect CCDisplayManager::getBoundingBox() const
{
    if (m_displayRenderNode == nullptr)
        return CCRect(0, 0, 0, 0);
    return m_displayRenderNode->getBoundingBox();
}

bool CCDisplayManager::containPoint(const CCPoint& point)
{
    if (!m_visible || m_displayIndex < 0 || m_displayType != DisplaySprite)
        return false;
    CCNode* child = m_currentDecoDisplay->getDisplay()->getChildByTag(0);
    if (child == nullptr)
        return false;
    const CCPoint local = child->convertToNodeSpace(point);
    const CCSize& size = child->getContentSize();
    return CCRect(0, 0, size.width, size.height).containsPoint(local);
}

bool CCDisplayManager::containPoint(float x, float y)
{
    return containPoint(CCPoint(x, y));
}

}  // namespace engine::extension
