// The texture cache: one texture per full path, the loader chosen from the name, refusals
// that cache nothing, and the removal operations.

#include "engine/CCAutoreleasePool.h"
#include "engine/CCConfiguration.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCString.h"
#include "platform/ResourceRoot.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "tests/engine/textures/TextureFixtures.h"

#include <string>

using engine::CCImage;
using engine::CCTexture2D;
using engine::CCTextureCache;
using fixtures::Bytes;

namespace {

Bytes smallPNG(uint32_t w = 2, uint32_t h = 2)
{
    fixtures::PngSpec s;
    s.width = w;
    s.height = h;
    s.colorType = 6; // RGBA
    s.rows.assign(h, Bytes(size_t(w) * 4, 200));
    return fixtures::encodePNG(s);
}

class TextureCacheTest : public fixtures::TextureGLTest {
protected:
    fixtures::ScratchDir dir;
    CCTextureCache* cache = nullptr;

    void SetUp() override
    {
        TextureGLTest::SetUp();
        engine::platform::setResourceRoot(dir.path());
        engine::CCFileUtils::purgeFileUtils();
        engine::CCPoolManager::sharedPoolManager()->push();
        cache = CCTextureCache::sharedTextureCache();
    }
    void TearDown() override
    {
        CCTextureCache::purgeSharedTextureCache();
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
        TextureGLTest::TearDown();
    }
    std::string write(const std::string& name, const Bytes& bytes)
    {
        fixtures::writeFile(dir.file(name), bytes);
        return dir.file(name);
    }
    void drain()
    {
        engine::CCPoolManager::sharedPoolManager()->pop();
        engine::CCPoolManager::sharedPoolManager()->push();
    }
};

} // namespace

TEST_F(TextureCacheTest, TwoNamesOfOneFullPathShareOneTexture)
{
    const std::string full = write("hero.png", smallPNG());
    engine::CCDictionary* lookup = engine::CCDictionary::create();
    lookup->setObjectForKey(engine::CCString::create("hero.png"), "alias.png");
    engine::CCFileUtils::sharedFileUtils()->setFilenameLookupDictionary(lookup);

    CCTexture2D* byName = cache->addImage("hero.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(cache->addImage("alias.png"), byName);
    EXPECT_EQ(cache->addImage(full.c_str()), byName);
    EXPECT_EQ(cache->textureForKey("alias.png"), byName);
    EXPECT_EQ(cache->textureCount(), 1u);
    EXPECT_EQ(byName->retainCount(), 1u); // the cache holds the only reference
}

TEST_F(TextureCacheTest, TheLoaderFollowsTheLowerCasedNameAndTheKeyKeepsItsCase)
{
    const Bytes pvr = fixtures::makePVRv3(fixtures::pvrV3Key("rgba", 8, 8, 8, 8), 2, 2, 1, Bytes(16, 9));
    write("IMAGE.PNG", smallPNG());
    write("ATLAS.PVR.CCZ", fixtures::cczOf(pvr));
    write("atlas.pvr.gz", fixtures::gzipOf(pvr));

    CCTexture2D* png = cache->addImage("IMAGE.PNG");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->getPixelsWide(), 2u);
    EXPECT_EQ(cache->textureForKey("IMAGE.PNG"), png);
    EXPECT_EQ(cache->textureForKey("image.png"), nullptr);

    for (const char* name : {"ATLAS.PVR.CCZ", "atlas.pvr.gz"}) {
        CCTexture2D* tex = cache->addImage(name);
        ASSERT_NE(tex, nullptr) << name;
        EXPECT_EQ(fixtures::drawTextureAndReadBack(tex->getName(), 2, 2), Bytes(16, 9)) << name;
        EXPECT_EQ(cache->addImage(name), tex);
    }
    // A direct PVR load shares the entry addImage made for the same file.
    EXPECT_EQ(cache->addPVRImage("atlas.pvr.gz"), cache->textureForKey("atlas.pvr.gz"));
    EXPECT_EQ(cache->textureCount(), 3u);
}

