#include "Classes/data/movie/CCMana.h"
#include "Classes/data/movie/CCManaAnimator.h"
#include "Classes/data/movie/CCManaFrameCache.h"
#include "Classes/data/movie/CCManaSprite.h"
#include "Classes/data/movie/CCManaSpriteBatchNode.h"
#include "Classes/data/movie/CCManaTexture.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/shaders/ccGLStateCache.h"
#include "platform/cri_mana/CriMana.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::CCMana;
using engine::CCManaSprite;
using engine::CCManaSpriteBatchNode;
using engine::CCManaTexture;

class MovieNodeTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::CCDirector::sharedDirector();
        engine::ccGLInvalidateStateCache();
        engine::g_uNumberOfDraws = 0;
        crimana::finalizeLibrary();
        crimana::testControl().reset();
        engine::CCPoolManager::sharedPoolManager()->push();
        ASSERT_TRUE(CCMana::shared()->init());
    }
    void TearDown() override
    {
        engine::CCPoolManager::sharedPoolManager()->pop();
        CCMana::purgeShared();
        crimana::testControl().reset();
        engine::CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }
    std::string movieFile(const std::string& name, const crimana::MovieWriter& writer) const
    {
        return dir.write(name, writer.bytes());
    }
    // A texture of the movie with its header decoded (not yet prepared).
    static CCManaTexture* openMovie(const std::string& path)
    {
        CCManaTexture* texture = CCManaTexture::create();
        EXPECT_TRUE(texture->initWithFile(path, 0));
        crimana::executeMain(0);
        return texture;
    }

    testsupport::TempDir dir;
};

TEST_F(MovieNodeTest, PlaneTexturesArePowersOfTwoAndChromaIsHalf)
{
    struct Case {
        int w, h;
        bool alpha;
        float tw, th;
    } cases[] = {{100, 60, false, 128, 64}, {640, 360, true, 1024, 512}, {1, 1, false, 2, 2}};
    for (const Case& c : cases) {
        crimana::MovieWriter writer(static_cast<std::uint32_t>(c.w), static_cast<std::uint32_t>(c.h), c.alpha, 30);
        writer.addSolidFrame(16, 128, 128);
        CCManaTexture* texture = openMovie(movieFile("plane.mov", writer));
        texture->update();
        ASSERT_TRUE(texture->isPrepared()) << c.w;
        EXPECT_EQ(texture->getTextureWidth(), c.tw);
        EXPECT_EQ(texture->getTextureHeight(), c.th);
        EXPECT_EQ(texture->hasAlpha(), c.alpha);
        EXPECT_EQ(texture->getATextures() != nullptr, c.alpha);
        EXPECT_NE(texture->getYTextures()[0], texture->getYTextures()[1]);
        // The chroma planes take half the texture size.
        GLint size = 0;
        glBindTexture(GL_TEXTURE_2D, texture->getUTextures()[0]);
        std::vector<unsigned char> half(static_cast<std::size_t>(c.tw * c.th / 4), 128);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(c.tw / 2), static_cast<GLsizei>(c.th / 2),
                        GL_LUMINANCE, GL_UNSIGNED_BYTE, half.data());
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(c.tw / 2) + 1, 1, GL_LUMINANCE,
                        GL_UNSIGNED_BYTE, half.data());
        EXPECT_NE(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "U is wider than half";
        (void)size;
        glBindTexture(GL_TEXTURE_2D, 0);
        texture->release();
    }
}

