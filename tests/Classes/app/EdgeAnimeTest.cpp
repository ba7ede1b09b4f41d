#include "Classes/app/EdgeAnimeList.h"
#include "Classes/app/EdgeAnimeCgs.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/CCString.h"
#include "engine/CCFileUtils.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "tests/Classes/ui/SpriteScreenTest.h"

#include <GLES2/gl2.h>

#include <gtest/gtest.h>

namespace {

class EdgeAnimePartsProbe : public EdgeAnime {
public:
    void update(float) override {}
};

class EdgeAnimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent = engine::CCNode::create();
        parent->retain();
        other = engine::CCNode::create();
        other->retain();
        anime = new EdgeAnimePartsProbe();
        anime->setParentNode(parent);
        for (engine::CCNode*& part : parts) {
            part = engine::CCNode::create();
            part->retain();
            anime->addPartSprite(part);
        }
    }
    void TearDown() override
    {
        EdgeAnimeList::purgeShared();
        anime->release();
        for (engine::CCNode* part : parts)
            part->release();
        other->release();
        parent->release();
    }
    engine::CCNode* parent = nullptr;
    engine::CCNode* other = nullptr;
    EdgeAnimePartsProbe* anime = nullptr;
    engine::CCNode* parts[2] = {};
};

TEST_F(EdgeAnimeTest, ChangedZOrderReaddsThePartsAtTheNextUpdateOnly)
{
    anime->setLayerZOrder(0);
    EXPECT_FALSE(anime->needsReattach()) << "the same z-order marks nothing";

    anime->setLayerZOrder(7);
    EXPECT_TRUE(anime->needsReattach());
    EXPECT_EQ(parts[0]->getZOrder(), 0) << "nothing moves before the update";

    EdgeAnimeList::shared()->add(anime);
    EdgeAnimeList::shared()->update(0.016f);
    EXPECT_FALSE(anime->needsReattach());
    for (engine::CCNode* part : parts) {
        EXPECT_EQ(part->getParent(), parent);
        EXPECT_EQ(part->getZOrder(), 7);
    }
    EXPECT_EQ(parent->getChildrenCount(), 2u) << "re-adding never doubles a part";
}

TEST_F(EdgeAnimeTest, DetachTakesOnlyItsOwnChildrenAndOnlyWhileTheParentIsVisible)
{
    parent->setVisible(false);
    anime->detachSprites();
    EXPECT_EQ(parent->getChildrenCount(), 2u) << "a hidden parent keeps its parts";

    parent->setVisible(true);
    parts[1]->removeFromParentAndCleanup(false);
    other->addChild(parts[1]);
    anime->detachSprites();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(parts[0]->getParent(), nullptr);
    EXPECT_EQ(parts[1]->getParent(), other) << "a part moved elsewhere stays where it is";
    EXPECT_EQ(anime->getPartSpriteCount(), 2u);
}

// A one-frame sequence.
EdgeAnimeCgs* edgeAnimeTestSequence()
{
    engine::CCArray* rows = engine::CCArray::create();
    rows->addObject(engine::CCString::create("0,0,0,1"));
    return EdgeAnimeCgs::create(rows);
}

TEST_F(EdgeAnimeTest, SetAnimationSwitchesOnlyToAnotherKnownSequenceAndFramesAreKept)
{
    ASSERT_TRUE(anime->setCgs(1, edgeAnimeTestSequence(), 0));
    ASSERT_TRUE(anime->setCgs(2, edgeAnimeTestSequence(), 0));
    anime->setFrameIndex(7);
    // The current sequence goes on without a restart; an unknown id changes nothing.
    anime->setAnimation(1);
    anime->setAnimation(9);
    EXPECT_EQ(anime->getCurrentAnimationId(), 1);
    EXPECT_EQ(anime->getFrameIndex(), 7);
    anime->setAnimation(2);
    EXPECT_EQ(anime->getCurrentAnimationId(), 2);
    EXPECT_EQ(anime->getCurrentCgs(), anime->getCgs(2));
    EXPECT_EQ(anime->getFrameIndex(), 0);
    anime->setFrameIndex(3);
    anime->playAnimation(2, true, 5);
    EXPECT_EQ(anime->getFrameIndex(), 5);
}

