#include "engine/particle_nodes/CCParticleSystem.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/CCString.h"
#include "engine/textures/CCTexture2D.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

class ParticleTextureTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        CCPoolManager::sharedPoolManager()->push();
        // A 2 x 2 PNG with half-transparent pixels: decoded, its colours are premultiplied.
        std::vector<unsigned char> pixels(2 * 2 * 4, 128);
        CCImage raw;
        ASSERT_TRUE(raw.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFormatRawData, 2, 2, 8));
        ASSERT_TRUE(raw.saveToFile(dir.file("dot.png").c_str(), false));
        png = testsupport::TempDir::read(dir.file("dot.png"));
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::purgePoolManager();
        CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }

    CCTexture2D* premultipliedTexture()
    {
        CCImage image;
        EXPECT_TRUE(image.initWithImageFile(dir.file("dot.png").c_str()));
        auto* texture = new CCTexture2D();
        EXPECT_TRUE(texture->initWithImage(&image));
        EXPECT_TRUE(texture->hasPremultipliedAlpha());
        texture->autorelease();
        return texture;
    }
    static CCTexture2D* straightTexture()
    {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        auto* texture = new CCTexture2D();
        texture->initWithData(pixel, RGBA8888, 1, 1, CCSize(1, 1));
        texture->autorelease();
        return texture;
    }

    testsupport::TempDir dir;
    std::string png;
};

TEST_F(ParticleTextureTest, BlendFunctionFollowsTheTexturesAlpha)
{
    auto* s = new CCParticleSystem();
    ASSERT_TRUE(s->initWithTotalParticles(4));

    s->setTexture(straightTexture());
    EXPECT_EQ(s->getBlendFunc(), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_FALSE(s->getOpacityModifyRGB());
    s->setBlendAdditive(true);
    EXPECT_TRUE(s->isBlendAdditive());
    s->setBlendAdditive(false);
    EXPECT_EQ(s->getBlendFunc(), (ccBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));

    auto* p = new CCParticleSystem();
    ASSERT_TRUE(p->initWithTotalParticles(4));
    p->setTexture(premultipliedTexture());
    EXPECT_EQ(p->getBlendFunc(), (ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_TRUE(p->getOpacityModifyRGB());
    p->release();

    // A function chosen on purpose is kept whatever the texture.
    s->setBlendAdditive(true);
    s->setTexture(straightTexture());
    EXPECT_TRUE(s->isBlendAdditive());
    EXPECT_FALSE(s->getOpacityModifyRGB());
    s->release();
}

TEST_F(ParticleTextureTest, EmbeddedImageDataDecodes)
{
    const testsupport::Bytes bytes(png.begin(), png.end());
    for (const testsupport::Bytes& packed : {testsupport::gzipBytes(bytes), testsupport::zlibBytes(bytes)}) {
        CCDictionary* d = CCDictionary::create();
        d->setObjectForKey(CCString::create("8"), "maxParticles");
        d->setObjectForKey(CCString::create("1"), "particleLifespan");
        d->setObjectForKey(CCString::create(testsupport::base64Encode(packed)), "textureImageData");
        auto* s = new CCParticleSystem();
        EXPECT_TRUE(s->initWithDictionary(d, nullptr));
        s->release();

        // Cut short, the same data is refused.
        testsupport::Bytes cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
        d->setObjectForKey(CCString::create(testsupport::base64Encode(cut)), "textureImageData");
        auto* t = new CCParticleSystem();
        testing::internal::CaptureStdout();
        EXPECT_FALSE(t->initWithDictionary(d, nullptr));
        testing::internal::GetCapturedStdout();
        t->release();
    }
}

}  // namespace