TEST_F(TextureCacheTest, AnImageTooLargeForGLGivesNoTextureAndIsNotCached)
{
    const int maxSize = engine::CCConfiguration::sharedConfiguration()->getMaxTextureSize();
    ASSERT_GT(maxSize, 0);
    ASSERT_LT(maxSize, 65535);
    const Bytes over(size_t(maxSize + 1) * 4, 0x40);
    CCImage* tooWide = new CCImage();
    ASSERT_TRUE(tooWide->initWithImageData(over.data(), int(over.size()), CCImage::kFormatRawData, maxSize + 1, 1));
    EXPECT_EQ(cache->addUIImage(tooWide, "wide"), nullptr);
    EXPECT_EQ(cache->addUIImage(tooWide, nullptr), nullptr);
    EXPECT_EQ(cache->textureForKey("wide"), nullptr);
    EXPECT_EQ(cache->textureCount(), 0u);
    tooWide->release();

    // From a file: the largest side the decoder and GL accept loads, one more fails.
    write("edge.png", smallPNG(uint32_t(maxSize), 1));
    write("over.png", smallPNG(uint32_t(maxSize) + 1, 1));
    EXPECT_NE(cache->addImage("edge.png"), nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(cache->addImage("over.png"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("over.png"), std::string::npos);
    EXPECT_EQ(cache->textureForKey("over.png"), nullptr);
    EXPECT_EQ(cache->textureCount(), 1u);
}

TEST_F(TextureCacheTest, BrokenFilesGiveNullALogLineAndNoEntry)
{
    Bytes truncated = smallPNG(16, 16);
    truncated.resize(truncated.size() / 2);
    Bytes wrongMagic = smallPNG();
    wrongMagic[1] = 'X';
    write("empty.png", Bytes{});
    write("truncated.png", truncated);
    write("magic.png", wrongMagic);
    write("lying.pvr", fixtures::makePVRv2(4, 4, 0x12, 4096, Bytes(64, 1)));
    write("texture.pkm", Bytes(64, 0));
    for (const char* name : {"missing.png", "empty.png", "truncated.png", "magic.png", "lying.pvr", "texture.pkm"}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(cache->addImage(name), nullptr) << name;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("Engine: "), std::string::npos) << name;
        EXPECT_NE(log.find(name), std::string::npos) << name << ": " << log;
    }
    EXPECT_EQ(cache->textureCount(), 0u);
}

TEST_F(TextureCacheTest, RemovingTextures)
{
    write("a.png", smallPNG());
    write("b.png", smallPNG());
    write("c.png", smallPNG());
    CCTexture2D* held = cache->addImage("a.png");
    held->retain(); // as a sprite would
    cache->addImage("b.png");
    cache->addImage("c.png");
    ASSERT_EQ(cache->textureCount(), 3u);

    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureCount(), 1u);
    EXPECT_EQ(cache->textureForKey("a.png"), held);

    cache->removeTexture(held);
    EXPECT_EQ(cache->textureForKey("a.png"), nullptr);
    EXPECT_EQ(held->retainCount(), 1u);
    held->release();

    cache->addImage("b.png");
    cache->removeTextureForKey("b.png");
    cache->removeTextureForKey(nullptr);
    cache->removeTexture(nullptr);
    EXPECT_EQ(cache->textureCount(), 0u);
    cache->addImage("c.png");
    cache->removeAllTextures();
    EXPECT_EQ(cache->textureCount(), 0u);
}

TEST_F(TextureCacheTest, UIImagesWithAndWithoutAKey)
{
    const Bytes px(4 * 4, 77);
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithImageData(px.data(), int(px.size()), CCImage::kFormatRawData, 2, 2));

    CCTexture2D* first = cache->addUIImage(image, nullptr);
    CCTexture2D* second = cache->addUIImage(image, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(cache->textureCount(), 0u);
    first->release();
    second->release();

    CCTexture2D* keyed = cache->addUIImage(image, "generated");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->addUIImage(image, "generated"), keyed);
    drain();
    EXPECT_EQ(keyed->retainCount(), 1u);
    EXPECT_EQ(cache->textureForKey("generated"), keyed);
    image->release();

    CCTextureCache::purgeSharedTextureCache();
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureCount(), 0u);
    cache = CCTextureCache::sharedTextureCache();
}
