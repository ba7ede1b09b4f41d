// Sprite frames and the sprite-frame cache: the four sheet formats, aliases, loading once,
// texture names kept inside the resources, and damaged sheets.

#include "tests/engine/sprites/SpriteTestFixture.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrame.h"

using namespace engine;
using namespace spritetest;

namespace {

class SpriteFrameCacheTest : public SpriteTest {
protected:
    void SetUp() override
    {
        SpriteTest::SetUp();
        cache = CCSpriteFrameCache::sharedSpriteFrameCache();
        writePNG("ui/sheet.png", Pixels(128, 128, kWhite));
    }

    // A sheet of the given frames (name -> description), with an optional metadata body.
    static std::string sheet(const std::string& frames, const std::string& metadata = "")
    {
        return plist(key("frames", dict(frames)) + (metadata.empty() ? "" : key("metadata", dict(metadata))));
    }

    CCSpriteFrameCache* cache = nullptr;
};

void expectRect(const CCRect& r, float x, float y, float w, float h)
{
    EXPECT_TRUE(r.equals(CCRect(x, y, w, h))) << r.origin.x << "," << r.origin.y << " " << r.size.width << "x"
                                              << r.size.height;
}

} // namespace

TEST_F(SpriteFrameCacheTest, FourFormatsGiveTheirFrames)
{
    const std::string format0 = key("a", dict(key("x", real(1)) + key("y", real(2)) + key("width", real(3)) +
                                               key("height", real(4)) + key("offsetX", real(5)) +
                                               key("offsetY", real(-6)) + key("originalWidth", integer(-64)) +
                                               key("originalHeight", integer(32))));
    const std::string format1 = key("b", dict(key("frame", str("{{1,2},{3,4}}")) + key("offset", str("{5,6}")) +
                                               key("sourceSize", str("{7,8}"))));
    const std::string format2 =
        key("c", dict(key("frame", str("{{2,4},{30,60}}")) + key("rotated", plistBoolean(true)) +
                      key("offset", str("{0,0}")) + key("sourceSize", str("{64,32}"))));
    const std::string format3 =
        key("d", dict(key("textureRect", str("{{10,20},{99,99}}")) + key("spriteSize", str("{40,50}")) +
                      key("textureRotated", plistBoolean(false)) + key("spriteOffset", str("{1,-1}")) +
                      key("spriteSourceSize", str("{42,52}")) + key("aliases", array(str("d-alias")))));

    writeResource("f0.plist", sheet(format0));
    writeResource("f1.plist", sheet(format1, key("format", integer(1))));
    writeResource("f2.plist", sheet(format2, key("format", integer(2))));
    writeResource("f3.plist", sheet(format3, key("format", integer(3))));
    for (const char* f : {"f0.plist", "f1.plist", "f2.plist", "f3.plist"})
        cache->addSpriteFramesWithFile(f, "ui/sheet.png");

    CCSpriteFrame* a = cache->getSpriteFrameByName("a");
    ASSERT_NE(a, nullptr);
    expectRect(a->getRectInPixels(), 1, 2, 3, 4);
    EXPECT_TRUE(a->getOffsetInPixels().equals(CCPoint(5, -6)));
    EXPECT_TRUE(a->getOriginalSizeInPixels().equals(CCSize(64, 32))) << "absolute values";

    CCSpriteFrame* b = cache->getSpriteFrameByName("b");
    ASSERT_NE(b, nullptr);
    expectRect(b->getRectInPixels(), 1, 2, 3, 4);
    EXPECT_FALSE(b->isRotated());
    EXPECT_TRUE(b->getOriginalSizeInPixels().equals(CCSize(7, 8)));

    CCSpriteFrame* c = cache->getSpriteFrameByName("c");
    ASSERT_NE(c, nullptr);
    expectRect(c->getRectInPixels(), 2, 4, 30, 60);
    EXPECT_TRUE(c->isRotated());
    CCSprite* sprite = CCSprite::createWithSpriteFrame(c);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(64, 32)));
    const ccV3F_C4B_T2F_Quad& q = sprite->getQuad();
    // Stored turned, the 30 x 60 image spans 60 texels of x and 30 of y (less half a texel
    // at each end).
    EXPECT_FLOAT_EQ((q.tr.texCoords.u - q.bl.texCoords.u) * 128, 59.f);
    EXPECT_FLOAT_EQ((q.tr.texCoords.v - q.bl.texCoords.v) * 128, 29.f);

    CCSpriteFrame* d = cache->getSpriteFrameByName("d");
    ASSERT_NE(d, nullptr);
    expectRect(d->getRectInPixels(), 10, 20, 40, 50);
    EXPECT_TRUE(d->getOffsetInPixels().equals(CCPoint(1, -1)));
    EXPECT_TRUE(d->getOriginalSizeInPixels().equals(CCSize(42, 52)));
    EXPECT_EQ(cache->getSpriteFrameByName("d-alias"), d);
}

