// Texture frames on a real sprite, drawn headless: a file's image beside the animation, a
// cached sprite frame by name, and a name that would leave the resource root (refused).

#include "engine/CCAutoreleasePool.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/timeline/ActionTimeline.h"
#include "extensions/timeline/ActionTimelineCache.h"
#include "extensions/timeline/TimelineActionData.h"
#include "platform/ResourceRoot.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/PixelProjection.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using namespace studio::timeline;
using testsupport::RGBA;

namespace {

class TextureFrameTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
        CCDirector::sharedDirector();
        ccGLInvalidateStateCache();
        testsupport::loadPixelProjection(kWidth, kHeight);
    }
    void TearDown() override
    {
        ActionTimelineCache::destroyInstance();
        CCPoolManager::sharedPoolManager()->pop();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCDirector::sharedDirector()->purgeDirector();
        CCFileUtils::purgeFileUtils();
        engine::platform::setResourceRoot("");
        GLTest::TearDown();
    }
    void writePNG(const std::string& name, int size, RGBA colour)
    {
        std::vector<unsigned char> pixels;
        for (int i = 0; i < size * size; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(pixels.data(), int(pixels.size()), CCImage::kFormatRawData, size, size, 8));
        ASSERT_TRUE(image.saveToFile(dir.file(name).c_str(), false));
    }
    RGBA drawAndRead(CCSprite* sprite)
    {
        testsupport::clearTransparent();
        sprite->visit();
        return testsupport::readPixel(16, 16);
    }
    testsupport::TempDir dir;
};

TEST_F(TextureFrameTest, TexturesComeFromImagesBesideTheFileOrFromCachedFramesAndStayInsideTheRoot)
{
    writePNG("anim/red.png", 8, RGBA{255, 0, 0, 255});
    writePNG("green.png", 8, RGBA{0, 255, 0, 255});
    testsupport::TempDir elsewhere;
    const std::string outside = elsewhere.file("blue.png");
    writePNG("blue.png", 8, RGBA{0, 0, 255, 255});
    std::filesystem::rename(dir.file("blue.png"), outside);
    std::ofstream(dir.file("sheet.plist"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>leaf</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
           "<key>sourceSize</key><string>{4,4}</string></dict></dict>"
           "<key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>green.png</string></dict></dict></plist>\n";
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("sheet.plist");
    ASSERT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName("leaf"), nullptr);
    std::ofstream(dir.file("anim/sprite.json")) << R"({"action":{"duration":30,"timelines":[
        {"frameType":"TextureFrame","actionTag":1,"frames":[
          {"frameIndex":0,"value":"red.png"},{"frameIndex":10,"value":"leaf"},
          {"frameIndex":20,"value":")" + outside + R"("},{"frameIndex":25,"value":"../../blue.png"}]}]}})";

    CCSprite* sprite = CCSprite::create();
    sprite->setUserObject(TimelineActionData::create(1));
    sprite->setPosition(CCPoint(16, 16));
    ActionTimeline* action = ActionTimelineCache::sharedActionTimelineCache()->getActionClone("anim/sprite.json");
    action->startWithTarget(sprite);

    action->gotoFrameAndPause(0);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(8, 8)));
    EXPECT_TRUE(testsupport::pixelNear(drawAndRead(sprite), RGBA{255, 0, 0, 255}, 2));

    action->gotoFrameAndPause(10);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(4, 4)));
    EXPECT_TRUE(testsupport::pixelNear(drawAndRead(sprite), RGBA{0, 255, 0, 255}, 2));

    for (const int frame : {20, 25}) {  // refused: the sprite keeps the frame it had
        action->gotoFrameAndPause(frame);
        EXPECT_TRUE(sprite->getContentSize().equals(CCSize(4, 4)));
        EXPECT_TRUE(testsupport::pixelNear(drawAndRead(sprite), RGBA{0, 255, 0, 255}, 2));
    }
}

}  // namespace
