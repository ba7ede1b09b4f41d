#include "extensions/armature/display/CCDisplayFactory.h"

#include "engine/CCFileUtils.h"
#include "engine/particle_nodes/CCParticleSystemQuad.h"
#include "engine/platform/CCCommon.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/CCBone.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/display/CCDecorativeDisplay.h"
#include "extensions/armature/display/CCDisplayManager.h"
#include "extensions/armature/display/CCSkin.h"
#include "extensions/armature/physics/CCColliderDetector.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "extensions/armature/utils/CCTransformHelp.h"

#include <string>

namespace engine::extension {

namespace {
// The name up to its last dot (all of it when there is none).
std::string displayFactoryStem(const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Whether the bone may show the armature of that name: not when the name is that of the bone's
// armature or of one the bone's armature is shown in (a file's armatures may show each other
// without end), nor beyond the nesting limit.
bool displayFactoryMayNest(CCBone* bone, const std::string& name)
{
    int depth = 0;
    for (CCArmature* armature = bone->getArmature(); armature != nullptr;) {
        if (armature->getName() == name) {
            logMessage("armature %s shows itself through bone %s; the display is left empty", name.c_str(),
                       bone->getName().c_str());
            return false;
        }
        if (++depth >= CCArmature::kMaxNestingDepth) {
            logMessage("armature %s nests deeper than %d armatures; the display is left empty", name.c_str(),
                       CCArmature::kMaxNestingDepth);
            return false;
        }
        CCBone* parent = armature->getParentBone();
        armature = parent != nullptr ? parent->getArmature() : nullptr;
    }
    return true;
}
}  // namespace

void CCDisplayFactory::createDisplay(CCBone* bone, CCDecorativeDisplay* decoDisplay)
{
    CCDisplayData* data = decoDisplay->getDisplayData();
    switch (data->displayType) {
    case DisplaySprite: {
        const std::string stem = displayFactoryStem(data->displayName);
        CCSkin* skin = stem.empty() ? CCSkin::create() : CCSkin::createWithSpriteFrameName((stem + ".png").c_str());
        decoDisplay->setDisplay(skin);
        if (skin == nullptr)
            return;
        skin->setBone(bone);
        initSpriteDisplay(bone, decoDisplay, data->displayName.c_str(), skin);
        CCArmature* armature = bone->getArmature();
        if (armature) {
            auto* spriteData = dynamic_cast<CCSpriteDisplayData*>(data);
            if (armature->getArmatureData()->dataVersion >= 0.3f && spriteData)
                skin->setSkinData(spriteData->skinData);
            else
                skin->setSkinData(*bone->getBoneData());
        }
        break;
    }
    case DisplayArmature:
        decoDisplay->setDisplay(displayFactoryMayNest(bone, data->displayName)
                                    ? CCArmature::create(data->displayName.c_str(), bone)
                                    : nullptr);
        break;
    case DisplayParticle: {
        // A name from a file: it resolves only inside the resource and data roots.
        const std::string path =
            CCFileUtils::sharedFileUtils()->fullPathFromRelativeFileConfined(data->displayName.c_str(), nullptr);
        if (path.empty() && !data->displayName.empty())
            logMessage("particle file %s is missing or outside the resources; the display is left empty",
                       data->displayName.c_str());
        CCParticleSystemQuad* system = path.empty() ? nullptr : CCParticleSystemQuad::create(path.c_str());
        if (system) {
            system->removeFromParent();
            if (bone->getArmature())
                system->setParent(bone->getArmature());
        }
        decoDisplay->setDisplay(system);
        break;
    }
    default:
        break;
    }
}

void CCDisplayFactory::addDisplay(CCBone* bone, CCDecorativeDisplay* decoDisplay, CCDisplayData* displayData)
{
    CCDisplayData* copy = nullptr;
    switch (displayData->displayType) {
    case DisplaySprite: copy = CCSpriteDisplayData::create(); break;
    case DisplayArmature: copy = CCArmatureDisplayData::create(); break;
    case DisplayParticle: copy = CCParticleDisplayData::create(); break;
    default: copy = CCDisplayData::create(); break;
    }
    copy->copy(displayData);
    decoDisplay->setDisplayData(copy);
    createDisplay(bone, decoDisplay);
}

void CCDisplayFactory::initSpriteDisplay(CCBone* bone, CCDecorativeDisplay* decoDisplay, const char* displayName,
                                         CCSkin* skin)
{
    const std::string stem = displayFactoryStem(displayName ? displayName : "");
    CCTextureData* textureData = CCArmatureDataManager::sharedArmatureDataManager()->getTextureData(stem.c_str());
    if (textureData == nullptr)
        return;
    skin->setAnchorPoint(CCPoint(textureData->pivotX, textureData->pivotY));
    if (textureData->contourDataList.count() > 0) {
        CCColliderDetector* detector = CCColliderDetector::create(bone);
        detector->addContourDataList(&textureData->contourDataList);
        decoDisplay->setColliderDetector(detector);
    }
}

void CCDisplayFactory::updateDisplay(CCBone* bone, float dt, bool dirty)
{
    CCDisplayManager* manager = bone->getDisplayManager();
    CCNode* display = manager->getDisplayRenderNode();
    if (display == nullptr)
        return;
    switch (manager->getDisplayRenderNodeType()) {
    case DisplaySprite:
        if (dirty) {
            auto* skin = static_cast<CCSkin*>(display);
            skin->updateArmatureTransform();
            // The contours follow only when something moved.
            CCDecorativeDisplay* deco = manager->getCurrentDecorativeDisplay();
            if (deco && deco->getColliderDetector()) {
                CCAffineTransform t = CCAffineTransformTranslate(skin->nodeToParentTransform(),
                                                                 skin->getAnchorPointInPoints().x,
                                                                 skin->getAnchorPointInPoints().y);
                if (bone->getArmature())
                    t = CCAffineTransformConcat(t, bone->getArmature()->nodeToParentTransform());
                deco->getColliderDetector()->updateTransform(t);
            }
        }
        break;
    case DisplayParticle: {
        CCBaseData decomposed;
        CCTransformHelp::matrixToNode(bone->getNodeToArmatureTransform(), decomposed);
        display->setPosition(CCPoint(decomposed.x, decomposed.y));
        display->setScaleX(decomposed.scaleX);
        display->setScaleY(decomposed.scaleY);
        display->update(dt);
        break;
    }
    case DisplayArmature: {
        auto* armature = static_cast<CCArmature*>(display);
        armature->sortAllChildren();
        armature->update(dt);
        break;
    }
    case DisplayNone:
        // A plain node has no transform of its own from the bone: it takes the bone's whole.
        display->setAdditionalTransform(bone->getNodeToArmatureTransform());
        break;
    default:
        break;
    }
}

}  // namespace engine::extension
