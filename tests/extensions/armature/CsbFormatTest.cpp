// The binary form: members by name as in JSON, armature and display records by position,
// values as texts.

#include "tests/extensions/armature/ArmatureTestSupport.h"

#include "tests/support/CsbWriter.h"

using namespace armaturetest;
using testsupport::ArmatureWriter;
using testsupport::CsbWriter;
using testsupport::CsbWriterNode;

namespace {

CsbWriterNode text(const std::string& name, const std::string& value)
{
    return CsbWriterNode::value('S', name, value);
}

CsbWriterNode object(const std::string& name, std::vector<CsbWriterNode> children, const std::string& own = "")
{
    CsbWriterNode n;
    n.letter = 'Q';
    n.name = name;
    n.text = own;
    n.children = std::move(children);
    return n;
}

CsbWriterNode list(const std::string& name, std::vector<CsbWriterNode> children)
{
    CsbWriterNode n = object(name, std::move(children));
    n.letter = 'R';
    return n;
}

std::string bytes(const CsbWriterNode& root)
{
    const std::vector<unsigned char> b = CsbWriter::write(root, false);
    return std::string(b.begin(), b.end());
}

// A root with one armature "rig" of the version and bones, and an animation "rig" with the
// movement records.
std::string rig(const std::string& version, std::vector<CsbWriterNode> bones, std::vector<CsbWriterNode> movements,
                std::vector<CsbWriterNode> extra = {})
{
    std::vector<CsbWriterNode> armature = {text("kind", "armature")};
    if (!version.empty()) armature.push_back(CsbWriterNode::value('T', "version", version));
    else armature.push_back(text("unused", ""));
    armature.push_back(text("name", "rig"));
    armature.push_back(list("bone_data", std::move(bones)));
    std::vector<CsbWriterNode> members = std::move(extra);
    members.push_back(list("armature_data", {object("", armature)}));
    members.push_back(list("animation_data", {object("", {text("name", "rig"), list("mov_data", std::move(movements))})}));
    return bytes(object("ArmatureFile", members));
}

CsbWriterNode movementRecord(const std::string& name, std::vector<CsbWriterNode> members, std::vector<CsbWriterNode> frames)
{
    members.insert(members.begin(), text("name", name));
    members.push_back(list("mov_bone_data", {object("", {text("name", "arm"), list("frame_data", std::move(frames))})}));
    return object("", members);
}

class CsbFormatTest : public ArmatureDecodeTest {
protected:
    static CCMovementBoneData* arm(const char* mov = "m") { return track("rig", mov, "arm"); }
};

TEST_F(CsbFormatTest, TheArmatureVersionSwitchesFramesToIds)
{
    const std::vector<CsbWriterNode> frames = {object("", {text("dr", "4"), text("fi", "3")}),
                                               object("", {text("dr", "6"), text("fi", "9")})};
    decode(Form::Csb, rig("0.35", {}, {movementRecord("m", {}, frames)}));
    CCArmatureData* armature = manager()->getArmatureData("rig");
    ASSERT_NE(armature, nullptr);
    EXPECT_FLOAT_EQ(armature->dataVersion, 0.35f);
    ASSERT_EQ(arm()->frameList.count(), 2u);
    EXPECT_EQ(arm()->getFrameData(0)->frameID, 3);
    EXPECT_EQ(arm()->getFrameData(1)->frameID, 9);
    CCArmatureDataManager::destroyInstance();

    decode(Form::Csb, rig("", {}, {movementRecord("m", {}, frames)}));
    EXPECT_FLOAT_EQ(manager()->getArmatureData("rig")->dataVersion, 0.1f) << "no version";
    ASSERT_EQ(arm()->frameList.count(), 3u);
    EXPECT_EQ(arm()->getFrameData(1)->frameID, 4);
    EXPECT_EQ(arm()->getFrameData(2)->frameID, 10);
    EXPECT_EQ(arm()->duration, 10.0f);
}

TEST_F(CsbFormatTest, FlagsAreTrueForOneOrNoText)
{
    decode(Form::Csb,
           rig("1.5", {},
               {movementRecord("zero", {text("lp", "0")}, {object("", {text("tweenFrame", "1")})}),
                movementRecord("word", {text("lp", "true")}, {object("", {text("tweenFrame", "0")})}),
                movementRecord("none", {text("sc", ""), text("twE", "")}, {object("", {text("fi", "")})}),
                movementRecord("one", {text("lp", "1"), text("sc", "1.5"), text("dr", "30"), text("to", "4"),
                                 text("drTW", "12"), text("twE", "9")},
                         {})}));
    EXPECT_FALSE(movement("rig", "zero")->loop);
    EXPECT_FALSE(movement("rig", "word")->loop);
    EXPECT_TRUE(movement("rig", "none")->loop);
    EXPECT_TRUE(movement("rig", "one")->loop);
    EXPECT_TRUE(arm("zero")->getFrameData(0)->isTween);
    EXPECT_FALSE(arm("word")->getFrameData(0)->isTween);
    EXPECT_EQ(movement("rig", "none")->scale, 1.0f);
    EXPECT_EQ(movement("rig", "none")->tweenEasing, 0);
    EXPECT_EQ(arm("none")->getFrameData(0)->frameID, 0);
    CCMovementData* one = movement("rig", "one");
    EXPECT_EQ(one->scale, 1.5f);
    EXPECT_EQ(one->duration, 30);
    EXPECT_EQ(one->durationTo, 4);
    EXPECT_EQ(one->durationTween, 12);
    EXPECT_EQ(one->tweenEasing, 9);
}

TEST_F(CsbFormatTest, DisplaysByPosition)
{
    const CsbWriterNode skin = list("skin_data", {object("", {text("x", "10"), text("cY", "2"), text("kX", "0.25")})});
    CsbWriterNode bone = object(
        "", {text("name", "arm"), text("parent", "root"), text("x", "3"),
             list("display_data",
                  {object("", {text("name", "a.png"), CsbWriterNode::value('T', "displayType", "0"), skin}),
                   object("", {text("name", "cape"), CsbWriterNode::value('T', "displayType", "1")}, "cape"),
                   object("", {text("name", ""), CsbWriterNode::value('T', "displayType", "2"),
                               list("skin_data", {}), text("plist", "fx/spark.plist")}),
                   object("", {text("name", "x"), text("kind", "0")}),
                   object("", {text("name", "y"), CsbWriterNode::value('T', "displayType", "7")})})});
    decode(Form::Csb, rig("1.5", {bone}, {}, {CsbWriterNode::value('T', "content_scale", "2")}));
    CCBoneData* b = manager()->getArmatureData("rig")->getBoneData("arm");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parentName, "root");
    EXPECT_EQ(b->x, 6.0f);
    ASSERT_EQ(b->displayDataList.count(), 4u) << "the record without \"displayType\" second is skipped";
    auto* sprite = static_cast<CCSpriteDisplayData*>(b->getDisplayData(0));
    EXPECT_EQ(sprite->displayName, "a.png");
    EXPECT_EQ(sprite->skinData.x, 20.0f) << "10 at content scale 2";
    EXPECT_EQ(sprite->skinData.scaleY, 2.0f);
    EXPECT_EQ(sprite->skinData.skewX, 0.25f);
    EXPECT_EQ(b->getDisplayData(1)->displayType, DisplayArmature);
    EXPECT_EQ(b->getDisplayData(1)->displayName, "cape");
    EXPECT_EQ(b->getDisplayData(2)->displayName, "folder/fx/spark.plist");
    EXPECT_EQ(b->getDisplayData(3)->displayType, 7);
    EXPECT_TRUE(b->getDisplayData(3)->displayName.empty());
}

