// The XML form: degrees, downward y, old easing numbers, frame IDs from durations, frames made
// relative to the parent bone, pixel pivots.

#include "tests/extensions/armature/ArmatureTestSupport.h"

#include <cmath>

using namespace armaturetest;

namespace {

class XmlFormatTest : public ArmatureDecodeTest {
protected:
    // A document around an armature, animation and atlas body.
    static std::string doc(const std::string& armature, const std::string& movements, const std::string& atlas = "",
                           const std::string& version = "1.5")
    {
        return "<skeleton version=\"" + version + "\"><armatures><armature name=\"rig\">" + armature +
               "</armature></armatures><animations><animation name=\"rig\">" + movements +
               "</animation></animations><TextureAtlas>" + atlas + "</TextureAtlas></skeleton>";
    }
    static CCFrameData* frame(const char* mov, const char* bone, int index)
    {
        CCMovementBoneData* t = track("rig", mov, bone);
        return t != nullptr && index < int(t->frameList.count()) ? t->getFrameData(index) : nullptr;
    }
};

TEST_F(XmlFormatTest, FrameAttributes)
{
    decode(Form::Xml, doc("<b name=\"arm\"/>", "<mov name=\"wave\">"
                                              "<b name=\"arm\">"
                                              "<f kX=\"90\" kY=\"90\" x=\"4\" y=\"6\" cX=\"2\" dr=\"2\" dI=\"1\" z=\"3\" "
                                              "twR=\"1\" bd=\"8\" twE=\"2\" tweenFrame=\"false\" evt=\"ping\" "
                                              "mov=\"sway\" sd=\"tap\" sdE=\"thud\">"
                                              "<colorTransform a=\"50\" rM=\"100\" r=\"0\"/></f>"
                                              "<f bd=\"3\" twE=\"NaN\"/><f bd=\"5\" twE=\"5\"/><f bd=\"1\"/>"
                                              "</b></mov>"));
    CCFrameData* f = frame("wave", "arm", 0);
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(f->skewX, 1.5708f, 1e-4f);
    EXPECT_NEAR(f->skewY, -1.5708f, 1e-4f);
    EXPECT_EQ(f->x, 4.0f);
    EXPECT_EQ(f->y, -6.0f) << "y grows downwards in the file";
    EXPECT_EQ(f->scaleX, 2.0f);
    EXPECT_EQ(f->duration, 2);
    EXPECT_EQ(f->displayIndex, 1);
    EXPECT_EQ(f->zOrder, 3);
    EXPECT_EQ(f->tweenRotate, 1.0f);
    EXPECT_EQ(f->blendFunc.src, 0x0302u);
    EXPECT_EQ(f->blendFunc.dst, 1u);
    EXPECT_EQ(f->tweenEasing, 3) << "the old number 2 is sine in-out";
    EXPECT_FALSE(f->isTween);
    EXPECT_EQ(f->strEvent, "ping");
    EXPECT_EQ(f->strMovement, "sway");
    EXPECT_EQ(f->strSound, "tap");
    EXPECT_EQ(f->strSoundEffect, "thud");
    EXPECT_TRUE(f->isUseColorInfo);
    EXPECT_EQ(f->a, 50);
    EXPECT_EQ(f->r, 254) << "100 * 2.55 is just below 255 in double precision, then truncated";
    EXPECT_EQ(f->g, 100);

    const struct {
        int index;
        unsigned src, dst;
        int easing;
    } blends[] = {{1, 0x0306, 0x0303, 0}, {2, 1, 0x0301, 5}, {3, 1, 0x0303, 0}};
    for (const auto& b : blends) {
        CCFrameData* g = frame("wave", "arm", b.index);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->blendFunc.src, b.src) << b.index;
        EXPECT_EQ(g->blendFunc.dst, b.dst) << b.index;
        EXPECT_EQ(g->tweenEasing, b.easing) << b.index;
        EXPECT_FALSE(g->isUseColorInfo);
    }
}