TEST_F(EdgeAnimeTest, ActionsRunOnTheParentNodeWithoutASprite)
{
    engine::CCAction* action = engine::CCDelayTime::create(1.0f);
    EXPECT_EQ(anime->runAction(action), action);
    EXPECT_EQ(action->getTarget(), parent);
    EXPECT_EQ(anime->runAction(nullptr), nullptr);
    anime->setParentNode(nullptr);
    EXPECT_EQ(anime->runAction(engine::CCDelayTime::create(1.0f)), nullptr);
    parent->stopAllActions();
}

} // namespace

namespace {

engine::CCArray* edgeAnimeLines(std::initializer_list<const char*> lines)
{
    engine::CCArray* array = engine::CCArray::create();
    for (const char* line : lines)
        array->addObject(engine::CCString::create(line));
    return array;
}

}  // namespace

TEST(EdgeAnimeCggTest, LinesGiveLayoutsOfPartsWithShortFieldsReadAsZero)
{
    engine::CCArray* lines = edgeAnimeLines({"3,1,10,20,1,0,50,90,0,0,32,16,0", "5,1,4,8", "",
                                             // Consecutive commas count as one.
                                             "7,,2,-4.5,6,2,1,100,180,8,4,12,10,1"});
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::create(lines, true);
    EXPECT_EQ(lines->count(), 0u) << "the lines were handed over";
    ASSERT_EQ(sheet->getGroupCount(), 4u);
    EXPECT_TRUE(sheet->isAdditive());

    const EdgeAnimeCggPart* first = sheet->getGroup(0)->getPart(0);
    ASSERT_EQ(sheet->getGroup(0)->getPartCount(), 1u);
    EXPECT_EQ(first->getGroupId(), 3);
    EXPECT_FLOAT_EQ(first->getX(), 10.0f);
    EXPECT_FLOAT_EQ(first->getY(), 20.0f);
    EXPECT_TRUE(first->isFlipX());
    EXPECT_FALSE(first->isFlipY());
    EXPECT_EQ(first->getBlend(), 0);
    EXPECT_EQ(first->getOpacityPercent(), 50);
    EXPECT_FLOAT_EQ(first->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(first->getWidth(), 32.0f);
    EXPECT_FLOAT_EQ(first->getHeight(), 16.0f);
    EXPECT_EQ(first->getTextureIndex(), 0);

    const EdgeAnimeCggPart* shortPart = sheet->getGroup(1)->getPart(0);
    EXPECT_EQ(shortPart->getGroupId(), 5);
    EXPECT_FLOAT_EQ(shortPart->getX(), 4.0f);
    EXPECT_FLOAT_EQ(shortPart->getY(), 8.0f);
    EXPECT_FALSE(shortPart->isFlipX());
    EXPECT_EQ(shortPart->getBlend(), 0);
    EXPECT_EQ(shortPart->getOpacityPercent(), 0);
    EXPECT_FLOAT_EQ(shortPart->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(shortPart->getWidth(), 0.0f);
    EXPECT_EQ(sheet->getGroup(2)->getPartCount(), 0u) << "an empty line: a layout without parts";

    EdgeAnimeCggGroup* last = sheet->getGroup(3);
    ASSERT_EQ(last->getPartCount(), 2u);
    EXPECT_FLOAT_EQ(last->getPart(0)->getX(), -4.5f);
    EXPECT_TRUE(last->getPart(0)->isFlipY());
    EXPECT_EQ(last->getPart(0)->getBlend(), 1);
    EXPECT_FLOAT_EQ(last->getPart(0)->getSourceX(), 8.0f);
    EXPECT_EQ(last->getPart(0)->getTextureIndex(), 1);
    EXPECT_EQ(last->getPart(1)->getOpacityPercent(), 0) << "a part past the line's fields reads 0";
    EXPECT_EQ(sheet->getGroup(4), nullptr);
    EXPECT_EQ(sheet->getGroup(-1), nullptr);
}

TEST(EdgeAnimeCggTest, CopiesAreDeepAndKeepEveryValueButTheSprite)
{
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::create(edgeAnimeLines({"3,1,10,20,3,1,50,90,1,2,32,16,2"}));
    sheet->setFlag(1);
    sheet->setName("pebble");
    EdgeAnimeCggPart* part = sheet->getGroup(0)->getPart(0);
    part->setOpacityByte(127);
    engine::CCSprite* sprite = engine::CCSprite::create();
    part->setSprite(sprite);

    EdgeAnimeCgg* copy = sheet->copy();
    EXPECT_EQ(copy->getFlag(), 1);
    EXPECT_EQ(copy->getName(), "pebble");
    EXPECT_TRUE(copy->isAdditive());
    EdgeAnimeCggPart* copied = copy->getGroup(0)->getPart(0);
    ASSERT_NE(copied, part);
    EXPECT_EQ(copied->getSprite(), nullptr);
    EXPECT_EQ(copied->getGroupId(), 3);
    EXPECT_FLOAT_EQ(copied->getY(), 20.0f);
    EXPECT_TRUE(copied->isFlipX() && copied->isFlipY());
    EXPECT_EQ(copied->getBlend(), 1);
    EXPECT_EQ(copied->getOpacityPercent(), 50);
    EXPECT_EQ(copied->getOpacityByte(), 127);
    EXPECT_FLOAT_EQ(copied->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(copied->getSourceY(), 2.0f);
    EXPECT_FLOAT_EQ(copied->getHeight(), 16.0f);
    EXPECT_EQ(copied->getTextureIndex(), 2);
    copy->setAllBlend(0);
    EXPECT_EQ(part->getBlend(), 1) << "the copy's parts are its own";

    EdgeAnimeCgs* sequence = EdgeAnimeCgs::create(edgeAnimeLines({"1,2,3,4", "0,0,0,1"}));
    sequence->setName("run");
    sequence->setNextId(4);
    sequence->setLoopCount(3);
    sequence->setLoopMode(2);
    EdgeAnimeCgs* sequenceCopy = sequence->copy();
    EXPECT_EQ(sequenceCopy->getName(), "run");
    EXPECT_EQ(sequenceCopy->getNextId(), 4);
    EXPECT_EQ(sequenceCopy->getLoopCount(), 3);
    EXPECT_EQ(sequenceCopy->getLoopMode(), 0) << "a copy starts in loop mode 0";
    ASSERT_EQ(sequenceCopy->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(sequenceCopy->getFrame(0)->getOffsetY(), 3.0f);
}

TEST(EdgeAnimeCacheTest, KeepsSheetsByNameUntilCleared)
{
    EdgeAnimeCache* cache = new EdgeAnimeCache();
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::create(nullptr);
    cache->setObject("a", sheet);
    EXPECT_EQ(cache->getObject("a"), sheet);
    EXPECT_EQ(cache->count(), 1u);
    cache->clear();
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_EQ(cache->getObject("a"), nullptr);
    cache->release();
}

namespace {

class EdgeAnimePlayTest : public spritescreen::SpriteScreenTest {
protected:
    static constexpr int kLayer = 20;
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        runScene();
        writeImage("edge/parts.png", 64, 64, {255, 0, 0, 255});
        anime = EdgeAnime::create();
        anime->retain();
        anime->addTexture("edge/parts.png");
        anime->setLayerIndex(kLayer);
    }
    void TearDown() override
    {
        EdgeAnime::setRealTime(false);
        EdgeAnimeList::purgeShared();
        anime->release();
        SpriteScreenTest::TearDown();
    }
    // The cell sheet and one sequence under id 1 with the loop mode.
    void setUpSheets(std::initializer_list<const char*> cgg, std::initializer_list<const char*> cgs, int loopMode)
    {
        anime->setCgg(EdgeAnimeCgg::create(edgeAnimeLines(cgg)));
        ASSERT_TRUE(anime->setCgs(1, EdgeAnimeCgs::create(edgeAnimeLines(cgs)), loopMode));
        anime->playAnimation(1, true, 0);
    }
    engine::CCNode* part(unsigned int index) const { return anime->getPartSprite(index); }
    EdgeAnime* anime = nullptr;
};

TEST_F(EdgeAnimePlayTest, ModeZeroShowsEachFrameForItsDurationAndRepeats)
{
    setUpSheets({"0,1,0,0,0,0,100,0,0,0,8,8,0", "1,2,0,0,0,0,100,0,0,0,8,8,0,20,0,0,0,100,0,0,0,8,8,0"},
                {"0,0,0,2", "1,0,0,2"}, 0);
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        anime->update(1.0f / 60.0f);
        shown.push_back(anime->getShownGroup());
        if (i == 0) {
            EXPECT_FALSE(anime->isCompleted());
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 0}));
    EXPECT_TRUE(anime->isCompleted()) << "a pass of mode 0 completes";
    EXPECT_EQ(anime->getPartSpriteCount(), 1u);
    EXPECT_TRUE(GameLayer::shared()->containsNode(kLayer, part(0)));
}

TEST_F(EdgeAnimePlayTest, LoopModesDecideWhatFollowsTheLastFrame)
{
    // Mode 4, twice: then the last frame's parts stay and the animation keeps playing.
    setUpSheets({"0,1,0,0,0,0,100,0,0,0,8,8,0", "1,1,0,0,0,0,100,0,0,0,8,8,0"}, {"0,0,0,1", "1,0,0,1"}, 4);
    anime->getCurrentCgs()->setLoopCount(2);
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        anime->update(1.0f / 60.0f);
        shown.push_back(anime->getShownGroup());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(anime->getFrameIndex(), -1);
    EXPECT_EQ(anime->getLoopCounter(), 2);
    EXPECT_TRUE(anime->isCompleted());
    EXPECT_TRUE(anime->isPlaying());
    EXPECT_EQ(anime->getPartSpriteCount(), 1u);

    // Mode 1 holds the last frame; mode 2 goes on with the next sequence; mode 3 ends and the
    // list drops the animation.
    ASSERT_TRUE(anime->setCgs(2, EdgeAnimeCgs::create(edgeAnimeLines({"0,0,0,1", "1,0,0,1"})), 1));
    anime->playAnimation(2, true, 0);
    for (int i = 0; i < 4; ++i)
        anime->update(1.0f / 60.0f);
    EXPECT_EQ(anime->getFrameIndex(), 1);
    EXPECT_TRUE(anime->isCompleted());

    EdgeAnimeCgs* follow = EdgeAnimeCgs::create(edgeAnimeLines({"0,0,0,1"}));
    follow->setNextId(5);
    ASSERT_TRUE(anime->setCgs(3, follow, 2));
    ASSERT_TRUE(anime->setCgs(5, EdgeAnimeCgs::create(edgeAnimeLines({"1,0,0,1"})), 3));
    anime->playAnimation(3, true, 0);
    EdgeAnimeList::shared()->add(anime);
    EdgeAnimeList::shared()->update(1.0f / 60.0f);
    EXPECT_EQ(anime->getCurrentAnimationId(), 5);
    EXPECT_FALSE(anime->isCompleted()) << "the next sequence starts afresh";
    EdgeAnimeList::shared()->update(1.0f / 60.0f);
    EXPECT_FALSE(anime->isPlaying());
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 0u);
    EXPECT_FALSE(part(0)->isVisible()) << "the dropped animation's parts are hidden";
}

TEST_F(EdgeAnimePlayTest, TimerSpeedDelayAndPause)
{
    setUpSheets({"0,1,0,0,0,0,100,0,0,0,8,8,0", "1,1,0,0,0,0,100,0,0,0,8,8,0"}, {"0,0,0,3", "1,0,0,1"}, 0);
    anime->setSpeedFactor(2.0f);
    anime->setDelay(2);
    anime->update(1.0f / 60.0f);
    anime->update(1.0f / 60.0f);
    EXPECT_EQ(anime->getShownGroup(), -1) << "nothing during the delay";
    for (int i = 0; i < 6; ++i)
        anime->update(1.0f / 60.0f);
    EXPECT_EQ(anime->getFrameIndex(), 1) << "duration 3 at speed 2 lasts 6 updates";

    EdgeAnime::setRealTime(true);
    anime->playAnimation(1, true, 0);
    anime->update(0.1f);  // 4 counts, not 6
    EXPECT_EQ(anime->getFrameIndex(), 0);
    anime->update(0.1f);
    EXPECT_EQ(anime->getFrameIndex(), 1);

    EdgeAnimeList::shared()->add(anime);
    EdgeAnimeList::shared()->pauseAll();
    EXPECT_TRUE(anime->isPaused());
    for (int i = 0; i < 10; ++i)
        EdgeAnimeList::shared()->update(1.0f / 60.0f);
    EXPECT_EQ(anime->getFrameIndex(), 1);
}

TEST_F(EdgeAnimePlayTest, PartsArePlacedFromTheNodeFlipsScaleOffsetAndOpacity)
{
    setUpSheets({"0,2,10,20,0,0,100,0,0,0,32,16,0,4,8,0,0,50,90,0,0,32,16,0"}, {"0,5,0,1"}, 0);
    anime->setPosition(100.0f, 200.0f);
    anime->update(1.0f / 60.0f);
    ASSERT_EQ(anime->getPartSpriteCount(), 2u);
    EXPECT_FLOAT_EQ(part(0)->getPositionX(), 100.0f + 10 + 16 + 5);
    EXPECT_FLOAT_EQ(part(0)->getPositionY(), 200.0f + 20 + 8);
    // A quarter turn: the half sizes swap.
    EXPECT_FLOAT_EQ(part(1)->getPositionX(), 100.0f + 4 + 8 + 5);
    EXPECT_FLOAT_EQ(part(1)->getPositionY(), 200.0f + 8 + 16);
    EXPECT_FLOAT_EQ(part(1)->getRotation(), -90.0f);
    EXPECT_EQ(static_cast<engine::CCSprite*>(part(1))->getOpacity(), 127);

    // Flipped at scale 2 with half opacity: x 10 of width 32 goes to -26 before scaling, and
    // the frame's offset moves left.
    anime->setFlipX(true);
    anime->setScale(2.0f);
    anime->setOpacity(128);
    anime->playAnimation(1, true, 0);
    anime->clearPartSprites();
    anime->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(part(0)->getPositionX(), 100.0f - 26 * 2 - 10);
    EXPECT_TRUE(static_cast<engine::CCSprite*>(part(0))->isFlipX());
    EXPECT_FLOAT_EQ(part(0)->getScaleX(), 2.0f);
    EXPECT_EQ(static_cast<engine::CCSprite*>(part(0))->getOpacity(), 255 * 50 / 100);
    EXPECT_FLOAT_EQ(part(1)->getRotation(), 90.0f) << "a flipped quarter turn turns the other way";
}

TEST_F(EdgeAnimePlayTest, BlendOverrideAndNormalBlendReachEveryPart)
{
    setUpSheets({"0,1,0,0,0,0,100,0,0,0,8,8,0", "1,1,0,0,0,1,100,0,0,0,8,8,0"}, {"0,0,0,1"}, 0);
    anime->setBlendOverride(1);
    anime->update(1.0f / 60.0f);
    for (int g = 0; g < 2; ++g)
        EXPECT_EQ(anime->getCgg()->getGroup(g)->getPart(0)->getBlend(), 1) << g;
    const engine::ccBlendFunc additive = static_cast<engine::CCSprite*>(part(0))->getBlendFunc();
    EXPECT_EQ(additive.src, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(additive.dst, static_cast<GLenum>(GL_ONE));
    anime->setNormalBlend(true);
    anime->update(1.0f / 60.0f);
    for (int g = 0; g < 2; ++g)
        EXPECT_EQ(anime->getCgg()->getGroup(g)->getPart(0)->getBlend(), 0) << g;
}

TEST_F(EdgeAnimePlayTest, RefusedOrMissingIndicesAndNamesShowNothing)
{
    setUpSheets({"0,1,0,0,0,0,100,0,0,0,8,8,3"}, {"0,0,0,1", "9,0,0,1"}, 0);
    anime->update(1.0f / 60.0f);
    EXPECT_EQ(anime->getPartSpriteCount(), 0u) << "texture 3 is not in the list";
    anime->update(1.0f / 60.0f);
    EXPECT_EQ(anime->getPartSpriteCount(), 0u) << "layout 9 is not in the sheet";

    EXPECT_FALSE(anime->addTexture("../parts.png"));
    EXPECT_EQ(anime->getTextureCount(), 2u) << "a refused name keeps its slot";
    EXPECT_EQ(loadCsvLines("edge/../edge/a.csv"), nullptr);
    EXPECT_EQ(EdgeAnimeCgs::createFromFile("/edge/a.csv"), nullptr);
}

TEST_F(EdgeAnimePlayTest, SequenceFilesKeepTheirLastPathComponentAndTablesStayCached)
{
    writeText("edge/x/run_cgs.csv", "0,1,2,3\n");
    EdgeAnimeCgs* first = EdgeAnimeCgs::createFromFile("edge/x/run_cgs.csv");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getFileName(), "run_cgs.csv");
    EdgeAnimeCgs* second = EdgeAnimeCgs::createFromFile("edge/x/run_cgs.csv");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getFrames().size(), 1u) << "releasing the lines leaves the file manager's table";
    EXPECT_EQ(EdgeAnimeCgs::createFromFile("edge/x/none.csv"), nullptr);
}