TEST_F(CsbFormatTest, ColoursEasingParametersAndLateContentScale)
{
    const CsbWriterNode color = object("color", {text("a", "1"), text("r", "2"), text("g", "3"), text("b", "4")});
    const CsbWriterNode bone = object("", {text("name", "arm"), text("y", "5"), color});
    const CsbWriterNode frame = object("", {color, list("twEP", {text("", "0.5"), text("", ""), text("", "2")})});
    decode(Form::Csb, rig("1.1", {bone}, {movementRecord("m", {}, {frame})},
                          {}));
    CCBoneData* b = manager()->getArmatureData("rig")->getBoneData("arm");
    EXPECT_TRUE(b->isUseColorInfo);
    EXPECT_EQ(b->a, 1);
    EXPECT_EQ(b->b, 4);
    EXPECT_EQ(b->y, 5.0f);
    CCFrameData* f = arm()->getFrameData(0);
    EXPECT_EQ(f->r, 2);
    ASSERT_EQ(f->easingParamNumber, 3);
    EXPECT_EQ(f->easingParams[0], 0.5f);
    EXPECT_EQ(f->easingParams[1], 0.0f);
    EXPECT_EQ(f->easingParams[2], 2.0f);
    CCArmatureDataManager::destroyInstance();

    // A scale after the armatures leaves them alone.
    std::vector<CsbWriterNode> armature = {text("kind", ""), text("version", "1.5"), text("name", "rig"),
                                           list("bone_data", {bone})};
    decode(Form::Csb, bytes(object("ArmatureFile", {list("armature_data", {object("", armature)}),
                                                    text("content_scale", "3")})));
    EXPECT_EQ(manager()->getArmatureData("rig")->getBoneData("arm")->y, 5.0f);
}

TEST_F(CsbFormatTest, TexturesAndContours)
{
    const CsbWriterNode vertices = list("vertex", {object("", {text("x", "1"), text("y", "2")}),
                                                   object("", {text("x", "3"), text("y", "4")})});
    decode(Form::Csb,
           bytes(object("ArmatureFile",
                        {list("texture_data",
                              {object("", {text("name", "face"), text("width", "40"), text("pY", "0.75"),
                                           list("contour_data", {object("", {vertices, list("vertex", {})})})})})})));
    CCTextureData* face = manager()->getTextureData("face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->pivotX, 0.5f) << "no \"pX\": the record's own value";
    EXPECT_EQ(face->pivotY, 0.75f);
    EXPECT_EQ(face->width, 40.0f);
    ASSERT_EQ(face->contourDataList.count(), 1u);
    CCContourData* contour = face->getContourData(0);
    ASSERT_EQ(contour->vertexList.count(), 2u) << "the first \"vertex\" member only";
    EXPECT_EQ(static_cast<CCContourVertex2*>(contour->vertexList.objectAtIndex(0))->x, 3.0f);
    EXPECT_EQ(static_cast<CCContourVertex2*>(contour->vertexList.objectAtIndex(1))->y, 2.0f);
}

TEST_F(CsbFormatTest, AListRootOrABadContainerAddsNothing)
{
    CsbWriterNode root = list("ArmatureFile", {object("", {text("name", "rig")})});
    decode(Form::Csb, bytes(root));
    decode(Form::Csb, "not a container");
    decode(Form::Csb, "");
    EXPECT_EQ(manager()->getArmatureDatas()->count(), 0u);
    EXPECT_EQ(manager()->getTextureDatas()->count(), 0u);
}

}  // namespace