TEST_F(SpriteFrameCacheTest, SheetNamesItsTextureOrImpliesIt)
{
    const std::string frame = key("one", dict(key("frame", str("{{0,0},{8,8}}")) + key("offset", str("{0,0}")) +
                                              key("sourceSize", str("{8,8}"))));
    // No texture named: the sheet's own name with ".png".
    writeResource("ui/sheet.plist", sheet(frame, key("format", integer(1))));
    cache->addSpriteFramesWithFile("ui/sheet.plist");
    ASSERT_NE(cache->getSpriteFrameByName("one"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("one")->getTexture(),
              CCTextureCache::sharedTextureCache()->addImage("ui/sheet.png"));

    // A named texture is looked up beside the sheet.
    writePNG("packs/art.png", Pixels(16, 16, kRed));
    const std::string frame2 = key("two", dict(key("frame", str("{{0,0},{8,8}}")) + key("offset", str("{0,0}")) +
                                               key("sourceSize", str("{8,8}"))));
    writeResource("packs/named.plist",
                  sheet(frame2, key("format", integer(1)) + key("textureFileName", str("art.png"))));
    cache->addSpriteFramesWithFile("packs/named.plist");
    ASSERT_NE(cache->getSpriteFrameByName("two"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("two")->getTexture()->getPixelsWide(), 16u);
}

TEST_F(SpriteFrameCacheTest, TextureNamesInsideSheetsStayInsideTheResources)
{
    // A picture outside both roots that a hostile sheet points at.
    testsupport::TempDir outside;
    Pixels p(4, 4, kGreen);
    auto* image = new CCImage();
    image->initWithImageData(p.bytes.data(), int(p.bytes.size()), CCImage::kFormatRawData, 4, 4, 8);
    image->saveToFile(outside.file("secret.png").c_str(), false);
    image->release();

    const std::string frame = key("evil", dict(key("frame", str("{{0,0},{4,4}}")) + key("offset", str("{0,0}")) +
                                               key("sourceSize", str("{4,4}"))));
    const std::string escapes[] = {outside.file("secret.png"), "../../../../../../.." + outside.file("secret.png")};
    for (const std::string& name : escapes) {
        writeResource("evil.plist", sheet(frame, key("format", integer(1)) + key("textureFileName", str(name))));
        cache->addSpriteFramesWithFile("evil.plist");
        EXPECT_EQ(cache->getSpriteFrameByName("evil"), nullptr) << name;
        EXPECT_FALSE(cache->isLoaded("evil.plist")) << "a later call may try again";
    }
}

TEST_F(SpriteFrameCacheTest, FileIsReadOnceUntilAllFramesGo)
{
    const auto one = [](const char* name) {
        return key(name, dict(key("frame", str("{{0,0},{8,8}}")) + key("offset", str("{0,0}")) +
                              key("sourceSize", str("{8,8}"))));
    };
    writeResource("ui/sheet.plist", sheet(one("first"), key("format", integer(1))));
    cache->addSpriteFramesWithFile("ui/sheet.plist");
    writeResource("ui/sheet.plist", sheet(one("second"), key("format", integer(1))));
    cache->addSpriteFramesWithFile("ui/sheet.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("second"), nullptr) << "not read again";

    cache->removeAllSpriteFrames();
    EXPECT_EQ(cache->getSpriteFrameByName("first"), nullptr);
    cache->addSpriteFramesWithFile("ui/sheet.plist");
    EXPECT_NE(cache->getSpriteFrameByName("second"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ExistingNamesAreNotReplaced)
{
    const auto named = [](const char* rect) {
        return key("same", dict(key("frame", str(rect)) + key("offset", str("{0,0}")) + key("sourceSize", str("{8,8}"))));
    };
    writeResource("one.plist", sheet(named("{{1,1},{8,8}}"), key("format", integer(1))));
    writeResource("two.plist", sheet(named("{{2,2},{8,8}}"), key("format", integer(1))));
    cache->addSpriteFramesWithFile("one.plist", "ui/sheet.png");
    cache->addSpriteFramesWithFile("two.plist", "ui/sheet.png");
    expectRect(cache->getSpriteFrameByName("same")->getRectInPixels(), 1, 1, 8, 8);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetDropsItsFramesButKeepsAliases)
{
    writeResource("f3.plist",
                  sheet(key("d", dict(key("textureRect", str("{{0,0},{8,8}}")) + key("spriteSize", str("{8,8}")) +
                                      key("aliases", array(str("alias"))))),
                        key("format", integer(3))));
    cache->addSpriteFramesWithFile("f3.plist", "ui/sheet.png");
    CCSpriteFrame* kept = cache->getSpriteFrameByName("alias");
    ASSERT_NE(kept, nullptr);
    kept->retain();
    cache->removeSpriteFramesFromFile("f3.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("d"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("alias"), nullptr) << "the alias leads nowhere now";
    EXPECT_FALSE(cache->isLoaded("f3.plist"));
    EXPECT_EQ(kept->retainCount(), 1u) << "a frame in use survives its removal";
    kept->release();
}

TEST_F(SpriteFrameCacheTest, DamagedSheetsAddNothing)
{
    const std::string good = sheet(key("ok", dict(key("frame", str("{{0,0},{8,8}}")) + key("offset", str("{0,0}")) +
                                                  key("sourceSize", str("{8,8}")))),
                                   key("format", integer(1)));
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"garbage", std::string("\x00\x01\xff\xfe plist?", 12)},
        {"empty", ""},
        {"frames not a dictionary", plist(key("frames", array(str("x"))))},
        {"frame not a dictionary", plist(key("frames", dict(key("ok", str("x")))))},
        {"unknown format", sheet(key("ok", dict("")), key("format", integer(7)))},
    };
    for (const auto& [what, text] : damaged) {
        writeResource("bad.plist", text);
        cache->addSpriteFramesWithFile("bad.plist", "ui/sheet.png");
        EXPECT_EQ(cache->getSpriteFrameByName("ok"), nullptr) << what;
        cache->removeAllSpriteFrames();
    }
    // Values that do not read as numbers give zero rather than failing.
    writeResource("odd.plist", sheet(key("odd", dict(key("frame", str("{{a,b},{c")))), key("format", integer(1))));
    cache->addSpriteFramesWithFile("odd.plist", "ui/sheet.png");
    ASSERT_NE(cache->getSpriteFrameByName("odd"), nullptr);
    expectRect(cache->getSpriteFrameByName("odd")->getRectInPixels(), 0, 0, 0, 0);
}

TEST_F(SpriteFrameCacheTest, PointsArePixelsOverTheContentScale)
{
    CCDirector::sharedDirector()->setContentScaleFactor(2);
    CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(nullptr, CCRect(0, 0, 100, 50), false, CCPoint(4, 2),
                                                            CCSize(100, 50));
    expectRect(frame->getRect(), 0, 0, 50, 25);
    EXPECT_TRUE(frame->getOffset().equals(CCPoint(2, 1)));
    CCDirector::sharedDirector()->setContentScaleFactor(1);
}

TEST_F(SpriteFrameCacheTest, FrameOfAFileNameLoadsItsTextureOnDemand)
{
    CCSpriteFrame* frame = CCSpriteFrame::create("ui/sheet.png", CCRect(0, 0, 8, 8), false, CCPointZero, CCSize(8, 8));
    CCTexture2D* texture = frame->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, CCTextureCache::sharedTextureCache()->addImage("ui/sheet.png"));
    CCTextureCache::sharedTextureCache()->removeAllTextures();
    EXPECT_NE(frame->getTexture(), nullptr) << "loaded again, not kept";

    CCSpriteFrame* copy = static_cast<CCSpriteFrame*>(frame->copy());
    EXPECT_EQ(copy->getTextureFilename(), "ui/sheet.png");
    copy->release();
}
