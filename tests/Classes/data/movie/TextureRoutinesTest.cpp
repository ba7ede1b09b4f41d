#include "Classes/ui/LayerUtils.h"
#include "Classes/ui/TextureRoutines.h"
#include "Classes/util/ParticleAnime.h"
#include "Classes/util/platform/PlatformObjects.h"
#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/CCString.h"
#include "engine/misc_nodes/CCProgressTimer.h"
#include "engine/platform/PlatformPlist.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/PixelProjection.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class TextureRoutinesTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::CCDirector::sharedDirector();
        // A new context: nothing the cache remembers is bound in it.
        engine::ccGLInvalidateStateCache();
        engine::CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override
    {
        engine::CCTextureCache::sharedTextureCache()->removeAllTextures();
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }
    testsupport::TempDir dir;
};

TEST_F(TextureRoutinesTest, ParticleAnimeRunsTwiceTheFileDuration)
{
    struct Case {
        const char* duration;
        float expected;
    } cases[] = {{"2.0", 4.0f}, {"-1", -2.0f}};
    for (const Case& c : cases) {
        engine::CCDictionary* d = engine::CCDictionary::create();
        const std::pair<const char*, const char*> keys[] = {
            {"maxParticles", "8"}, {"particleLifespan", "1"}, {"duration", c.duration}, {"emitterType", "0"}};
        for (const auto& [key, value] : keys) d->setObjectForKey(engine::CCString::create(value), key);
        const std::string file = dir.file("spark.plist");
        ASSERT_TRUE(engine::platform::writeDictionaryToFile(d, file));
        ParticleAnime* anime = ParticleAnime::create(file);
        ASSERT_NE(anime, nullptr);
        EXPECT_FLOAT_EQ(anime->getDuration(), c.expected);
        EXPECT_EQ(anime->getName(), file);
    }
    EXPECT_EQ(ParticleAnime::create(dir.file("missing.plist")), nullptr);
}

TEST_F(TextureRoutinesTest, ParticleAnimePositionsAreViewPointsAndTheListKeepsThem)
{
    engine::CCDictionary* d = engine::CCDictionary::create();
    d->setObjectForKey(engine::CCString::create("8"), "maxParticles");
    const std::string file = dir.file("spark.plist");
    ASSERT_TRUE(engine::platform::writeDictionaryToFile(d, file));
    ParticleAnime* anime = ParticleAnime::create(file);
    ASSERT_NE(anime, nullptr);
    anime->setPosition(10.0f, 30.0f);
    const engine::CCPoint gl = engine::CCDirector::sharedDirector()->convertToGL(engine::CCPoint(10.0f, 30.0f));
    EXPECT_FLOAT_EQ(anime->getPositionX(), gl.x);
    EXPECT_FLOAT_EQ(anime->getPositionY(), gl.y);
    ParticleAnimeList::shared()->getAnimes()->addObject(anime);
    EXPECT_EQ(ParticleAnimeList::shared()->getAnimes()->count(), 1u);
    ParticleAnimeList::purgeShared();
}

TEST_F(TextureRoutinesTest, CacheLookUpsAndABoundedFullPath)
{
    const std::string name = dir.file("tile.png");
    const unsigned char pixels[4] = {1, 2, 3, 4};
    engine::CCImage* image = new engine::CCImage();
    ASSERT_TRUE(image->initWithImageData(pixels, 4, engine::CCImage::kFormatRawData, 1, 1));
    EXPECT_FALSE(isTextureCached(name));
    ASSERT_NE(engine::CCTextureCache::sharedTextureCache()->addUIImage(image, name.c_str()), nullptr);
    image->release();
    EXPECT_TRUE(isTextureCached(name));
    EXPECT_NE(cachedTextureForFile(name), nullptr);
    removeTextureForKey(getFullPath(name));
    EXPECT_FALSE(isTextureCached(name));

    const std::string full = getFullPath(name);
    std::vector<char> fits(full.size() + 1, 'x');
    EXPECT_TRUE(copyFullPath(fits.data(), fits.size(), name));
    EXPECT_EQ(std::string(fits.data()), full);
    std::vector<char> short_(full.size(), 'x');
    EXPECT_FALSE(copyFullPath(short_.data(), short_.size(), name));
    EXPECT_EQ(short_[0], '\0');
}

TEST_F(TextureRoutinesTest, APlatformImageBecomesABarGaugeTexture)
{
    // 4 x 2 pixels, rows top first: a red left half and a green right half.
    PlatformImage image;
    image.width = 4;
    image.height = 2;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const unsigned char px[4] = {static_cast<unsigned char>(x < 2 ? 255 : 0),
                                         static_cast<unsigned char>(x < 2 ? 0 : 255), 0, 255};
            image.rgba.insert(image.rgba.end(), px, px + 4);
        }
    engine::CCTexture2D* texture = textureFromPlatformImage(image);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4u);
    EXPECT_TRUE(texture->getContentSize().equals(engine::CCSize(4, 2)));

    PlatformImage shortImage = image;
    shortImage.rgba.pop_back();
    EXPECT_EQ(textureFromPlatformImage(shortImage), nullptr);
    EXPECT_EQ(textureFromPlatformImage(PlatformImage()), nullptr);

    engine::CCProgressTimer* gauge = reinterpret_cast<engine::CCProgressTimer*>(1);
    setProgressBarTexture(gauge, nullptr);
    EXPECT_EQ(gauge, nullptr);
    setProgressBarTexture(gauge, texture);
    texture->release();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->retainCount(), 1u) << "autoreleased, not kept by the owner";
    EXPECT_EQ(gauge->getType(), engine::kCCProgressTimerTypeBar);

    // A left-to-right bar at 50 % over the gauge scaled to 32 x 16: only the red half shows.
    gauge->setMidpoint(engine::CCPoint(0, 0.5f));
    gauge->setBarChangeRate(engine::CCPoint(1, 0));
    gauge->setPercentage(50);
    gauge->setScaleX(8);
    gauge->setScaleY(8);
    gauge->setPosition(engine::CCPoint(32, 32));
    testsupport::loadPixelProjection(kWidth, kHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gauge->visit();
    glFinish();
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(24, 32), {255, 0, 0, 255}, 2));
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(40, 32), {0, 0, 0, 255}, 2));
}

}  // namespace
