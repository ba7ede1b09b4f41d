#include "extensions/armature/CCBatchNode.h"

#include "engine/CCArray.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureAtlas.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/CCBone.h"
#include "extensions/armature/display/CCDecorativeDisplay.h"
#include "extensions/armature/display/CCDisplayManager.h"
#include "extensions/armature/display/CCSkin.h"

namespace engine::extension {

CCBatchNode* CCBatchNode::create()
{
    auto* batch = new CCBatchNode();
    if (batch->init()) {
        batch->autorelease();
        return batch;
    }
    delete batch;
    return nullptr;
}

CCBatchNode::~CCBatchNode()
{
    if (m_textureAtlasDic)
        m_textureAtlasDic->release();
}

bool CCBatchNode::init()
{
    const bool ok = CCNode::init();
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    if (m_textureAtlasDic)
        m_textureAtlasDic->release();
    m_textureAtlasDic = new CCDictionary();
    return ok;
}

CCTextureAtlas* CCBatchNode::getTextureAtlasWithTexture(CCTexture2D* texture)
{
    return armatureAtlasInDictionary(m_textureAtlasDic, texture);
}

void CCBatchNode::moveSkinsTo(CCArmature* armature, bool toBatch, CCBatchNode* batch)
{
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(armature->getBoneDic(), element)
    {
        auto* bone = static_cast<CCBone*>(element->getObject());
        CCArray* list = bone->getDisplayManager()->getDecorativeDisplayList();
        for (CCObject* o : *list) {
            auto* skin = dynamic_cast<CCSkin*>(static_cast<CCDecorativeDisplay*>(o)->getDisplay());
            if (skin == nullptr)
                continue;
            skin->setTextureAtlas(toBatch ? batch->getTextureAtlasWithTexture(skin->getTexture())
                                          : armature->getTextureAtlasWithTexture(skin->getTexture()));
        }
    }
}

void CCBatchNode::addChild(CCNode* child)
{
    if (child)
        addChild(child, child->getZOrder(), child->getTag());
}

void CCBatchNode::addChild(CCNode* child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->getTag());
}

void CCBatchNode::addChild(CCNode* child, int zOrder, int tag)
{
    CCNode::addChild(child, zOrder, tag);
    if (auto* armature = dynamic_cast<CCArmature*>(child)) {
        armature->setBatchNode(this);
        moveSkinsTo(armature, true, this);
    }
}

void CCBatchNode::removeChild(CCNode* child, bool cleanup)
{
    if (auto* armature = dynamic_cast<CCArmature*>(child)) {
        armature->setBatchNode(nullptr);
        moveSkinsTo(armature, false, this);
    }
    CCNode::removeChild(child, cleanup);
}

void CCBatchNode::visit()
{
    armatureVisitDrawOnly(this);
}

void CCBatchNode::draw()
{
    setUpDraw();
    if (m_children == nullptr)
        return;
    for (unsigned int i = 0; i < m_children->count(); ++i) {
        auto* node = static_cast<CCNode*>(m_children->objectAtIndex(i));
        if (node == nullptr)
            break;
        auto* armature = dynamic_cast<CCArmature*>(node);
        if (armature == nullptr) {
            node->visit();
            continue;
        }
        if (m_atlas && m_atlas != armature->getTextureAtlas())
            armatureFlushAtlas(m_atlas);
        armature->visit();
        m_atlas = armature->getTextureAtlas();
    }
    if (m_atlas) {
        armatureFlushAtlas(m_atlas);
        m_atlas = nullptr;
    }
}

}  // namespace engine::extension
