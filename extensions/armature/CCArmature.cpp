#include "extensions/armature/CCArmature.h"

#include "engine/CCArray.h"
#include "engine/platform/CCCommon.h"
#include "engine/draw_nodes/CCDrawingPrimitives.h"
#include "engine/effects/CCGridBase.h"
#include "engine/math/GL/matrix.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureAtlas.h"
#include "extensions/armature/CCBatchNode.h"
#include "extensions/armature/CCBone.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/display/CCDecorativeDisplay.h"
#include "extensions/armature/display/CCDisplayManager.h"
#include "extensions/armature/display/CCSkin.h"
#include "extensions/armature/physics/CCColliderDetector.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine::extension {

namespace {
bool armatureIsDefaultBlend(const ccBlendFunc& blend)
{
    return blend.src == GL_ONE && blend.dst == GL_ONE_MINUS_SRC_ALPHA;
}
}  // namespace

void armatureFlushAtlas(CCTextureAtlas* atlas)
{
    if (atlas == nullptr)
        return;
    atlas->drawQuads();
    atlas->removeAllQuads();
}

void armatureVisitDrawOnly(CCNode* node)
{
    if (!node->isVisible())
        return;
    kmGLPushMatrix();
    CCGridBase* grid = node->getGrid();
    const bool gridActive = grid && grid->isActive();
    if (gridActive) {
        grid->beforeDraw();
        node->transformAncestors();
    }
    node->transform();
    node->sortAllChildren();
    node->draw();
    node->setOrderOfArrival(0);
    if (gridActive)
        grid->afterDraw(node);
    kmGLPopMatrix();
}

CCTextureAtlas* armatureAtlasInDictionary(CCDictionary* atlases, CCTexture2D* texture)
{
    if (texture == nullptr)
        return nullptr;
    const intptr_t key = intptr_t(texture->getName());
    auto* atlas = static_cast<CCTextureAtlas*>(atlases->objectForIntKey(key));
    if (atlas == nullptr) {
        // Grown by doubling while drawing.
        atlas = CCTextureAtlas::create(texture, 4);
        atlases->setObjectForIntKey(atlas, key);
    }
    return atlas;
}

CCArmature* CCArmature::create()
{
    return create(nullptr, nullptr);
}

CCArmature* CCArmature::create(const char* name)
{
    return create(name, nullptr);
}

CCArmature* CCArmature::create(const char* name, CCBone* parentBone)
{
    auto* armature = new CCArmature();
    if (armature->init(name, parentBone)) {
        armature->autorelease();
        return armature;
    }
    delete armature;
    return nullptr;
}

CCArmature::~CCArmature()
{
    if (m_boneDic) {
        // Particle displays point at the armature without being its children; bones may
        // outlive it, so those pointers go now.
        CCDictElement* element = nullptr;
        CCDICT_FOREACH(m_boneDic, element)
        {
            CCArray* list = static_cast<CCBone*>(element->getObject())->getDisplayManager()->getDecorativeDisplayList();
            for (CCObject* o : *list) {
                CCNode* display = static_cast<CCDecorativeDisplay*>(o)->getDisplay();
                if (display && display->getParent() == this)
                    display->setParent(nullptr);
            }
        }
        m_boneDic->removeAllObjects();
        m_boneDic->release();
    }
    if (m_topBoneList) {
        m_topBoneList->removeAllObjects();
        m_topBoneList->release();
    }
    if (m_animation)
        m_animation->release();
    if (m_textureAtlasDic)
        m_textureAtlasDic->release();
}

bool CCArmature::init(const char* name, CCBone* parentBone)
{
    m_parentBone = parentBone;
    return init(name);
}

