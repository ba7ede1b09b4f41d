#include "Classes/util/LayerUtils.h"
#include "Classes/util/ParticleAnime.h"
#include "Classes/util/TextureRoutines.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformPlist.h"
#include "engine/textures/CCTextureCache.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class TextureRoutinesTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::CCDirector::sharedDirector();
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

}  // namespace