TEST_F(MovieNodeTest, ARedFrameDrawsRedThroughTheOpaqueProgramInOneCall)
{
    crimana::MovieWriter writer(16, 16, false, 30);
    writer.addRgbFrame(255, 0, 0);
    CCManaTexture* texture = openMovie(movieFile("red.mov", writer));
    CCManaSpriteBatchNode* batch = CCManaSpriteBatchNode::createWithTexture(texture);
    texture->release();
    CCManaSprite* sprite = CCManaSprite::createManaSprite();
    sprite->setPosition(engine::CCPoint(32, 32));
    sprite->setScale(2.0f);
    batch->attachSprite(sprite);
    batch->update(0.0f);
    ASSERT_TRUE(batch->isPrepared());
    EXPECT_EQ(batch->getProgram(), CCMana::shared()->getOpaqueProgram());
    EXPECT_EQ(sprite->getProgram(), CCMana::shared()->getOpaqueProgram());

    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    batch->draw();
    glFinish();
    EXPECT_EQ(engine::g_uNumberOfDraws, 1u);
    // Video-range conversion of 8-bit planes: within 6 of pure red.
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(32, 32), {255, 0, 0, 255}, 6));
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(18, 45), {255, 0, 0, 255}, 6));
    // Outside the 32 x 32 quad the clear colour stays.
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(4, 4), {0, 0, 255, 255}, 0));
}

TEST_F(MovieNodeTest, AlphaPlaneDrawsThroughTheAlphaProgram)
{
    crimana::MovieWriter writer(8, 8, true, 30);
    writer.addRgbFrame(0, 255, 0, 0);
    CCManaTexture* texture = openMovie(movieFile("clear.mov", writer));
    CCManaSprite* sprite = CCManaSprite::createWithTexture(texture);
    sprite->setPosition(engine::CCPoint(32, 32));
    sprite->update(0.0f);
    ASSERT_TRUE(sprite->isPrepared());
    EXPECT_EQ(sprite->getProgram(), CCMana::shared()->getAlphaProgram());
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    sprite->draw();
    glFinish();
    // Alpha 0 leaves what was there.
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(32, 32), {0, 0, 255, 255}, 2));
}

TEST_F(MovieNodeTest, TheBatchIndexesVisibleChildrenOnlyAndSkipsDrawingWithoutThem)
{
    crimana::MovieWriter writer(16, 16, false, 30);
    writer.addRgbFrame(10, 20, 30);
    CCManaTexture* texture = openMovie(movieFile("three.mov", writer));
    CCManaSpriteBatchNode* batch = CCManaSpriteBatchNode::createWithTexture(texture);
    texture->release();
    CCManaSprite* sprites[3];
    for (CCManaSprite*& sprite : sprites) {
        sprite = CCManaSprite::createManaSprite();
        batch->attachSprite(sprite);
        EXPECT_EQ(sprite->getMode(), CCManaSprite::kModeLinked);
    }
    sprites[1]->setVisible(false);
    batch->update(0.0f);
    EXPECT_EQ(batch->getVisibleCount(), 2);
    EXPECT_EQ(batch->getVertexData().size(), 8u);
    const std::vector<std::uint32_t> expected = {0, 1, 2, 1, 2, 3, 4, 5, 6, 5, 6, 7};
    EXPECT_EQ(batch->getIndexData(), expected);

    // With no visible child: nothing is drawn and the caller's bindings stay.
    for (CCManaSprite* sprite : sprites) sprite->setVisible(false);
    batch->update(0.0f);
    EXPECT_EQ(batch->getVisibleCount(), 0);
    GLuint texture2d = 0;
    glGenTextures(1, &texture2d);
    glBindTexture(GL_TEXTURE_2D, texture2d);
    glUseProgram(CCMana::shared()->getAlphaProgram());
    engine::g_uNumberOfDraws = 0;
    batch->draw();
    GLint program = 0;
    GLint bound = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(program), CCMana::shared()->getAlphaProgram());
    EXPECT_EQ(static_cast<GLuint>(bound), texture2d);
    EXPECT_EQ(engine::g_uNumberOfDraws, 0u);
    glDeleteTextures(1, &texture2d);

    // A node whose texture has not delivered a frame draws nothing either.
    CCManaSpriteBatchNode* empty = CCManaSpriteBatchNode::createWithFile(nullptr);
    empty->attachSprite(CCManaSprite::createManaSprite());
    empty->update(0.0f);
    empty->draw();
    EXPECT_EQ(engine::g_uNumberOfDraws, 0u);
}

