// 100 armatures of 20 bones playing a looping movement, updated and drawn into a headless
// context frame by frame, once inside an armature batch node and once as separate armatures,
// beside a bare loop that moves the same 2,000 quads in one sprite batch node from
// precomputed transforms. All three wait for GL to finish each frame and draw the same
// number of frames.

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCString.h"
#include "engine/math/GL/matrix.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTexture2D.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/CCBatchNode.h"
#include "extensions/armature/animation/CCArmatureAnimation.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/utils/CCArmatureDataManager.h"

#include <benchmark/benchmark.h>

#include "RatioReport.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;

namespace {

constexpr int kArmatures = 100;
constexpr int kBones = 20;
constexpr int kWidth = 320;
constexpr int kHeight = 320;
constexpr int kMovementFrames = 30;
constexpr float kDt = 1.0f / 60.0f;

// A context, the director, a pixel projection, a 32 x 8 sheet of four 8 x 8 images and the
// armature "crawler": a chain of 20 bones swinging through a looping movement.
struct ArmatureStage {
    std::unique_ptr<HeadlessGLContext> gl = HeadlessGLContext::create(kWidth, kHeight);
    CCTexture2D* texture = nullptr;

    ArmatureStage()
    {
        if (!gl)
            return;
        CCDirector::sharedDirector();
        std::vector<unsigned char> pixels(32 * 8 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            const size_t image = (i / 4 % 32) / 8;
            pixels[i] = static_cast<unsigned char>(60 * image + 40);
            pixels[i + 1] = 200, pixels[i + 2] = 90, pixels[i + 3] = 255;
        }
        texture = new CCTexture2D();
        texture->initWithData(pixels.data(), RGBA8888, 32, 8, CCSize(32, 8));
        CCDictionary* frames = CCDictionary::create();
        for (int i = 0; i < 4; ++i) {
            CCDictionary* frame = CCDictionary::create();
            frame->setObjectForKey(CCString::create("{{" + std::to_string(i * 8) + ",0},{8,8}}"), "frame");
            frame->setObjectForKey(CCString::create("{0,0}"), "offset");
            frame->setObjectForKey(CCString::create("{8,8}"), "sourceSize");
            frames->setObjectForKey(frame, "tile" + std::to_string(i) + ".png");
        }
        CCDictionary* metadata = CCDictionary::create();
        metadata->setObjectForKey(CCString::create("1"), "format");
        CCDictionary* sheet = CCDictionary::create();
        sheet->setObjectForKey(frames, "frames");
        sheet->setObjectForKey(metadata, "metadata");
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithDictionary(sheet, texture);
        defineArmature();
    }

    static void defineArmature()
    {
        CCArmatureData* armature = CCArmatureData::create();
        armature->name = "crawler";
        armature->dataVersion = 0.3f;
        CCMovementData* movement = CCMovementData::create();
        movement->name = "crawl";
        movement->duration = kMovementFrames;
        movement->durationTween = kMovementFrames;
        movement->loop = true;
        for (int i = 0; i < kBones; ++i) {
            CCBoneData* bone = CCBoneData::create();
            bone->name = "joint" + std::to_string(i);
            // Chains of five: each joint hangs from the one before it.
            if (i % 5 != 0)
                bone->parentName = "joint" + std::to_string(i - 1);
            bone->x = i % 5 == 0 ? float(i / 5) * 6.0f : 3.0f;
            bone->zOrder = i;
            CCSpriteDisplayData* display = CCSpriteDisplayData::create();
            display->displayName = "tile" + std::to_string(i % 4) + ".png";
            bone->addDisplayData(display);
            armature->addBoneData(bone);

            CCMovementBoneData* track = CCMovementBoneData::create();
            track->name = bone->name;
            for (int k = 0; k < 3; ++k) {
                CCFrameData* frame = CCFrameData::create();
                frame->frameID = k * kMovementFrames / 2;
                frame->skewX = k == 1 ? 0.3f : -0.3f;
                frame->skewY = -frame->skewX;
                frame->y = k == 1 ? 2.0f : 0.0f;
                track->addFrameData(frame);
            }
            movement->addMovementBoneData(track);
        }
        CCAnimationData* animation = CCAnimationData::create();
        animation->name = "crawler";
        animation->addMovement(movement);
        CCArmatureDataManager::sharedArmatureDataManager()->addArmatureData("crawler", armature);
        CCArmatureDataManager::sharedArmatureDataManager()->addAnimationData("crawler", animation);
    }