TEST_F(XmlFormatTest, MovementAndTrackAttributes)
{
    decode(Form::Xml, doc("<b name=\"arm\"/>",
                          "<mov name=\"a\" twE=\"NaN\" dr=\"12\" to=\"3\" drTW=\"9\" lp=\"0\"><b name=\"arm\" dl=\"0.5\" "
                          "sc=\"2\"/></mov>"
                          "<mov name=\"b\" twE=\"2\"><b name=\"arm\" dl=\"0\"/></mov>"
                          "<mov name=\"c\" twE=\"5\"><b name=\"arm\" dl=\"-1\"/></mov>"
                          "<mov name=\"d\" lp=\"1\"/>"));
    const struct {
        const char* name;
        int easing;
        float delay;
    } cases[] = {{"a", 0, -0.5f}, {"b", 3, 0.0f}, {"c", 5, -1.0f}};
    for (const auto& c : cases) {
        CCMovementData* m = movement("rig", c.name);
        ASSERT_NE(m, nullptr) << c.name;
        EXPECT_EQ(m->tweenEasing, c.easing) << c.name;
        ASSERT_NE(track("rig", c.name, "arm"), nullptr);
        EXPECT_FLOAT_EQ(track("rig", c.name, "arm")->delay, c.delay) << c.name;
    }
    CCMovementData* a = movement("rig", "a");
    EXPECT_EQ(a->duration, 12);
    EXPECT_EQ(a->durationTo, 3);
    EXPECT_EQ(a->durationTween, 9);
    EXPECT_FALSE(a->loop);
    EXPECT_TRUE(movement("rig", "d")->loop);
    EXPECT_EQ(track("rig", "a", "arm")->scale, 2.0f);
    EXPECT_EQ(manager()->getAnimationData("rig")->movementNames.size(), 4u);
}

TEST_F(XmlFormatTest, FrameIdsFromDurationsAndAClosingCopy)
{
    decode(Form::Xml, doc("<b name=\"arm\"/>", "<mov name=\"m\"><b name=\"arm\">"
                                              "<f dr=\"2\" x=\"1\"/><f dr=\"3\" x=\"2\"/><f dr=\"1\" x=\"3\" evt=\"e\"/>"
                                              "</b></mov>"));
    CCMovementBoneData* t = track("rig", "m", "arm");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->frameList.count(), 4u);
    const int ids[] = {0, 2, 5, 6};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t->getFrameData(i)->frameID, ids[i]) << i;
    EXPECT_EQ(t->duration, 6.0f);
    EXPECT_EQ(t->getFrameData(3)->x, 3.0f) << "a copy of the last frame";
    EXPECT_EQ(t->getFrameData(3)->duration, 1);
}

TEST_F(XmlFormatTest, RotationsUnwrapTowardsTheStart)
{
    // 3 and -3 radians, in degrees.
    const std::string three = std::to_string(3.0 / 0.017453292);
    decode(Form::Xml, doc("<b name=\"arm\"/>", "<mov name=\"m\"><b name=\"arm\"><f kX=\"" + three +
                                                  "\"/><f kX=\"-" + three + "\"/></b></mov>"));
    CCMovementBoneData* t = track("rig", "m", "arm");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->getFrameData(0)->skewX, -3.2831853f, 1e-4f);
    EXPECT_NEAR(t->getFrameData(1)->skewX, -3.0f, 1e-4f);
}

TEST_F(XmlFormatTest, FramesAreMadeRelativeToTheParentTrack)
{
    decode(Form::Xml,
           doc("<b name=\"root\"/><b name=\"hand\" parent=\"root\"/>",
               "<mov name=\"m\">"
               "<b name=\"hand\"><f x=\"15\" y=\"0\" dr=\"2\"/><f x=\"30\" y=\"-5\" dr=\"2\"/></b>"
               "<b name=\"root\"><f x=\"10\" dr=\"2\"/><f x=\"20\" kX=\"90\" kY=\"90\" dr=\"2\"/></b>"
               "<b name=\"hand\"><f x=\"999\"/></b>"
               "</mov>"));
    CCMovementBoneData* hand = track("rig", "m", "hand");
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->frameList.count(), 3u) << "the repeated track is skipped";
    EXPECT_NEAR(hand->getFrameData(0)->x, 5.0f, 1e-4f);
    EXPECT_NEAR(hand->getFrameData(0)->y, 0.0f, 1e-4f);
    // Second frame against the parent's second frame: moved to (20, 0) and turned a quarter.
    CCFrameData* second = hand->getFrameData(1);
    EXPECT_NEAR(std::hypot(second->x, second->y), std::hypot(10.0f, 5.0f), 1e-3f);
    EXPECT_NEAR(second->skewX, -1.5708f, 1e-3f);
    EXPECT_NEAR(track("rig", "m", "root")->getFrameData(0)->x, 10.0f, 1e-6f) << "a root track stays as read";
}

