// Armature files: the first byte picks the form (XML, JSON or the binary container), the rest
// is the file. What decodes goes into the data manager; every record is then walked, the first
// armature decoded is built and its first movement played for a few frames, and the manager
// torn down, so that each input starts afresh.
//
// options: -max_len=262144
// (room for nesting a hundred thousand levels deep, which the JSON reader must refuse)

#include "fuzz/FuzzSupport.h"

#include "extensions/armature/CCArmature.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "extensions/armature/utils/CCDataReaderHelper.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

float armatureFuzzWalk(CCDictionary* dictionary)
{
    float sum = 0;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(dictionary, element)
    {
        if (auto* armature = dynamic_cast<CCArmatureData*>(element->getObject())) {
            CCDictElement* bone = nullptr;
            CCDICT_FOREACH(&armature->boneDataDic, bone)
            {
                auto* b = static_cast<CCBoneData*>(bone->getObject());
                sum += b->x + float(b->displayDataList.count() + b->name.size());
            }
        } else if (auto* animation = dynamic_cast<CCAnimationData*>(element->getObject())) {
            for (const std::string& name : animation->movementNames) {
                CCMovementData* movement = animation->getMovement(name);
                CCDictElement* track = nullptr;
                CCDICT_FOREACH(&movement->movBoneDataDic, track)
                {
                    auto* t = static_cast<CCMovementBoneData*>(track->getObject());
                    for (unsigned i = 0; i < t->frameList.count(); ++i) {
                        CCFrameData* f = t->getFrameData(int(i));
                        sum += f->skewX + float(f->frameID);
                        for (int p = 0; p < f->easingParamNumber; ++p) sum += f->easingParams[p];
                    }
                }
            }
        } else if (auto* texture = dynamic_cast<CCTextureData*>(element->getObject())) {
            for (unsigned i = 0; i < texture->contourDataList.count(); ++i)
                sum += float(texture->getContourData(int(i))->vertexList.count());
        }
    }
    return sum;
}

// Builds the first armature in the manager and steps its first movement, with frame times from
// a sixtieth of a second up to a whole second.
void armatureFuzzPlay(CCDictionary* armatures)
{
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(armatures, element)
    {
        CCArmature* armature = CCArmature::create(element->getStrKey());
        if (armature == nullptr) return;
        armature->getAnimation()->playWithIndex(0);
        for (float dt : {1.0f / 60, 0.25f, 1.0f / 60, 1.0f, 0.5f, 1.0f / 60}) armature->update(dt);
        return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Armatures take the shader cache's programs.
    fuzzsupport::ensureGL();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    const unsigned form = fuzzsupport::selector(data, size) % 3;
    const std::string content = size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : "";
    {
        DataInfo info;
        info.filename = "fuzz/input";
        info.baseFilePath = "fuzz/";
        if (form == 0)
            CCDataReaderHelper::addDataFromCache(content, &info);
        else if (form == 1)
            CCDataReaderHelper::addDataFromJsonCache(content, &info);
        else
            CCDataReaderHelper::addDataFromBinaryCache(content, &info);
    }
    CCArmatureDataManager* manager = CCArmatureDataManager::sharedArmatureDataManager();
    volatile float sum = armatureFuzzWalk(manager->getArmatureDatas()) + armatureFuzzWalk(manager->getAnimationDatas()) +
                         armatureFuzzWalk(manager->getTextureDatas());
    (void)sum;
    armatureFuzzPlay(manager->getArmatureDatas());
    CCArmatureDataManager::destroyInstance();
    return 0;
}