TEST_F(EdgeAnimePlayTest, GrayScaleSwapsThePartProgramsAndBack)
{
    // The shader files are the program's own resources.
    engine::CCFileUtils::sharedFileUtils()->addSearchPath(RESOURCES_DIR);
    setUpSheets({"0,1,0,0,0,0,100,0,0,0,8,8,0"}, {"0,0,0,1"}, 0);
    anime->setPosition(100.0f, 100.0f);
    anime->update(1.0f / 60.0f);
    draw();
    EXPECT_TRUE(isColour(testsupport::readPixel(104, 104), {255, 0, 0, 255}));
    anime->setGrayScale(true);
    anime->update(1.0f / 60.0f);
    draw();
    const testsupport::RGBA gray = testsupport::readPixel(104, 104);
    EXPECT_TRUE(gray.r == gray.g && gray.g == gray.b && gray.r > 0) << int(gray.r) << "," << int(gray.g);
    engine::CCGLProgram* standard =
        engine::CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    ASSERT_NE(part(0)->getShaderProgram(), nullptr);
    EXPECT_NE(part(0)->getShaderProgram(), standard);
    anime->setGrayScale(false);
    anime->update(1.0f / 60.0f);
    EXPECT_EQ(part(0)->getShaderProgram(), standard);
}

