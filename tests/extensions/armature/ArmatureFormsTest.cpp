// One armature written in the three forms decodes to the same records; damaged files of every
// form add at most what decoded before the damage.

#include "tests/extensions/armature/ArmatureTestSupport.h"

#include <cmath>

using namespace armaturetest;
using testsupport::ArmatureWriter;
using testsupport::ArmFile;

namespace {

ArmFile sample()
{
    ArmFile f;
    f.name = "heron";
    f.bones = {{"root", "", 1, 0, 0, {{"body.png", 0, 0, 0}}},
               {"wing", "root", 4, 0, 0, {{"wing.png", 0, 0, 0}, {"plume", 1, 0, 0}}}};
    testsupport::ArmMovement glide;
    glide.name = "glide";
    glide.duration = 7, glide.durationTo = 3, glide.durationTween = 9, glide.loop = false, glide.easing = 4;
    testsupport::ArmTrack root{"root", 0, {}};
    root.frames = {testsupport::ArmFrame{}, testsupport::ArmFrame{}};
    root.frames[0].duration = 3, root.frames[1].duration = 4;
    testsupport::ArmTrack wing{"wing", 0, {}};
    testsupport::ArmFrame a;
    a.duration = 2, a.x = 12, a.y = -3, a.kX = 0.5f, a.kY = 0.5f, a.cX = 1.5f, a.z = 2, a.displayIndex = 1;
    a.easing = 7, a.tween = false, a.event = "flap";
    testsupport::ArmFrame b;
    b.duration = 5, b.x = -4, b.y = 8, b.kX = -0.25f, b.kY = -0.25f, b.cY = 0.5f;
    wing.frames = {a, b};
    glide.tracks = {root, wing};
    testsupport::ArmMovement rest;
    rest.name = "rest";
    f.movements = {glide, rest};
    testsupport::ArmTexture body;
    body.name = "body", body.width = 40, body.height = 20, body.pivotX = 0.25f, body.pivotY = 0.75f;
    body.contour = {{1, 2}, {3, 4}, {5, 6}};
    f.textures = {body};
    return f;
}

class ArmatureFormsTest : public ArmatureDecodeTest {};

// The fields every form carries, as text, so that a difference names itself.
std::string describe()
{
    std::string s;
    auto num = [](float v) { return ArmatureWriter::num(std::round(v * 1000) / 1000 + 0.0); };
    CCArmatureData* armature = manager()->getArmatureData("heron");
    if (armature == nullptr) return "no armature";
    for (const char* name : {"root", "wing"}) {
        CCBoneData* bone = armature->getBoneData(name);
        if (bone == nullptr) return s + " no bone " + name;
        s += std::string("bone ") + bone->name + " parent " + bone->parentName + " z " + std::to_string(bone->zOrder);
        for (unsigned i = 0; i < bone->displayDataList.count(); ++i)
            s += " display " + std::to_string(bone->getDisplayData(int(i))->displayType) + " " +
                 bone->getDisplayData(int(i))->displayName;
        s += "\n";
    }
    CCAnimationData* animation = manager()->getAnimationData("heron");
    if (animation == nullptr) return s + "no animation";
    for (const std::string& name : animation->movementNames) {
        CCMovementData* m = animation->getMovement(name);
        s += "movement " + m->name + " " + std::to_string(m->duration) + " " + std::to_string(m->durationTo) + " " +
             std::to_string(m->durationTween) + " " + std::to_string(m->loop) + " " + std::to_string(m->tweenEasing) +
             "\n";
        for (const char* bone : {"root", "wing"}) {
            CCMovementBoneData* t = m->getMovementBoneData(bone);
            if (t == nullptr) continue;
            s += std::string(" track ") + t->name + " delay " + num(t->delay) + " duration " + num(t->duration) + "\n";
            for (unsigned i = 0; i < t->frameList.count(); ++i) {
                CCFrameData* f = t->getFrameData(int(i));
                s += "  frame " + std::to_string(f->frameID) + " dr " + std::to_string(f->duration) + " at " +
                     num(f->x) + "," + num(f->y) + " skew " + num(f->skewX) + "," + num(f->skewY) + " scale " +
                     num(f->scaleX) + "," + num(f->scaleY) + " z " + std::to_string(f->zOrder) + " dI " +
                     std::to_string(f->displayIndex) + " twE " + std::to_string(f->tweenEasing) + " tween " +
                     std::to_string(f->isTween) + " evt " + f->strEvent + "\n";
            }
        }
    }
    CCTextureData* texture = manager()->getTextureData("body");
    if (texture == nullptr) return s + "no texture";
    s += "texture pivot " + num(texture->pivotX) + "," + num(texture->pivotY);
    for (unsigned i = 0; i < texture->contourDataList.count(); ++i) {
        CCContourData* c = texture->getContourData(int(i));
        for (unsigned k = 0; k < c->vertexList.count(); ++k) {
            auto* v = static_cast<CCContourVertex2*>(c->vertexList.objectAtIndex(k));
            s += " (" + num(v->x) + "," + num(v->y) + ")";
        }
    }
    return s;
}

TEST_F(ArmatureFormsTest, TheThreeFormsDecodeAlike)
{
    const ArmFile file = sample();
    decode(Form::Xml, ArmatureWriter::xml(file));
    const std::string fromXml = describe();
    CCArmatureDataManager::destroyInstance();
    decode(Form::Json, ArmatureWriter::json(file));
    const std::string fromJson = describe();
    CCArmatureDataManager::destroyInstance();
    decode(Form::Csb, ArmatureWriter::csb(file, true));
    const std::string fromCsb = describe();

    EXPECT_NE(fromXml.find("frame 7 dr 5 at -4,8"), std::string::npos) << fromXml;
    EXPECT_NE(fromXml.find("texture pivot 0.25,0.75 (1,2) (3,4) (5,6)"), std::string::npos) << fromXml;
    EXPECT_EQ(fromJson, fromXml);
    EXPECT_EQ(fromCsb, fromJson);
}

// Every form cut short at many points and with bytes flipped: no crash, and never more than the
// whole file adds.
TEST_F(ArmatureFormsTest, DamagedFilesAddAtMostTheWhole)
{
    const ArmFile file = sample();
    const struct {
        Form form;
        std::string bytes;
    } forms[] = {{Form::Xml, ArmatureWriter::xml(file)},
                 {Form::Json, ArmatureWriter::json(file)},
                 {Form::Csb, ArmatureWriter::csb(file, false)},
                 {Form::Csb, ArmatureWriter::csb(file, true)}};
    for (const auto& f : forms) {
        decode(f.form, f.bytes);
        const unsigned whole = manager()->getArmatureDatas()->count() + manager()->getAnimationDatas()->count() +
                               manager()->getTextureDatas()->count();
        ASSERT_EQ(whole, 3u);
        CCArmatureDataManager::destroyInstance();
        for (std::size_t step = 0; step < f.bytes.size(); step += 1 + f.bytes.size() / 97) {
            decode(f.form, f.bytes.substr(0, step));
            std::string flipped = f.bytes;
            flipped[step] = static_cast<char>(flipped[step] ^ 0x5a);
            decode(f.form, flipped);
            const unsigned added = manager()->getArmatureDatas()->count() +
                                   manager()->getAnimationDatas()->count() + manager()->getTextureDatas()->count();
            EXPECT_LE(added, whole) << "cut at " << step;
            CCArmatureDataManager::destroyInstance();
        }
    }
}

}  // namespace