TEST_F(MovieNodeTest, RotationAndSkewAreDegrees)
{
    CCManaSprite* sprite = CCManaSprite::createManaSprite();
    sprite->setFrameSize(16, 16);
    sprite->setPosition(engine::CCPoint(32, 32));
    sprite->setRotation(90.0f);
    sprite->updateVertices(64, 64);
    // Corner 0 (-8, 8) turned a quarter: x = (32 - 8) / 64, y = (32 - 8) / 64.
    EXPECT_NEAR(sprite->getQuad()[0].x, 0.375f, 1e-5);
    EXPECT_NEAR(sprite->getQuad()[0].y, 0.375f, 1e-5);
    sprite->setRotation(0.0f);
    sprite->setSkewX(45.0f);
    sprite->updateVertices(64, 64);
    // tan(45 degrees) = 1 shifts corner 0 by -h / 2.
    EXPECT_NEAR(sprite->getQuad()[0].x, (32.0f - 16.0f) / 64.0f, 1e-5);
    sprite->setOpacity(128);
    sprite->setColor(engine::ccColor3B{1, 2, 3});
    sprite->updateVertices(64, 64);
    EXPECT_EQ(sprite->getQuad()[3].color, 0x80030201u);
}

TEST_F(MovieNodeTest, AlphaModeSwitchesOnlyBetweenTheSharedPrograms)
{
    CCManaSprite* sprite = CCManaSprite::createManaSprite();
    ASSERT_EQ(sprite->getProgram(), CCMana::shared()->getAlphaProgram());
    sprite->setAlphaMode(true);
    EXPECT_EQ(sprite->getProgram(), CCMana::shared()->getAlphaProgram());
    EXPECT_TRUE(sprite->getAlphaMode());
    sprite->setAlphaMode(false);
    EXPECT_EQ(sprite->getProgram(), CCMana::shared()->getOpaqueProgram());
    EXPECT_FALSE(sprite->getAlphaMode());
    CCManaSpriteBatchNode* batch = CCManaSpriteBatchNode::create();
    batch->setAlphaMode(false);
    EXPECT_EQ(batch->getProgram(), CCMana::shared()->getOpaqueProgram());
}

TEST_F(MovieNodeTest, WithoutAMovieTheTextureDoesNothing)
{
    CCManaTexture* texture = CCManaTexture::create();
    EXPECT_EQ(texture->getYTextures(), nullptr);
    texture->stop();
    texture->restart();
    EXPECT_FALSE(texture->updateFrame());
    EXPECT_EQ(crimana::testControl().stops(), 0);
    EXPECT_EQ(crimana::testControl().starts(), 0);
    // Paths that do not fit the kit's 255-byte buffer are refused.
    EXPECT_FALSE(texture->initWithFile(std::string(256, 'm'), 0));
    EXPECT_FALSE(texture->initWithFile("", 0));
    EXPECT_FALSE(texture->holdsMovie());
    texture->release();
}

TEST_F(MovieNodeTest, AnErrorRestartsThePlayerAndABadFilePlaysNothing)
{
    crimana::MovieWriter writer(8, 8, false, 30);
    writer.addRgbFrame(1, 2, 3);
    const std::string good = movieFile("flaky.mov", writer);
    crimana::testControl().failPathsContaining("flaky");
    CCManaTexture* texture = openMovie(good);
    EXPECT_EQ(texture->getStatus(), crimana::kError);
    texture->update();
    EXPECT_EQ(crimana::testControl().stops(), 1);
    EXPECT_EQ(crimana::testControl().starts(), 1);
    crimana::testControl().failPathsContaining("");
    crimana::executeMain(0);
    EXPECT_TRUE(texture->updateFrame());
    EXPECT_TRUE(texture->isPrepared());
    texture->release();

    crimana::MovieWriter broken(8, 8, false, 30);
    broken.addRgbFrame(1, 2, 3);
    broken.claimExtraFrames(2);
    CCManaTexture* bad = openMovie(movieFile("broken.mov", broken));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(bad->updateFrame());
        crimana::executeMain(16);
    }
    EXPECT_FALSE(bad->isPrepared());
    bad->release();
}