bool CCArmature::init(const char* name)
{
    if (!CCNodeRGBA::init())
        return false;
    removeAllChildren();

    if (m_animation)
        m_animation->release();
    m_animation = new CCArmatureAnimation();
    m_animation->init(this);

    if (m_boneDic)
        m_boneDic->release();
    m_boneDic = new CCDictionary();
    if (m_topBoneList)
        m_topBoneList->release();
    m_topBoneList = new CCArray();
    if (m_textureAtlasDic)
        m_textureAtlasDic->release();
    m_textureAtlasDic = new CCDictionary();

    m_blendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    m_name = name ? name : "";
    m_refusedBones.clear();

    CCArmatureDataManager* manager = CCArmatureDataManager::sharedArmatureDataManager();
    if (!m_name.empty()) {
        CCAnimationData* animationData = manager->getAnimationData(m_name.c_str());
        CCArmatureData* armatureData = manager->getArmatureData(m_name.c_str());
        if (animationData == nullptr || armatureData == nullptr)
            return false;
        m_animation->setAnimationData(animationData);
        m_armatureData = armatureData;

        CCMovementData* firstMovement =
            animationData->movementNames.empty() ? nullptr : animationData->getMovement(animationData->movementNames[0]);
        CCDictElement* element = nullptr;
        CCDICT_FOREACH(&armatureData->boneDataDic, element)
        {
            CCBone* bone = createBone(element->getStrKey());
            if (bone == nullptr || firstMovement == nullptr)
                continue;
            CCMovementBoneData* track = firstMovement->getMovementBoneData(bone->getName());
            if (track && track->frameList.count() > 0) {
                CCFrameData* frame = track->getFrameData(0);
                bone->getTweenData()->copy(frame);
                bone->changeDisplayWithIndex(frame->displayIndex, false);
            }
        }
        update(0.0f);
        updateOffsetPoint();
    } else {
        m_name = "new_armature";
        m_armatureData = CCArmatureData::create();
        m_armatureData->name = m_name;
        CCAnimationData* animationData = CCAnimationData::create();
        animationData->name = m_name;
        manager->addArmatureData(m_name.c_str(), m_armatureData, "");
        manager->addAnimationData(m_name.c_str(), animationData, "");
        m_animation->setAnimationData(animationData);
    }

    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

CCBone* CCArmature::createBone(const char* boneName)
{
    if (CCBone* existing = getBone(boneName))
        return existing;
    // The definitions from this bone up to the first ancestor that exists or has no parent,
    // walked without recursion: a file's parent names may loop or chain without end.
    if (boneName == nullptr)
        return nullptr;
    std::vector<CCBoneData*> chain;
    std::unordered_set<std::string> seen;
    int depth = 0;
    bool refused = false;
    for (CCBoneData* data = m_armatureData->getBoneData(boneName); data != nullptr;
         data = m_armatureData->getBoneData(data->parentName)) {
        if (m_refusedBones.count(data->name) != 0) {
            refused = true;
            break;
        }
        if (!seen.insert(data->name).second) {
            logMessage("armature %s: the parents of bone %s loop; the bones of the loop are left out",
                       m_name.c_str(), data->name.c_str());
            refused = true;
            break;
        }
        chain.push_back(data);
        if (data->parentName.empty())
            break;
        if (CCBone* parent = getBone(data->parentName.c_str())) {
            for (CCBone* b = parent; b != nullptr; b = b->getParentBone())
                ++depth;
            break;
        }
    }
    depth += int(chain.size());
    if (refused) {
        // Every bone of the walk leads into the loop or to a bone left out.
        for (CCBoneData* data : chain)
            m_refusedBones.insert(data->name);
        return nullptr;
    }
    if (depth > kMaxBoneDepth) {
        logMessage("armature %s: bone %s lies %d bones deep, deeper than %d; the bone is left out", m_name.c_str(),
                   chain.front()->name.c_str(), depth, kMaxBoneDepth);
        // Only the bones of the walk beyond the limit: their ancestors are built when asked for.
        for (std::size_t i = 0; i < chain.size() && depth - int(i) > kMaxBoneDepth; ++i)
            m_refusedBones.insert(chain[i]->name);
        return nullptr;
    }
    // Parents first, so a child always finds its parent in the dictionary.
    CCBone* bone = nullptr;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        CCBoneData* data = *it;
        bone = CCBone::create(data->name.c_str());
        addBone(bone, data->parentName.c_str());
        bone->setBoneData(data);
        bone->getDisplayManager()->changeDisplayWithIndex(-1, false);
    }
    return bone;
}

void CCArmature::addBone(CCBone* bone, const char* parentName)
{
    if (bone == nullptr)
        return;
    CCBone* parent = parentName && *parentName ? getBone(parentName) : nullptr;
    if (parent)
        parent->addChildBone(bone);
    else
        m_topBoneList->addObject(bone);
    bone->setArmature(this);
    m_boneDic->setObjectForKey(bone, bone->getName());
    addChild(bone, bone->getZOrder(), bone->getTag());
}

CCBone* CCArmature::getBone(const char* name) const
{
    if (name == nullptr || m_boneDic == nullptr)
        return nullptr;
    return static_cast<CCBone*>(m_boneDic->objectForKey(name));
}

void CCArmature::removeBone(CCBone* bone, bool recursion)
{
    if (bone == nullptr)
        return;
    bone->retain();
    bone->setArmature(nullptr);
    bone->removeFromParent(recursion);
    if (m_topBoneList->containsObject(bone))
        m_topBoneList->removeObject(bone);
    m_boneDic->removeObjectForKey(bone->getName());
    removeChild(bone, true);
    bone->release();
}