namespace {

// Durations and colours far outside their ranges saturate at the limits instead of overflowing.
TEST_F(ArmatureFormsTest, HugeNumbersSaturate)
{
    decode(Form::Xml, "<skeleton><animations><animation name=\"a\"><mov name=\"m\"><b name=\"t\">"
                      "<f dr=\"2000000000\"><colorTransform aM=\"2000000000\" rM=\"-2000000000\"/></f>"
                      "<f dr=\"2000000000\"/></b></mov></animation></animations></skeleton>");
    CCMovementBoneData* xmlTrack = manager()->getAnimationData("a")->getMovement("m")->getMovementBoneData("t");
    ASSERT_EQ(xmlTrack->frameList.count(), 3u);
    EXPECT_EQ(xmlTrack->getFrameData(1)->frameID, CCArmatureLimits::kMaxFrames);
    EXPECT_EQ(xmlTrack->getFrameData(2)->frameID, CCArmatureLimits::kMaxFrames);
    EXPECT_EQ(xmlTrack->getFrameData(0)->a, 255);
    EXPECT_EQ(xmlTrack->getFrameData(0)->r, 0);
    CCArmatureDataManager::destroyInstance();

    const std::string json = "{\"armature_data\":[{\"name\":\"a\",\"version\":0.2}],\"animation_data\":[{\"name\":\"a\","
                             "\"mov_data\":[{\"name\":\"m\",\"mov_bone_data\":[{\"name\":\"t\",\"frame_data\":["
                             "{\"dr\":2000000000},{\"dr\":2000000000}]}]}]}]}";
    for (Form form : {Form::Json, Form::Csb}) {
        decode(form, form == Form::Json ? json : ArmatureWriter::csbFromJson(json));
        CCMovementBoneData* t = manager()->getAnimationData("a")->getMovement("m")->getMovementBoneData("t");
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->frameList.count(), 3u);
        EXPECT_EQ(t->getFrameData(2)->frameID, CCArmatureLimits::kMaxFrames);
        CCArmatureDataManager::destroyInstance();
    }
}

}  // namespace
