// The JSON form: content scale, the version switches (0.3 frame IDs, 1.0 unwrapping, 1.1
// colour member), displays by type, textures and contours.

#include "tests/extensions/armature/ArmatureTestSupport.h"

using namespace armaturetest;

namespace {

class JsonFormatTest : public ArmatureDecodeTest {
protected:
    // A file of one armature "rig" (version given) and one animation "rig" with movement "m".
    static std::string file(const std::string& version, const std::string& bones, const std::string& movement,
                            const std::string& extra = "")
    {
        return "{" + extra + "\"armature_data\":[{\"name\":\"rig\"," + version + "\"bone_data\":[" + bones +
               "]}],\"animation_data\":[{\"name\":\"rig\",\"mov_data\":[" + movement + "]}]}";
    }
    static std::string track(const std::string& frames)
    {
        return "{\"name\":\"m\",\"dr\":10,\"mov_bone_data\":[{\"name\":\"arm\",\"dl\":0.5,\"frame_data\":[" + frames +
               "]}]}";
    }
    static CCMovementBoneData* arm() { return ArmatureDecodeTest::track("rig", "m", "arm"); }
};

TEST_F(JsonFormatTest, ContentScaleHalvesPositions)
{
    const std::string bones =
        "{\"name\":\"arm\",\"x\":10,\"y\":-8,\"display_data\":[{\"name\":\"a.png\",\"skin_data\":[{\"x\":4,\"y\":6}]}]}";
    for (const char* scale : {"", "\"content_scale\":0.5,"}) {
        decode(Form::Json, file("\"version\":1.5,", bones, track("{\"x\":20,\"y\":2,\"fi\":0}"), scale));
        const float factor = scale[0] != '\0' ? 0.5f : 1.0f;
        CCBoneData* bone = manager()->getArmatureData("rig")->getBoneData("arm");
        EXPECT_EQ(bone->x, 10 * factor);
        EXPECT_EQ(bone->y, -8 * factor);
        auto* display = static_cast<CCSpriteDisplayData*>(bone->getDisplayData(0));
        EXPECT_EQ(display->skinData.x, 4 * factor);
        EXPECT_EQ(display->skinData.y, 6 * factor);
        EXPECT_EQ(arm()->getFrameData(0)->x, 20 * factor);
        EXPECT_EQ(arm()->delay, 0.5f) << "stored as read";
        CCArmatureDataManager::destroyInstance();
    }
}

TEST_F(JsonFormatTest, OldVersionsCountDurationsNewOnesReadFrameIds)
{
    decode(Form::Json, file("\"version\":0.2,", "", track("{\"dr\":4,\"fi\":7},{\"dr\":6,\"x\":3}")));
    ASSERT_EQ(arm()->frameList.count(), 3u);
    EXPECT_EQ(arm()->getFrameData(0)->frameID, 0);
    EXPECT_EQ(arm()->getFrameData(1)->frameID, 4);
    EXPECT_EQ(arm()->getFrameData(2)->frameID, 10);
    EXPECT_EQ(arm()->getFrameData(2)->x, 3.0f) << "a copy of the last frame";
    EXPECT_EQ(arm()->duration, 10.0f);
    CCArmatureDataManager::destroyInstance();

    decode(Form::Json, file("\"version\":1.2,", "", track("{\"fi\":0,\"dr\":4},{\"fi\":8}")));
    ASSERT_EQ(arm()->frameList.count(), 2u);
    EXPECT_EQ(arm()->getFrameData(0)->frameID, 0);
    EXPECT_EQ(arm()->getFrameData(1)->frameID, 8);
    EXPECT_EQ(arm()->getFrameData(0)->duration, 1) << "durations are not read from 0.3 on";
    EXPECT_EQ(arm()->duration, 0.0f);
}

TEST_F(JsonFormatTest, RotationsUnwrapOnlyBeforeVersionOne)
{
    for (const char* version : {"\"version\":0.5,", "\"version\":1.0,"}) {
        decode(Form::Json, file(version, "", track("{\"kX\":3,\"fi\":0},{\"kX\":-3,\"fi\":1}")));
        const bool old = std::string(version).find("0.5") != std::string::npos;
        EXPECT_NEAR(arm()->getFrameData(0)->skewX, old ? -3.2831853f : 3.0f, 1e-4f) << version;
        CCArmatureDataManager::destroyInstance();
    }
}

TEST_F(JsonFormatTest, MovementAndFrameMembers)
{
    decode(Form::Json,
           file("\"version\":1.2,", "",
                "{\"name\":\"m\",\"lp\":false,\"drTW\":5,\"to\":2,\"dr\":9,\"sc\":2.0,\"twE\":27,\"mov_bone_data\":["
                "{\"name\":\"arm\",\"frame_data\":[{\"twE\":-1,\"twEP\":[0.1,0.2,null,0.4],\"dI\":2,\"bd_src\":770,"
                "\"bd_dst\":1,\"tweenFrame\":false,\"evt\":\"step\"},{}]}]},"
                "{\"name\":\"n\",\"sc\":2.0}"));
    CCMovementData* m = movement("rig", "m");
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->loop);
    EXPECT_EQ(m->durationTween, 5);
    EXPECT_EQ(m->durationTo, 2);
    EXPECT_EQ(m->duration, 9);
    EXPECT_EQ(m->scale, 2.0f);
    EXPECT_EQ(m->tweenEasing, 27);
    EXPECT_EQ(movement("rig", "n")->scale, 1.0f) << "\"sc\" is read only beside \"dr\"";
    EXPECT_TRUE(movement("rig", "n")->loop);