TEST_F(XmlFormatTest, TexturesAndContours)
{
    decode(Form::Xml, doc("", "",
                          "<SubTexture name=\"face\" pX=\"10\" pY=\"30\" width=\"40\" height=\"40\">"
                          "<con><con_vt x=\"1\" y=\"2\"/><con_vt x=\"3\" y=\"4\"/></con><con/></SubTexture>"
                          "<SubTexture name=\"flat\" pX=\"10\" pY=\"10\"/>"
                          "<SubTexture name=\"thin\" pX=\"5\" pY=\"2\" width=\"10\"/>"));
    CCTextureData* face = manager()->getTextureData("face");
    ASSERT_NE(face, nullptr);
    EXPECT_FLOAT_EQ(face->pivotX, 0.25f);
    EXPECT_FLOAT_EQ(face->pivotY, 0.25f);
    EXPECT_EQ(face->width, 0.0f) << "the record keeps no size";
    ASSERT_EQ(face->contourDataList.count(), 2u);
    CCContourData* contour = face->getContourData(0);
    ASSERT_EQ(contour->vertexList.count(), 2u);
    auto* v = static_cast<CCContourVertex2*>(contour->vertexList.objectAtIndex(1));
    EXPECT_EQ(v->x, 3.0f);
    EXPECT_EQ(v->y, -4.0f);

    // No size: the centre, not a division by zero.
    EXPECT_EQ(manager()->getTextureData("flat")->pivotX, 0.5f);
    EXPECT_EQ(manager()->getTextureData("flat")->pivotY, 0.5f);
    EXPECT_EQ(manager()->getTextureData("thin")->pivotX, 0.5f);
    EXPECT_EQ(manager()->getTextureData("thin")->pivotY, 0.5f);
}

TEST_F(XmlFormatTest, VersionTwoReadsEngineNames)
{
    CCDataReaderHelper::setPositionReadScale(2.0f);
    decode(Form::Xml, doc("<b name=\"arm\"/>", "<mov name=\"m\"><b name=\"arm\"><f x=\"1\" engine_x=\"7\"/></b></mov>",
                          "<SubTexture name=\"face\" pX=\"1\" engine_pX=\"20\" width=\"40\" height=\"40\"/>", "2.0"));
    EXPECT_EQ(track("rig", "m", "arm")->getFrameData(0)->x, 14.0f) << "engine_x times the read scale";
    EXPECT_FLOAT_EQ(manager()->getTextureData("face")->pivotX, 0.5f);
}

TEST_F(XmlFormatTest, ArmaturesBonesAndDisplays)
{
    decode(Form::Xml, "<skeleton><armatures><armature name=\"rig\"><b name=\"root\" z=\"2\">"
                      "<d name=\"body.png\"/><d name=\"cape\" isArmature=\"1\"/></b>"
                      "<b name=\"head\" parent=\"root\"/></armature></armatures>"
                      "<TextureAtlas><SubTexture name=\"body\"/></TextureAtlas></skeleton>");
    CCArmatureData* rig = manager()->getArmatureData("rig");
    ASSERT_NE(rig, nullptr) << "a document without animations still adds its armatures";
    EXPECT_EQ(rig->dataVersion, 0.1f);
    CCBoneData* root = rig->getBoneData("root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->zOrder, 2);
    EXPECT_TRUE(root->parentName.empty());
    ASSERT_EQ(root->displayDataList.count(), 2u);
    EXPECT_EQ(root->getDisplayData(0)->displayType, DisplaySprite);
    EXPECT_EQ(root->getDisplayData(0)->displayName, "body.png");
    EXPECT_EQ(root->getDisplayData(1)->displayType, DisplayArmature);
    EXPECT_EQ(rig->getBoneData("head")->parentName, "root");
    EXPECT_NE(manager()->getTextureData("body"), nullptr);
    EXPECT_EQ(manager()->getRelativeData("folder/figure")->armatures.size(), 1u);
}

TEST_F(XmlFormatTest, NotXmlAddsNothing)
{
    for (const char* text : {"", "not xml at all", "<skeleton><armatures><armature name=\"x\">"}) {
        decode(Form::Xml, text);
        EXPECT_EQ(manager()->getArmatureDatas()->count(), 0u) << text;
    }
}

}  // namespace
