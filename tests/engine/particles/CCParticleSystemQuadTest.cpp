#include "engine/particle_nodes/CCParticleSystemQuad.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformPlist.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"
#include "platform/ResourceRoot.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/PixelProjection.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using testsupport::RGBA;

namespace {

using Keys = std::map<std::string, std::string>;

CCDictionary* dictionaryOf(const Keys& keys)
{
    CCDictionary* d = CCDictionary::create();
    for (const auto& [key, value] : keys) d->setObjectForKey(CCString::create(value), key);
    return d;
}

// A still emitter of white opaque 10-point particles with a long life; the tests add the
// particles themselves. The blend keys are the usual ones (a list without them blends with
// zero factors and shows nothing).
Keys stillKeys()
{
    return {{"blendFuncSource", "1"},    {"blendFuncDestination", "771"},
            {"maxParticles", "3"},       {"particleLifespan", "100"}, {"duration", "-1"},
            {"startParticleSize", "10"}, {"finishParticleSize", "-1"}, {"emitterType", "0"},
            {"startColorRed", "1"},      {"startColorGreen", "1"},    {"startColorBlue", "1"},
            {"startColorAlpha", "1"},    {"finishColorRed", "1"},     {"finishColorGreen", "1"},
            {"finishColorBlue", "1"},    {"finishColorAlpha", "1"}};
}

CCTexture2D* solidTexture(unsigned int w, unsigned int h, RGBA colour)
{
    std::vector<unsigned char> pixels;
    for (unsigned int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    auto* texture = new CCTexture2D();
    EXPECT_TRUE(texture->initWithData(pixels.data(), RGBA8888, w, h,
                                      CCSize(static_cast<float>(w), static_cast<float>(h))));
    texture->autorelease();
    return texture;
}

// The bytes of a 2 x 2 PNG of one opaque colour.
std::string solidPng(const testsupport::TempDir& dir, RGBA colour)
{
    std::vector<unsigned char> pixels;
    for (int i = 0; i < 4; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
    CCImage image;
    EXPECT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFormatRawData, 2, 2, 8));
    EXPECT_TRUE(image.saveToFile(dir.file("scratch.png").c_str(), false));
    return testsupport::TempDir::read(dir.file("scratch.png"));
}

std::string embedded(const std::string& png)
{
    return testsupport::base64Encode(testsupport::gzipBytes(testsupport::Bytes(png.begin(), png.end())));
}

class ParticleQuadTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
        CCDirector::sharedDirector();
        ccGLInvalidateStateCache();
        g_uNumberOfDraws = 0;
        testsupport::loadPixelProjection(kWidth, kHeight);
        testsupport::clearTransparent();
        std::srand(3);
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::purgePoolManager();
        CCTextureCache::purgeSharedTextureCache();
        CCDirector::sharedDirector()->purgeDirector();
        CCFileUtils::purgeFileUtils();
        platform::setResourceRoot("");
        GLTest::TearDown();
    }

    CCParticleSystemQuad* still(const Keys& extra = {})
    {
        Keys keys = stillKeys();
        for (const auto& [k, v] : extra) keys[k] = v;
        auto* s = new CCParticleSystemQuad();
        EXPECT_TRUE(s->initWithDictionary(dictionaryOf(keys), nullptr));
        s->autorelease();
        s->setEmissionRate(0.0f);
        return s;
    }

    // One particle at (20, 20), drawn.
    void drawOneParticle(CCParticleSystemQuad* s)
    {
        s->setSourcePosition(CCPoint(20, 20));
        s->addParticle();
        s->update(0.0f);
        s->draw();
    }

    std::string writeList(const std::string& name, const Keys& extra)
    {
        Keys keys = stillKeys();
        for (const auto& [k, v] : extra) keys[k] = v;
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        EXPECT_TRUE(platform::writeDictionaryToFile(dictionaryOf(keys), dir.file(name)));
        return name;
    }

    testsupport::TempDir dir;
};

TEST_F(ParticleQuadTest, IndicesMakeTwoTrianglesPerParticle)
{
    CCParticleSystemQuad* s = still();
    const std::vector<GLushort> indices(s->getIndices(), s->getIndices() + 18);
    EXPECT_EQ(indices, (std::vector<GLushort>{0, 1, 2, 3, 2, 1, 4, 5, 6, 7, 6, 5, 8, 9, 10, 11, 10, 9}));
}