    void prepareEngine()
    {
        ccGLInvalidateStateCache();
        glViewport(0, 0, kWidth, kHeight);
        kmMat4 projection;
        kmMat4OrthographicProjection(&projection, 0, kWidth, 0, kHeight, -1, 1);
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadMatrix(&projection);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
        g_uNumberOfDraws = 0;
    }
};

ArmatureStage& armatureStage()
{
    static ArmatureStage s;
    return s;
}

// 100 playing armatures on a 10 x 10 grid under the given parent.
std::vector<CCArmature*> populate(CCNode* parent)
{
    std::vector<CCArmature*> out;
    for (int i = 0; i < kArmatures; ++i) {
        CCArmature* armature = CCArmature::create("crawler");
        armature->setPosition(CCPoint(16.0f + float(i % 10) * 30.0f, 16.0f + float(i / 10) * 30.0f));
        parent->addChild(armature);
        armature->getAnimation()->play("crawl");
        // Each a little further into the movement.
        armature->update(float(i % 7) * kDt);
        out.push_back(armature);
    }
    return out;
}

void runArmatures(benchmark::State& state, bool batched)
{
    ArmatureStage& s = armatureStage();
    if (!s.gl || s.texture == nullptr) {
        state.SkipWithError("no GL context");
        return;
    }
    s.prepareEngine();
    CCNode* root = batched ? static_cast<CCNode*>(CCBatchNode::create()) : CCNode::create();
    root->retain();
    const std::vector<CCArmature*> armatures = populate(root);
    for (auto _ : state) {
        for (CCArmature* armature : armatures)
            armature->update(kDt);
        glClear(GL_COLOR_BUFFER_BIT);
        root->visit();
        glFinish();
    }
    state.counters["draws_per_frame"] = double(g_uNumberOfDraws) / double(state.iterations());
    state.counters["quads"] = kArmatures * kBones;
    root->release();
}

void BM_ArmaturesInBatchNode(benchmark::State& state)
{
    runArmatures(state, true);
}

void BM_ArmaturesSeparate(benchmark::State& state)
{
    runArmatures(state, false);
}

// The same 2,000 quads moved by hand: the transforms of every frame of the loop computed
// beforehand, only positions and rotations set per frame.
void BM_BareQuadsInSpriteBatch(benchmark::State& state)
{
    ArmatureStage& s = armatureStage();
    if (!s.gl || s.texture == nullptr) {
        state.SkipWithError("no GL context");
        return;
    }
    s.prepareEngine();
    constexpr int kQuads = kArmatures * kBones;
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(s.texture, kQuads);
    batch->retain();
    std::vector<CCSprite*> sprites;
    for (int i = 0; i < kQuads; ++i) {
        CCSprite* sprite = CCSprite::createWithTexture(s.texture, CCRect(float(i % 4) * 8, 0, 8, 8));
        batch->addChild(sprite);
        sprites.push_back(sprite);
    }
    struct Placed {
        float x, y, rotation;
    };
    std::vector<std::vector<Placed>> frames(kMovementFrames, std::vector<Placed>(kQuads));
    for (int f = 0; f < kMovementFrames; ++f) {
        const float swing = 0.3f * std::cos(float(f) / kMovementFrames * 6.2831853f);
        for (int i = 0; i < kQuads; ++i) {
            const int a = i / kBones, b = i % kBones;
            frames[size_t(f)][size_t(i)] = Placed{16.0f + float(a % 10) * 30.0f + float(b % 5) * 3.0f,
                                                  16.0f + float(a / 10) * 30.0f + float(b / 5) * 6.0f,
                                                  swing * 57.29578f * float(b % 5 + 1)};
        }
    }
    int frame = 0;
    for (auto _ : state) {
        const std::vector<Placed>& placed = frames[size_t(frame)];
        frame = (frame + 1) % kMovementFrames;
        for (int i = 0; i < kQuads; ++i) {
            sprites[size_t(i)]->setPosition(CCPoint(placed[size_t(i)].x, placed[size_t(i)].y));
            sprites[size_t(i)]->setRotation(placed[size_t(i)].rotation);
        }
        glClear(GL_COLOR_BUFFER_BIT);
        batch->visit();
        glFinish();
    }
    state.counters["draws_per_frame"] = double(g_uNumberOfDraws) / double(state.iterations());
    batch->release();
}

}  // namespace

BENCHMARK(BM_ArmaturesInBatchNode)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(300);
BENCHMARK(BM_ArmaturesSeparate)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(300);
BENCHMARK(BM_BareQuadsInSpriteBatch)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(300);

BENCH_RATIOS({"armatures 100x20 in a batch node / bare sprite batch", "BM_ArmaturesInBatchNode",
              "BM_BareQuadsInSpriteBatch", 3.0},
             {"armatures 100x20 separate / bare sprite batch", "BM_ArmaturesSeparate", "BM_BareQuadsInSpriteBatch",
              10.0});