TEST_F(MovieNodeTest, ASeekStartsAgainOnceStoppedAndFramesFlipTheBufferSet)
{
    crimana::MovieWriter writer(8, 8, false, 20);
    for (int i = 0; i < 4; ++i) writer.addRgbFrame(i * 40, 0, 0);
    CCManaTexture* texture = openMovie(movieFile("four.mov", writer));
    ASSERT_TRUE(texture->updateFrame());
    EXPECT_EQ(texture->getBufferIndex(), 1);
    EXPECT_FALSE(texture->fetchFrame()) << "frame 1 is due at 50 ms";
    crimana::executeMain(50);
    EXPECT_TRUE(texture->fetchFrame());
    EXPECT_EQ(texture->getBufferIndex(), 0);
    EXPECT_EQ(texture->getCurrentFrame(), 1);

    texture->seek(3);
    EXPECT_EQ(texture->getStatus(), crimana::kStop);
    texture->update();
    crimana::executeMain(0);
    EXPECT_TRUE(texture->updateFrame());
    EXPECT_EQ(texture->getCurrentFrame(), 3);
    crimana::executeMain(50);
    EXPECT_EQ(texture->getStatus(), crimana::kPlayEnd);
    texture->release();
}

}  // namespace

namespace {

TEST_F(MovieNodeTest, AnimatorsPlayFrameRangesOnceOrLooping)
{
    crimana::MovieWriter writer(8, 8, false, 30);
    for (int i = 0; i < 4; ++i) writer.addSolidFrame(static_cast<std::uint8_t>(20 + i), 128, 128);
    const std::string path = movieFile("anim.mov", writer);
    engine::CCManaFrameCache* cache = engine::CCManaFrameCache::create(path, 4);
    ASSERT_NE(cache, nullptr);
    ASSERT_EQ(cache->getFrameCount(), 4);
    EXPECT_EQ(cache->getFrame(2).y.data[0], 22);
    EXPECT_EQ(engine::CCManaAnimator::create(cache, 0, 4, false, 0.1f), nullptr);

    struct Case {
        bool loop;
        float seconds;
        int frame;
    } cases[] = {{false, 0.25f, 2}, {false, 0.55f, 0}, {true, 0.55f, 1}};
    for (const Case& c : cases) {
        CCManaSprite* sprite = CCManaSprite::createManaSprite();
        sprite->setAnimator(engine::CCManaAnimator::create(cache, 0, 3, c.loop, 0.1f));
        EXPECT_EQ(sprite->getMode(), CCManaSprite::kModeAnimator);
        EXPECT_EQ(sprite->getProgram(), CCMana::shared()->getOpaqueProgram());
        sprite->update(c.seconds);
        EXPECT_EQ(sprite->getAnimationFrame(), c.frame) << c.loop << " " << c.seconds;
    }

    // A range counting down, drawn: frame 1 of 3..0 is the movie's frame 2.
    engine::CCManaAnimator* down = engine::CCManaAnimator::create(cache, 3, 0, false, 0.1f);
    EXPECT_EQ(down->getFrame(1).y.data[0], 22);
    CCManaSprite* sprite = CCManaSprite::createManaSprite();
    sprite->setAnimator(down);
    sprite->setPosition(engine::CCPoint(32, 32));
    sprite->update(0.15f);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    sprite->draw();
    glFinish();
    // Y 22 at neutral chroma: (22 / 255 - 0.0625) x 1.164 = 0.0277, about 7.
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(32, 32), {7, 7, 7, 255}, 3));
}

}  // namespace