TEST_F(ParticleQuadTest, TextureCoordinatesTrimHalfATexelAndRunDownwards)
{
    CCParticleSystemQuad* s = still();
    s->setTexture(solidTexture(64, 32, RGBA{255, 255, 255, 255}));
    const float left = 1.0f / 128, right = left + 126.0f / 128;
    const float smaller = 1.0f / 64, larger = smaller + 62.0f / 64;
    for (unsigned int i = 0; i < 3; ++i) {
        const ccV3F_C4B_T2F_Quad& q = s->getQuads()[i];
        EXPECT_FLOAT_EQ(q.bl.texCoords.u, left);
        EXPECT_FLOAT_EQ(q.bl.texCoords.v, larger);
        EXPECT_FLOAT_EQ(q.br.texCoords.u, right);
        EXPECT_FLOAT_EQ(q.br.texCoords.v, larger);
        EXPECT_FLOAT_EQ(q.tl.texCoords.u, left);
        EXPECT_FLOAT_EQ(q.tl.texCoords.v, smaller);
        EXPECT_FLOAT_EQ(q.tr.texCoords.u, right);
        EXPECT_FLOAT_EQ(q.tr.texCoords.v, smaller);
    }
}

TEST_F(ParticleQuadTest, CornersTurnClockwiseWithRotation)
{
    struct Case {
        const char* spin;
        CCPoint bl, br, tl, tr;
    } cases[] = {
        {"0", CCPoint(95, 45), CCPoint(105, 45), CCPoint(95, 55), CCPoint(105, 55)},
        {"90", CCPoint(95, 55), CCPoint(95, 45), CCPoint(105, 55), CCPoint(105, 45)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spin);
        CCParticleSystemQuad* s = still({{"rotationStart", c.spin}, {"rotationEnd", c.spin}});
        s->setSourcePosition(CCPoint(100, 50));
        s->addParticle();
        s->update(0.0f);
        const ccV3F_C4B_T2F_Quad& q = s->getQuads()[0];
        auto near = [](const ccVertex3F& v, const CCPoint& p) {
            return std::abs(v.x - p.x) < 1e-4f && std::abs(v.y - p.y) < 1e-4f && v.z == 0.0f;
        };
        EXPECT_TRUE(near(q.bl.vertices, c.bl)) << q.bl.vertices.x << ", " << q.bl.vertices.y;
        EXPECT_TRUE(near(q.br.vertices, c.br)) << q.br.vertices.x << ", " << q.br.vertices.y;
        EXPECT_TRUE(near(q.tl.vertices, c.tl)) << q.tl.vertices.x << ", " << q.tl.vertices.y;
        EXPECT_TRUE(near(q.tr.vertices, c.tr)) << q.tr.vertices.x << ", " << q.tr.vertices.y;
    }
}

TEST_F(ParticleQuadTest, ColourBytesGoToAllFourCorners)
{
    const Keys colour = {{"startColorRed", "1"},    {"startColorGreen", "0.5"}, {"startColorBlue", "0"},
                         {"startColorAlpha", "0.5"}, {"finishColorRed", "1"},    {"finishColorGreen", "0.5"},
                         {"finishColorBlue", "0"},   {"finishColorAlpha", "0.5"}};
    for (bool modify : {true, false}) {
        SCOPED_TRACE(modify);
        CCParticleSystemQuad* s = still(colour);
        s->setOpacityModifyRGB(modify);
        s->addParticle();
        s->update(0.0f);
        const ccV3F_C4B_T2F_Quad& q = s->getQuads()[0];
        const ccColor4B expected = modify ? ccc4(127, 63, 0, 127) : ccc4(255, 127, 0, 127);
        for (const ccColor4B& c : {q.tl.colors, q.bl.colors, q.tr.colors, q.br.colors})
            EXPECT_EQ(c, expected) << int(c.r) << " " << int(c.g) << " " << int(c.b) << " " << int(c.a);
    }
}