TEST_F(EdgeAnimePlayTest, TheLoadingRunnerIsDrawnFromItsSheetsOnLayer82)
{
    writeImage("edge/plumet_01/plumet_01.png", 64, 64, {0, 255, 0, 255});
    writeText("edge/plumet_01/plumet_cgg_01.csv", "0,1,-20,-20,0,0,100,0,0,0,40,40,0\n");
    writeText("edge/plumet_01/plumet_cgs_run_01.csv", "0,0,0,8\n");
    EdgeAnime* runner = createLoadingRunnerAnime();
    EXPECT_EQ(runner->getLayerIndex(), 82);
    EXPECT_FLOAT_EQ(runner->getScaleX(), 0.7f);
    showLoadingRunner(runner);
    ASSERT_EQ(runner->getPartSpriteCount(), 1u);
    EXPECT_TRUE(GameLayer::shared()->containsNode(82, runner->getPartSprite(0)));
    EXPECT_EQ(runner->getLayerZOrder(), 10);
    draw();
    // Left of the middle: (320 / 2 - 120, 480 / 2), 28 points wide at scale 0.7.
    const testsupport::RGBA centre = testsupport::readPixel(40, 240);
    EXPECT_TRUE(isColour(centre, {0, 255, 0, 255})) << int(centre.r) << "," << int(centre.g);
    EXPECT_FALSE(isColour(testsupport::readPixel(40 + 20, 240), {0, 255, 0, 255}));
    hideLoadingRunner(runner);
    EXPECT_EQ(EdgeAnimeList::shared()->count(), 0u);
    EXPECT_FALSE(GameLayer::shared()->containsNode(82, runner->getPartSprite(0)));
}

}  // namespace
