// Movie queries over the kinds of movie node, the full-screen movie sprite read from the bound
// archives (its volume, place and pixels), and the finished test of an effect holder.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include "Classes/app/BmDataList.h"
#include "Classes/data/movie/CCMana.h"
#include "Classes/data/movie/CCManaSprite.h"
#include "Classes/data/movie/CCManaSpriteBatchNode.h"
#include "Classes/data/movie/CCManaTexture.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/MovieHelpers.h"
#include "Classes/ui/NodeRoutines.h"
#include "Classes/ui/ScrlLayer.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "platform/cri_mana/CriMana.h"
#include "platform/cri_mana/MovieFormat.h"

namespace {

using engine::CCManaSprite;
using engine::CCManaSpriteBatchNode;
using engine::CCManaTexture;

class MovieHelpersTest : public spritescreen::SpriteScreenTest {
protected:
    void SetUp() override
    {
        SpriteScreenTest::SetUp();
        crimana::finalizeLibrary();
        crimana::testControl().reset();
        ASSERT_TRUE(engine::CCMana::shared()->init());
    }
    void TearDown() override
    {
        engine::CCMana::purgeShared();
        crimana::testControl().reset();
        SpriteScreenTest::TearDown();
    }
    // A red movie of `frames` frames at 10 frames a second, as a file of the temporary folder.
    std::string redMovie(int frames = 1)
    {
        crimana::MovieWriter writer(16, 16, false, 10);
        for (int i = 0; i < frames; ++i) writer.addRgbFrame(255, 0, 0);
        return movies.write("red.mov", writer.bytes());
    }
    static CCManaTexture* openMovie(const std::string& path)
    {
        CCManaTexture* texture = CCManaTexture::create();
        EXPECT_TRUE(texture->initWithFile(path, 0));
        return texture;
    }

    testsupport::TempDir movies;
};

TEST_F(MovieHelpersTest, StatusAndTimeFollowThePlayerOfEachKindOfMovieNode)
{
    const std::string path = redMovie(5);
    CCManaTexture* own = openMovie(path);
    CCManaSprite* sprite = CCManaSprite::createWithTexture(own);
    EXPECT_EQ(getMovieStatus(sprite), kMovieHeaderDecoding);
    updateMovies(0.0f);
    EXPECT_EQ(getMovieStatus(sprite), kMovieWaitingForPreparation);
    sprite->update(0.0f);  // prepares and starts the player
    EXPECT_EQ(getMovieStatus(sprite), kMoviePlaying);
    EXPECT_FLOAT_EQ(getMoviePlaybackTimeMs(sprite), 0.0f);
    updateMovies(0.25f);
    EXPECT_FLOAT_EQ(getMoviePlaybackTimeMs(sprite), 250.0f);
    // The sprite takes each due frame; past the fifth the player has played to the end.
    for (int step = 0; step < 6; ++step) {
        sprite->update(0.0f);
        updateMovies(0.1f);
    }
    EXPECT_EQ(getMovieStatus(sprite), kMoviePlayEnd);

    // A batch node answers for its attached sprites, and for itself only while it draws one.
    CCManaTexture* shared = openMovie(path);
    CCManaSpriteBatchNode* batch = CCManaSpriteBatchNode::createWithTexture(shared);
    shared->release();
    EXPECT_EQ(getMovieStatus(batch), kMovieError);
    EXPECT_FLOAT_EQ(getMoviePlaybackTimeMs(batch), 0.0f);
    CCManaSprite* linked = CCManaSprite::createManaSprite();
    batch->attachSprite(linked);
    EXPECT_EQ(getMovieStatus(batch), kMovieHeaderDecoding);
    EXPECT_EQ(getMovieStatus(linked), kMovieHeaderDecoding);

    // An animator sprite (mode 2), a sprite without a movie, a plain node and null have no player.
    CCManaSprite* animated = CCManaSprite::createManaSprite();
    animated->setMode(CCManaSprite::kModeAnimator);
    engine::CCNode* none[] = {animated, CCManaSprite::createManaSprite(), engine::CCNode::create(), nullptr};
    for (engine::CCNode* node : none) {
        EXPECT_EQ(getMovieStatus(node), kMovieError);
        EXPECT_FLOAT_EQ(getMoviePlaybackTimeMs(node), 0.0f);
    }
    // An orphaned linked sprite has no batch node to ask.
    batch->removeChild(linked, false);
    EXPECT_EQ(getMovieStatus(linked), kMovieError);
}

TEST_F(MovieHelpersTest, TheMovieSpriteComesFromTheArchivesAtTheOptionVolumeAboveTheCentre)
{
    crimana::MovieWriter writer(16, 16, false, 10);
    writer.addRgbFrame(255, 0, 0);
    addFile("movie/red.usm", writer.bytes());
    UserConfigInfo::shared()->setOption2(4);

    CCManaSprite* sprite = createMovieSprite("movie/red.usm", 5);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getManaTexture()->getVolume(), 0.4f);
    EXPECT_EQ(sprite->getParent(), GameLayer::shared()->getLayer(5));
    EXPECT_EQ(sprite->getZOrder(), 0);
    const float cx = layertest::kScreenWidth / 2;
    const float cy = 36.0f + layertest::kScreenHeight / 2;
    EXPECT_EQ(sprite->getPosition().x, cx);
    EXPECT_EQ(sprite->getPosition().y, cy);