TEST_F(ParticleQuadTest, DrawsTexturedParticlesAndNothingWithoutATexture)
{
    CCParticleSystemQuad* s = still();
    drawOneParticle(s);
    EXPECT_EQ(g_uNumberOfDraws, 0u);
    EXPECT_EQ(testsupport::readPixel(20, 20), (RGBA{0, 0, 0, 0}));

    s->setTexture(solidTexture(4, 4, RGBA{0, 0, 255, 255}));
    s->draw();
    EXPECT_EQ(g_uNumberOfDraws, 1u);
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(20, 20), RGBA{0, 0, 255, 255}, 2));
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(16, 24), RGBA{0, 0, 255, 255}, 2));
    EXPECT_EQ(testsupport::readPixel(27, 20), (RGBA{0, 0, 0, 0}));  // beyond the 10-point square
    EXPECT_EQ(testsupport::readPixel(40, 40), (RGBA{0, 0, 0, 0}));
}

TEST_F(ParticleQuadTest, GrowingTheTotalClearsQuadsButKeepsTextureCoordinates)
{
    CCParticleSystemQuad* s = still();
    s->setTexture(solidTexture(64, 32, RGBA{255, 255, 255, 255}));
    s->addParticle();
    s->update(0.0f);
    ASSERT_EQ(s->getParticleCount(), 1u);

    s->setTotalParticles(2);  // lowering keeps the arrays
    EXPECT_EQ(s->getTotalParticles(), 2u);
    EXPECT_FLOAT_EQ(s->getQuads()[0].tr.vertices.x, 5.0f);

    s->setTotalParticles(8);
    EXPECT_EQ(s->getTotalParticles(), 8u);
    EXPECT_FLOAT_EQ(s->getQuads()[0].tr.vertices.x, 0.0f);  // cleared
    for (unsigned int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(s->getQuads()[i].tl.texCoords.u, 1.0f / 128) << i;
        EXPECT_FLOAT_EQ(s->getQuads()[i].br.texCoords.u, 1.0f / 128 + 126.0f / 128) << i;
        EXPECT_FLOAT_EQ(s->getQuads()[i].bl.texCoords.v, 1.0f / 64 + 62.0f / 64) << i;
    }
    EXPECT_EQ(s->getIndices()[7 * 6 + 5], 29);
    s->update(0.0f);
    EXPECT_EQ(s->getParticleCount(), 0u);  // restarted: the living particle died

    // The grown system draws its new particles textured.
    s->setSourcePosition(CCPoint(20, 20));
    for (int i = 0; i < 8; ++i) s->addParticle();
    s->update(0.0f);
    s->draw();
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(20, 20), RGBA{255, 255, 255, 255}, 2));
}

TEST_F(ParticleQuadTest, CountsBeyondSixteenBitIndicesAreRefused)
{
    CCParticleSystemQuad* s = still();
    testing::internal::CaptureStdout();
    s->setTotalParticles(kCCParticleSystemMaxParticles + 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("cannot hold 16385 particles"), std::string::npos);
    EXPECT_EQ(s->getTotalParticles(), 3u);

    auto* tooMany = new CCParticleSystemQuad();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(tooMany->initWithTotalParticles(70000));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("cannot hold 70000"), std::string::npos);
    tooMany->release();

    auto* atLimit = new CCParticleSystemQuad();
    EXPECT_TRUE(atLimit->initWithTotalParticles(kCCParticleSystemMaxParticles));
    EXPECT_EQ(atLimit->getIndices()[kCCParticleSystemMaxParticles * 6 - 3], 65535);
    atLimit->release();

    // The plain system has no arrays to grow: a total beyond its records is refused.
    auto* plain = new CCParticleSystem();
    ASSERT_TRUE(plain->initWithTotalParticles(4));
    testing::internal::CaptureStdout();
    plain->setTotalParticles(5);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("cannot take 5"), std::string::npos);
    EXPECT_EQ(plain->getTotalParticles(), 4u);
    plain->setTotalParticles(2);
    EXPECT_EQ(plain->getTotalParticles(), 2u);
    plain->release();
}