void CCArmature::changeBoneParent(CCBone* bone, const char* parentName)
{
    if (bone == nullptr)
        return;
    if (CCBone* oldParent = bone->getParentBone()) {
        oldParent->getChildren()->removeObject(bone);
        bone->setParentBone(nullptr);
    }
    if (parentName == nullptr) {
        // Detached: in no list, so no longer updated.
        if (m_topBoneList->containsObject(bone))
            m_topBoneList->removeObject(bone);
        return;
    }
    CCBone* parent = getBone(parentName);
    if (parent) {
        parent->addChildBone(bone);
        if (m_topBoneList->containsObject(bone))
            m_topBoneList->removeObject(bone);
    } else if (!m_topBoneList->containsObject(bone)) {
        m_topBoneList->addObject(bone);
    }
}

void CCArmature::setParentBone(CCBone* parentBone)
{
    m_parentBone = parentBone;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_boneDic, element)
    {
        static_cast<CCBone*>(element->getObject())->setArmature(this);
    }
}

void CCArmature::update(float dt)
{
    m_animation->update(dt);
    for (CCObject* o : *m_topBoneList)
        static_cast<CCBone*>(o)->update(dt);
    m_armatureTransformDirty = false;
}

void CCArmature::onEnter()
{
    CCNodeRGBA::onEnter();
    scheduleUpdate();
}

void CCArmature::onExit()
{
    CCNodeRGBA::onExit();
    unscheduleUpdate();
}

CCAffineTransform CCArmature::nodeToParentTransform()
{
    if (m_transformDirty) {
        m_armatureTransformDirty = true;
        float x = m_position.x;
        float y = m_position.y;
        if (m_ignoreAnchorPointForPosition) {
            x += m_anchorPointInPoints.x;
            y += m_anchorPointInPoints.y;
        }
        float cx = 1.0f, sx = 0.0f, cy = 1.0f, sy = 0.0f;
        if (m_rotationX != 0.0f || m_rotationY != 0.0f) {
            const float radiansX = m_rotationX * 0.017453292f;
            const float radiansY = m_rotationY * 0.017453292f;
            cx = std::cos(radiansX);
            sx = std::sin(-radiansX);
            cy = std::cos(radiansY);
            sy = std::sin(-radiansY);
        }
        // The offset point anchors the armature at its data's origin.
        x += cy * m_offsetPoint.x * m_scaleX - sx * m_offsetPoint.y * m_scaleY;
        y += sy * m_offsetPoint.x * m_scaleX + cx * m_offsetPoint.y * m_scaleY;

        const bool needsSkew = m_skewX != 0.0f || m_skewY != 0.0f;
        const CCPoint& anchor = m_anchorPointInPoints;
        const bool hasAnchor = !anchor.equals(CCPointZero);
        if (!needsSkew && hasAnchor) {
            x += -cy * anchor.x * m_scaleX + sx * anchor.y * m_scaleY;
            y += -sy * anchor.x * m_scaleX - cx * anchor.y * m_scaleY;
        }
        m_transform = CCAffineTransformMake(cy * m_scaleX, sy * m_scaleX, -sx * m_scaleY, cx * m_scaleY, x, y);
        if (needsSkew) {
            const CCAffineTransform skew = CCAffineTransformMake(1.0f, std::tan(m_skewY * kCCDegreesToRadians),
                                                                 std::tan(m_skewX * kCCDegreesToRadians), 1.0f,
                                                                 0.0f, 0.0f);
            m_transform = CCAffineTransformConcat(skew, m_transform);
            if (hasAnchor)
                m_transform = CCAffineTransformTranslate(m_transform, -anchor.x, -anchor.y);
        }
        if (m_additionalTransformDirty) {
            m_transform = CCAffineTransformConcat(m_transform, m_additionalTransform);
            m_additionalTransformDirty = false;
        }
        m_transformDirty = false;
    }
    return m_transform;
}

void CCArmature::visit()
{
    armatureVisitDrawOnly(this);
}

void CCArmature::setUpArmatureDraw()
{
    setUpDraw();
    ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
}