    runScene();
    updateMovies(0.0f);
    sprite->update(0.0f);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    visitScene();
    glFinish();
    // 16 points square around the centre, in GL coordinates (y upward).
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(static_cast<int>(cx), static_cast<int>(cy)),
                                       spritescreen::kRed, 6));
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(static_cast<int>(cx), static_cast<int>(cy) - 36),
                                       spritescreen::kBlue, 0));

    // A missing file is found out when the header is read; without a path there is no player.
    CCManaSprite* missing = createMovieSprite("movie/missing.usm", 5);
    ASSERT_NE(missing, nullptr);
    updateMovies(0.0f);
    EXPECT_EQ(getMovieStatus(missing), kMovieError);
    EXPECT_EQ(createMovieSprite("", 5), nullptr);
    UserConfigInfo::shared()->setOption2(10);
}

class FinishingEffect : public BmData {
public:
    void step(float) override {}
    bool isFinished() const override { return finished; }
    bool finished = false;
};

TEST_F(MovieHelpersTest, AnAttachedEffectDecidesOverThePlayingFlag)
{
    FinishingEffect effect;
    EffectHolder holder;
    EXPECT_TRUE(isEffectFinished(holder));
    holder.playing = true;
    EXPECT_FALSE(isEffectFinished(holder));
    holder.effect = &effect;
    EXPECT_FALSE(isEffectFinished(holder));
    effect.finished = true;
    EXPECT_TRUE(isEffectFinished(holder));
    holder.playing = false;
    effect.finished = false;
    EXPECT_FALSE(isEffectFinished(holder));
}

TEST_F(MovieHelpersTest, AnOwnerLinkIsTheBatchNodeASpriteDrawsThrough)
{
    writeImage("image/a.png", 4, 4, spritescreen::kGreen);
    engine::CCTexture2D* texture = FileManager::shared()->loadTexture("image/a.png");
    ASSERT_NE(texture, nullptr);
    engine::CCSpriteBatchNode* batch = engine::CCSpriteBatchNode::createWithTexture(texture);
    engine::CCSprite* inBatch = engine::CCSprite::createWithTexture(batch->getTexture());
    batch->addChild(inBatch);
    engine::CCSprite* alone = engine::CCSprite::createWithTexture(batch->getTexture());
    EXPECT_EQ(getOwnerLink(inBatch), batch);
    EXPECT_EQ(getOwnerLink(alone), nullptr);
    EXPECT_EQ(getOwnerLink(engine::CCNode::create()), nullptr);
    EXPECT_EQ(getOwnerLink(nullptr), nullptr);
}

} // namespace