TEST_F(ParticleQuadTest, TextureFileLoadsBesideTheListThroughTheCache)
{
    std::filesystem::create_directories(dir.file("effects"));
    dir.write("effects/dot.png", solidPng(dir, RGBA{0, 255, 0, 255}));
    // The name's own folder gives way to the list's.
    CCParticleSystemQuad* s = CCParticleSystemQuad::create(writeList("effects/fire.plist", {{"textureFileName", "fx/dot.png"}}).c_str());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey(dir.file("effects/dot.png").c_str()));
    drawOneParticle(s);
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(20, 20), RGBA{0, 255, 0, 255}, 2));
}

TEST_F(ParticleQuadTest, EmbeddedCompressedTextureLoadsUnderTheTextureName)
{
    const std::string red = embedded(solidPng(dir, RGBA{255, 0, 0, 255}));
    CCParticleSystemQuad* s = CCParticleSystemQuad::create(
        writeList("fire.plist", {{"textureFileName", "missing.png"}, {"textureImageData", red}}).c_str());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->getTexture(), nullptr);
    EXPECT_EQ(s->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("missing.png"));
    drawOneParticle(s);
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(20, 20), RGBA{255, 0, 0, 255}, 2));

    // Nameless images are not shared: each list keeps its own picture.
    const std::string blue = embedded(solidPng(dir, RGBA{0, 0, 255, 255}));
    CCParticleSystemQuad* a = CCParticleSystemQuad::create(writeList("a.plist", {{"textureImageData", red}}).c_str());
    CCParticleSystemQuad* b = CCParticleSystemQuad::create(writeList("b.plist", {{"textureImageData", blue}}).c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->getTexture(), nullptr);
    EXPECT_NE(a->getTexture(), b->getTexture());
    EXPECT_EQ(b->getTexture()->retainCount(), 1u);  // held by the system alone
    glClear(GL_COLOR_BUFFER_BIT);
    drawOneParticle(b);
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(20, 20), RGBA{0, 0, 255, 255}, 2));
}

TEST_F(ParticleQuadTest, TextureNamesStayInsideTheResourceFolders)
{
    testsupport::TempDir outside;
    outside.write("secret.png", solidPng(outside, RGBA{255, 255, 0, 255}));
    const std::string climb = std::filesystem::relative(outside.file("secret.png"), dir.path()).string();
    const std::string green = embedded(solidPng(dir, RGBA{0, 255, 0, 255}));
    for (const std::string& name : {climb, outside.file("secret.png")}) {
        SCOPED_TRACE(name);
        // Read from a dictionary (no list folder), the name is taken as it stands.
        Keys keys = stillKeys();
        keys["textureFileName"] = name;
        keys["textureImageData"] = green;
        auto* s = new CCParticleSystemQuad();
        testing::internal::CaptureStdout();
        EXPECT_TRUE(s->initWithDictionary(dictionaryOf(keys), nullptr));
        EXPECT_NE(testing::internal::GetCapturedStdout().find("not a file inside the resource folders"), std::string::npos);
        // The embedded picture stands in for the refused file.
        ASSERT_NE(s->getTexture(), nullptr);
        s->setSourcePosition(CCPoint(20, 20));
        s->addParticle();
        s->update(0.0f);
        s->draw();
        EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(20, 20), RGBA{0, 255, 0, 255}, 2));
        s->release();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }
}

TEST_F(ParticleQuadTest, MalformedListsGiveNoSystem)
{
    writeList("whole.plist", {});
    const std::string whole = testsupport::TempDir::read(dir.file("whole.plist"));
    ASSERT_NE(CCParticleSystemQuad::create("whole.plist"), nullptr);
    for (std::size_t cut : {whole.size() / 3, whole.size() / 2, whole.size() - 10}) {
        SCOPED_TRACE(cut);
        dir.write("cut.plist", whole.substr(0, cut));
        testing::internal::CaptureStdout();
        EXPECT_EQ(CCParticleSystemQuad::create("cut.plist"), nullptr);
        testing::internal::GetCapturedStdout();
    }
    dir.write("noise.plist", std::string("bplist00\xff\x00\x13garbage", 18));
    testing::internal::CaptureStdout();
    EXPECT_EQ(CCParticleSystemQuad::create("noise.plist"), nullptr);
    EXPECT_EQ(CCParticleSystemQuad::create(writeList("huge.plist", {{"maxParticles", "20000"}}).c_str()), nullptr);
    testing::internal::GetCapturedStdout();
}

}  // namespace