void CCArmature::draw()
{
    if (m_parentBone == nullptr && m_batchNode == nullptr)
        setUpArmatureDraw();
    if (m_children == nullptr)
        return;

    for (unsigned int i = 0; i < m_children->count(); ++i) {
        auto* node = static_cast<CCNode*>(m_children->objectAtIndex(i));
        if (node == nullptr)
            break;
        auto* bone = dynamic_cast<CCBone*>(node);
        if (bone == nullptr) {
            armatureFlushAtlas(m_textureAtlas);
            node->visit();
            setUpArmatureDraw();
            continue;
        }
        CCNode* display = bone->getDisplayRenderNode();
        if (display == nullptr)
            continue;
        switch (bone->getDisplayRenderNodeType()) {
        case DisplaySprite: {
            auto* skin = static_cast<CCSkin*>(display);
            CCTextureAtlas* atlas = skin->getTextureAtlas();
            const ccBlendFunc blend = bone->getBlendFunc();
            const bool defaultBlend = armatureIsDefaultBlend(blend);
            if (m_textureAtlas && !(m_textureAtlas == atlas && defaultBlend))
                armatureFlushAtlas(m_textureAtlas);
            m_textureAtlas = atlas;
            if (atlas == nullptr)
                break;
            if (atlas->getCapacity() == atlas->getTotalQuads() && !atlas->resizeCapacity(atlas->getCapacity() * 2))
                return;
            skin->updateTransform();
            if (!defaultBlend) {
                ccGLBlendFunc(blend.src, blend.dst);
                armatureFlushAtlas(atlas);
                ccGLBlendFunc(m_blendFunc.src, m_blendFunc.dst);
            }
            break;
        }
        case DisplayArmature: {
            auto* armature = static_cast<CCArmature*>(display);
            CCTextureAtlas* atlas = armature->getTextureAtlas();
            if (m_textureAtlas && m_textureAtlas != atlas)
                armatureFlushAtlas(m_textureAtlas);
            armature->draw();
            m_textureAtlas = armature->getTextureAtlas();
            break;
        }
        default:
            armatureFlushAtlas(m_textureAtlas);
            display->visit();
            setUpArmatureDraw();
            break;
        }
    }

    if (m_textureAtlas && m_batchNode == nullptr && m_parentBone == nullptr) {
        armatureFlushAtlas(m_textureAtlas);
        m_textureAtlas = nullptr;
    }
}

CCTextureAtlas* CCArmature::getTextureAtlasWithTexture(CCTexture2D* texture)
{
    if (texture == nullptr)
        return nullptr;
    if (m_parentBone && m_parentBone->getArmature())
        return m_parentBone->getArmature()->getTextureAtlasWithTexture(texture);
    if (m_batchNode)
        return m_batchNode->getTextureAtlasWithTexture(texture);
    return armatureAtlasInDictionary(m_textureAtlasDic, texture);
}

CCRect CCArmature::getBoundingBox()
{
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    CCRect box(0, 0, 0, 0);
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_boneDic, element)
    {
        auto* bone = static_cast<CCBone*>(element->getObject());
        const CCRect r = bone->getDisplayManager()->getBoundingBox();
        if (r.size.width == 0.0f || r.size.height == 0.0f)
            continue;
        if (first) {
            minX = r.getMinX(), minY = r.getMinY(), maxX = r.getMaxX(), maxY = r.getMaxY();
            first = false;
        } else {
            minX = std::min(minX, r.getMinX());
            minY = std::min(minY, r.getMinY());
            maxX = std::max(maxX, r.getMaxX());
            maxY = std::max(maxY, r.getMaxY());
        }
        box = CCRect(minX, minY, maxX - minX, maxY - minY);
    }
    return CCRectApplyAffineTransform(box, nodeToParentTransform());
}

void CCArmature::updateOffsetPoint()
{
    const CCRect rect = getBoundingBox();
    setContentSize(rect.size);
    m_offsetPoint = CCPoint(-rect.origin.x, -rect.origin.y);
    if (rect.size.width != 0.0f && rect.size.height != 0.0f)
        setAnchorPoint(CCPoint(m_offsetPoint.x / rect.size.width, m_offsetPoint.y / rect.size.height));
}

void CCArmature::drawContour()
{
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_boneDic, element)
    {
        CCArray* bodies = static_cast<CCBone*>(element->getObject())->getColliderBodyList();
        if (bodies == nullptr)
            continue;
        for (CCObject* o : *bodies) {
            CCArray* vertices = static_cast<ColliderBody*>(o)->getCalculatedVertexList();
            std::vector<CCPoint> points;
            for (CCObject* v : *vertices) {
                auto* p = static_cast<CCContourVertex2*>(v);
                points.emplace_back(p->x, p->y);
            }
            if (!points.empty())
                ccDrawPoly(points.data(), unsigned(points.size()), true);
        }
    }
}

}  // namespace engine::extension