namespace {

TEST_F(MovieNodeTest, DecodingAheadLeavesOtherPlayingMoviesWhereTheyAre)
{
    crimana::MovieWriter playing(8, 8, false, 20);
    for (int i = 0; i < 3; ++i) playing.addRgbFrame(i * 40, 0, 0);
    CCManaTexture* texture = openMovie(movieFile("playing.mov", playing));
    ASSERT_TRUE(texture->updateFrame());
    EXPECT_EQ(texture->getCurrentFrame(), 0);

    crimana::MovieWriter ahead(8, 8, false, 30);
    for (int i = 0; i < 4; ++i) ahead.addSolidFrame(static_cast<std::uint8_t>(20 + i), 128, 128);
    ASSERT_NE(engine::CCManaFrameCache::create(movieFile("ahead.mov", ahead), 4), nullptr);

    // The playing movie's clock has not moved: frame 1 is still due at 50 ms.
    EXPECT_EQ(texture->getStatus(), crimana::kPlaying);
    EXPECT_FALSE(texture->fetchFrame());
    crimana::executeMain(50);
    EXPECT_TRUE(texture->fetchFrame());
    EXPECT_EQ(texture->getCurrentFrame(), 1);
    texture->release();
}

TEST_F(MovieNodeTest, AMovieTextureAsFrameSourceDrawsThroughTheSpritesOwnPlanes)
{
    crimana::MovieWriter writer(16, 16, false, 30);
    writer.addRgbFrame(255, 0, 0);
    writer.addRgbFrame(255, 0, 0);
    CCManaTexture* texture = openMovie(movieFile("source.mov", writer));

    // A sprite first showing the texture itself (mode 1) borrows its planes; turned into a
    // mode-2 sprite of the same texture it makes its own and never deletes the texture's.
    texture->retain();
    CCManaSprite* sprite = CCManaSprite::createWithTexture(texture);
    sprite->update(0.0f);
    ASSERT_TRUE(sprite->isPrepared());
    const GLuint textureY = texture->getYTextures()[0];
    sprite->setManaTexture(texture);
    EXPECT_EQ(sprite->getMode(), CCManaSprite::kModeAnimator);
    EXPECT_TRUE(sprite->isPrepared());
    EXPECT_EQ(sprite->getProgram(), CCMana::shared()->getOpaqueProgram());
    crimana::executeMain(34);
    sprite->update(0.0f);
    EXPECT_EQ(sprite->getAnimationFrame(), 1);
    EXPECT_TRUE(glIsTexture(textureY));

    sprite->setPosition(engine::CCPoint(32, 32));
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    sprite->draw();
    glFinish();
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(32, 32), {255, 0, 0, 255}, 6));

    // A source not yet prepared: the sprite sets up once the movie's size is known, and a new
    // source of another size gets new planes.
    crimana::MovieWriter wide(40, 8, true, 30);
    wide.addRgbFrame(0, 255, 0, 255);
    CCManaTexture* other = CCManaTexture::create();
    ASSERT_TRUE(other->initWithFile(movieFile("wide.mov", wide), 0));
    sprite->setManaTexture(other);
    other->release();
    crimana::executeMain(0);
    sprite->update(0.0f);
    EXPECT_EQ(sprite->getManaTexture(), other);
    EXPECT_EQ(sprite->getContentSize().width, 40.0f);
    EXPECT_EQ(sprite->getProgram(), CCMana::shared()->getAlphaProgram());
    EXPECT_EQ(sprite->getAnimationFrame(), 0);
    texture->release();
}

TEST_F(MovieNodeTest, AttachedSpritesTakeTheBatchMovieName)
{
    crimana::MovieWriter writer(8, 8, false, 30);
    writer.addRgbFrame(1, 2, 3);
    const std::string path = movieFile("named.mov", writer);
    CCManaTexture* texture = openMovie(path);
    CCManaSpriteBatchNode* batch = CCManaSpriteBatchNode::createWithTexture(texture);
    texture->release();
    CCManaSprite* sprite = CCManaSprite::createManaSprite();
    batch->attachSprite(sprite);
    EXPECT_EQ(sprite->getMovieName(), path);

    CCManaSprite* orphan = CCManaSprite::createManaSprite();
    CCManaSpriteBatchNode::createWithFile(nullptr)->attachSprite(orphan);
    EXPECT_EQ(orphan->getMovieName(), "");
}

}  // namespace