    CCFrameData* f = arm()->getFrameData(0);
    EXPECT_EQ(f->tweenEasing, -1);
    ASSERT_EQ(f->easingParamNumber, 4);
    EXPECT_FLOAT_EQ(f->easingParams[1], 0.2f);
    EXPECT_EQ(f->easingParams[2], 0.0f);
    EXPECT_EQ(f->displayIndex, 2);
    EXPECT_EQ(f->blendFunc.src, 770u);
    EXPECT_EQ(f->blendFunc.dst, 1u);
    EXPECT_FALSE(f->isTween);
    EXPECT_EQ(f->strEvent, "step");
    CCFrameData* plain = arm()->getFrameData(1);
    EXPECT_EQ(plain->easingParams, nullptr);
    EXPECT_EQ(plain->blendFunc.dst, 771u);
    EXPECT_TRUE(plain->isTween);
}

TEST_F(JsonFormatTest, DisplaysByType)
{
    CCDataReaderHelper::setPositionReadScale(0.5f);
    decode(Form::Json,
           "{\"content_scale\":2,\"armature_data\":[{\"name\":\"rig\",\"bone_data\":[{\"name\":\"arm\",\"display_data\":["
           "{\"name\":\"a.png\",\"skin_data\":[{\"x\":10,\"cX\":3,\"kY\":0.5}]},"
           "{\"displayType\":1,\"name\":\"cape\"},"
           "{\"displayType\":2,\"plist\":\"fx/spark.plist\"},"
           "{\"displayType\":7,\"name\":\"ignored\"},"
           "{\"name\":\"b.png\",\"skin_data\":[null]}]}]}]}");
    CCArmatureData* rig = manager()->getArmatureData("rig");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->dataVersion, 0.1f) << "no version";
    CCBoneData* bone = rig->getBoneData("arm");
    ASSERT_EQ(bone->displayDataList.count(), 5u);
    auto* sprite = static_cast<CCSpriteDisplayData*>(bone->getDisplayData(0));
    EXPECT_EQ(sprite->skinData.x, 10.0f) << "10 x read scale 0.5 x content scale 2";
    EXPECT_EQ(sprite->skinData.y, 0.0f);
    EXPECT_EQ(sprite->skinData.scaleX, 3.0f);
    EXPECT_EQ(sprite->skinData.scaleY, 1.0f);
    EXPECT_EQ(sprite->skinData.skewY, 0.5f);
    EXPECT_EQ(bone->getDisplayData(1)->displayType, DisplayArmature);
    EXPECT_EQ(bone->getDisplayData(1)->displayName, "cape");
    EXPECT_EQ(bone->getDisplayData(2)->displayType, DisplayParticle);
    EXPECT_EQ(bone->getDisplayData(2)->displayName, "folder/fx/spark.plist");
    auto* odd = dynamic_cast<CCSpriteDisplayData*>(bone->getDisplayData(3));
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->displayType, 7);
    EXPECT_TRUE(odd->displayName.empty());
    EXPECT_EQ(static_cast<CCSpriteDisplayData*>(bone->getDisplayData(4))->skinData.scaleX, 1.0f);
}

