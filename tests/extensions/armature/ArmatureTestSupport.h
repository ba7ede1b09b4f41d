#pragma once
// Decoding armature texts straight into the data manager, and a fixture that tears the
// manager and the reader down after each test.

#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "extensions/armature/utils/CCDataReaderHelper.h"
#include "tests/support/ArmatureWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace armaturetest {

using namespace engine::extension;

enum class Form { Xml, Json, Csb };

inline void decode(Form form, const std::string& content, const std::string& filename = "folder/figure")
{
    DataInfo info;
    info.filename = filename;
    info.baseFilePath = "folder/";
    switch (form) {
    case Form::Xml: CCDataReaderHelper::addDataFromCache(content, &info); break;
    case Form::Json: CCDataReaderHelper::addDataFromJsonCache(content, &info); break;
    case Form::Csb: CCDataReaderHelper::addDataFromBinaryCache(content, &info); break;
    }
}

inline CCArmatureDataManager* manager()
{
    return CCArmatureDataManager::sharedArmatureDataManager();
}

class ArmatureDecodeTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        CCArmatureDataManager::destroyInstance();
        CCDataReaderHelper::setPositionReadScale(1.0f);
    }

    static CCMovementBoneData* track(const char* animation, const char* movement, const char* bone)
    {
        CCAnimationData* a = manager()->getAnimationData(animation);
        if (a == nullptr || a->getMovement(movement) == nullptr) return nullptr;
        return a->getMovement(movement)->getMovementBoneData(bone);
    }
    static CCMovementData* movement(const char* animation, const char* name)
    {
        CCAnimationData* a = manager()->getAnimationData(animation);
        return a != nullptr ? a->getMovement(name) : nullptr;
    }
};

}  // namespace armaturetest