TEST_F(JsonFormatTest, ColourAsMemberFromOneOneOnly)
{
    const std::string bone = "{\"name\":\"arm\",\"color\":{\"a\":10,\"r\":20}}";
    decode(Form::Json, file("\"version\":1.1,", bone, ""));
    CCBoneData* b = manager()->getArmatureData("rig")->getBoneData("arm");
    EXPECT_TRUE(b->isUseColorInfo);
    EXPECT_EQ(b->a, 10);
    EXPECT_EQ(b->r, 20);
    EXPECT_EQ(b->g, 255);
    CCArmatureDataManager::destroyInstance();

    decode(Form::Json, file("\"version\":1.0,", bone, ""));
    EXPECT_FALSE(manager()->getArmatureData("rig")->getBoneData("arm")->isUseColorInfo);
}

TEST_F(JsonFormatTest, TexturesAndContours)
{
    decode(Form::Json, "{\"texture_data\":[{\"name\":\"face\",\"width\":40,\"height\":30,\"contour_data\":[{\"vertex\":["
                       "{\"x\":1,\"y\":1},{\"x\":2,\"y\":2},{\"x\":3,\"y\":3}]}]},{\"name\":\"eye\",\"pX\":0.3}]}");
    CCTextureData* face = manager()->getTextureData("face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->width, 40.0f);
    EXPECT_EQ(face->height, 30.0f);
    EXPECT_EQ(face->pivotX, 0.0f) << "no pivot members: (0, 0)";
    EXPECT_EQ(face->pivotY, 0.0f);
    CCContourData* contour = face->getContourData(0);
    ASSERT_EQ(contour->vertexList.count(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<CCContourVertex2*>(contour->vertexList.objectAtIndex(i))->x, float(3 - i));
    EXPECT_FLOAT_EQ(manager()->getTextureData("eye")->pivotX, 0.3f);
}

TEST_F(JsonFormatTest, NotJsonAddsNothing)
{
    for (const char* text : {"", "[1,2]", "{\"armature_data\":[{\"name\":\"rig\"}", "\"text\""}) {
        decode(Form::Json, text);
        EXPECT_EQ(manager()->getArmatureDatas()->count(), 0u) << text;
    }
}

// Nesting costs no stack: a hundred thousand open brackets, closed or not, add nothing, and a
// sound file nesting past the limit anywhere is refused whole.
TEST_F(JsonFormatTest, DeepNestingIsRefusedWithoutRecursion)
{
    const std::string open(100000, '[');
    const std::string sound = file("\"version\":1.5,", "", track("{\"fi\":0}"));
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    for (const std::string& text : {open, open + std::string(100000, ']'), "{\"a\":" + open,
                                    sound.substr(0, sound.size() - 1) + ",\"extra\":" + deep + "}"}) {
        decode(Form::Json, text);
        EXPECT_EQ(manager()->getArmatureDatas()->count(), 0u) << text.substr(0, 40);
    }
    decode(Form::Json, sound);
    EXPECT_EQ(manager()->getArmatureDatas()->count(), 1u) << "the same file without the deep member";
}

}  // namespace
