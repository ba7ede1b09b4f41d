#include "extensions/scene_file/CCBAnimationManager.h"
#include "extensions/scene_file/CCBSelectorResolver.h"

#include "engine/CCArray.h"
#include "engine/CCConfiguration.h"
#include "engine/CCImage.h"
#include "engine/CCString.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/menu_nodes/CCMenu.h"
#include "engine/menu_nodes/CCMenuItemImage.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/GUI/CCControlExtension/CCControlButton.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"
#include "extensions/GUI/CCScrollView/CCScrollView.h"

#include "SceneFileTestSupport.h"
#include "tests/support/CcbiFixtures.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/PixelProjection.h"

#include <memory>
#include <vector>

using namespace engine;
using namespace engine::extension;
using testsupport::RGBA;

namespace {

// The owner of the fixture: resolves its callbacks and records them in order.
class FixtureOwner : public CCObject, public CCBSelectorResolver, public CCBAnimationManagerDelegate {
public:
    std::vector<std::string> events;
    void ping(CCNode*) { events.push_back("ping"); }
    void idle(CCNode*) { events.push_back("idle"); }
    void tap(CCObject*) { events.push_back("tap"); }
    void pressed(CCObject*, CCControlEvent) { events.push_back("pressed"); }
    SEL_MenuHandler resolveMenuItemSelector(CCObject*, const char* name) override
    {
        return std::string(name) == "tap" ? menu_selector(FixtureOwner::tap) : nullptr;
    }
    SEL_CallFuncN resolveCallFuncSelector(CCObject*, const char* name) override
    {
        if (std::string(name) == "ping") return callfuncN_selector(FixtureOwner::ping);
        if (std::string(name) == "idle") return callfuncN_selector(FixtureOwner::idle);
        return nullptr;
    }
    SEL_CCControlHandler resolveControlSelector(CCObject*, const char* name) override
    {
        return std::string(name) == "pressed" ? cccontrol_selector(FixtureOwner::pressed) : nullptr;
    }
    void animationSequenceCompleted(const char* name) override { events.push_back(std::string("done ") + name); }
};

class SceneFixtureTest : public scenefiletest::SceneFileTest {
protected:
    void SetUp() override
    {
        SceneFileTest::SetUp();
        m_gl = HeadlessGLContext::create(64, 64);
        ASSERT_NE(m_gl, nullptr) << HeadlessGLContext::lastError();
        CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        // Programs made by earlier tests without a context are of no use in this one.
        CCShaderCache::purgeSharedShaderCache();
        ccGLInvalidateStateCache();
        solidPNG("red.png", 255, 0, 0);
        solidPNG("green.png", 0, 255, 0);
        solidPNG("white.png", 255, 255, 255);
        writeFile("cell.ccbi", testsupport::ccbiCellDocument());
        writeFile("scene.ccbi", testsupport::ccbiSceneDocument());
    }
    void TearDown() override
    {
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCShaderCache::purgeSharedShaderCache();
        m_gl.reset();
        SceneFileTest::TearDown();
    }

    void solidPNG(const std::string& name, unsigned char r, unsigned char g, unsigned char b)
    {
        std::vector<unsigned char> pixels(16 * 16 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
            pixels[i + 3] = 255;
        }
        auto* image = new CCImage();
        ASSERT_TRUE(image->initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFormatRawData, 16, 16, 8));
        ASSERT_TRUE(image->saveToFile(dir.file(name).c_str(), false));
        image->release();
    }

private:
    std::unique_ptr<HeadlessGLContext> m_gl;
};

}  // namespace

TEST_F(SceneFixtureTest, BuildsTheTreeRunsItsSequencesAndDraws)
{
    FixtureOwner* owner = new FixtureOwner();
    CCBReader* reader = newReader();
    CCNode* root = reader->readNodeGraphFromFile("scene", owner, CCSize(64, 64));
    ASSERT_NE(root, nullptr) << log();
    root->retain();
    CCBAnimationManager* manager = reader->getAnimationManager();
    manager->setDelegate(owner);

    // The tree, in file order.
    ASSERT_NE(dynamic_cast<CCLayerColor*>(root), nullptr);
    ASSERT_EQ(root->getChildrenCount(), 7u);
    auto child = [&](unsigned i) { return static_cast<CCNode*>(root->getChildren()->objectAtIndex(i)); };
    for (unsigned i = 0; i < 7; ++i) EXPECT_EQ(child(i)->getTag(), static_cast<int>(i < 3 ? i + 1 : i + 2)) << i;
    EXPECT_NE(dynamic_cast<CCSprite*>(child(0)), nullptr);
    EXPECT_STREQ(dynamic_cast<CCLabelTTF*>(child(1))->getString(), "hi");
    ASSERT_NE(dynamic_cast<CCMenu*>(child(2)), nullptr);
    EXPECT_NE(dynamic_cast<CCMenuItemImage*>(child(2)->getChildren()->objectAtIndex(0)), nullptr);
    auto* button = dynamic_cast<CCControlButton*>(child(3));
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->getTitleForState(2)->getCString(), "going");
    const ccColor3B disabled = button->getTitleColorForState(4);
    EXPECT_EQ(disabled.r + disabled.g * 10 + disabled.b * 100, 321);
    EXPECT_NE(dynamic_cast<CCScale9Sprite*>(child(4)), nullptr);
    auto* scroll = dynamic_cast<CCScrollView*>(child(5));
    ASSERT_NE(scroll, nullptr);
    EXPECT_NE(dynamic_cast<CCLayerColor*>(scroll->getContainer()), nullptr);
    EXPECT_NE(dynamic_cast<CCLayerColor*>(child(6)), nullptr) << "the embedded document replaces its file node";

    // Callbacks bound: the menu item and the button call the owner.
    static_cast<CCMenuItem*>(child(2)->getChildren()->objectAtIndex(0))->activate();
    button->sendActionsForControlEvents(32);

    // Sequences: "intro" auto-plays, calls ping at 0.5 s, then chains "idle".
    root->onEnter();
    tick(0);
    for (int i = 0; i < 160; ++i) tick(0.01f);
    const std::vector<std::string> expected = {"tap", "pressed", "ping", "done intro", "idle", "done idle"};
    EXPECT_EQ(owner->events, expected);
    EXPECT_EQ(static_cast<CCSprite*>(child(0))->getOpacity(), 255);

    // Drawn headless: the small golden picture as a table of pixels (tolerance 8 per channel).
    testsupport::loadPixelProjection(64, 64, -1024, 1024);
    testsupport::clearTransparent();
    root->visit();
    glFinish();
    struct Probe {
        int x, y;
        RGBA colour;
        const char* what;
    };
    const Probe golden[] = {
        {16, 48, {255, 0, 0, 255}, "sprite"},
        {16, 12, {0, 255, 0, 255}, "nine-slice sprite"},
        {48, 16, {255, 255, 255, 255}, "menu item"},
        {52, 52, {255, 255, 0, 255}, "scroll view container"},
        {8, 32, {255, 255, 0, 255}, "embedded document"},
        {60, 30, {0, 0, 255, 255}, "background layer"},
    };
    for (const Probe& p : golden)
        EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(p.x, p.y), p.colour, 8)) << p.what;

    root->onExit();
    root->stopAllActions();
    manager->setDelegate(nullptr);
    root->release();
    owner->release();
}

TEST_F(SceneFixtureTest, SheetsAddedByARefusedFileLeaveTheFrameCache)
{
    solidPNG("dots.png", 0, 0, 255);
    const std::string sheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict><key>dot</key><dict><key>x</key><real>0</real>
<key>y</key><real>0</real><key>width</key><real>8</real><key>height</key><real>8</real>
<key>offsetX</key><real>0</real><key>offsetY</key><real>0</real><key>originalWidth</key><integer>8</integer>
<key>originalHeight</key><integer>8</integer></dict></dict></dict></plist>
)";
    writeFile("dots.plist", testsupport::CcbiWriter::Bytes(sheet.begin(), sheet.end()));
    // A nested file whose sprite takes its frame from the sheet.
    testsupport::CcbiWriter part;
    part.noSequences();
    part.nodeHead("CCSprite").u(0).u(1).u(0).prop(10, "displayFrame").str("dots.plist").str("dot");
    part.u(0);
    writeFile("part.ccbi", part.finish());
    // The outer file embeds it, then (when damaged) names an unknown class.
    auto outer = [](bool damaged) {
        testsupport::CcbiWriter w;
        w.noSequences();
        w.nodeHead("CCNode").u(0).u(0).u(0).u(damaged ? 2 : 1);
        w.nodeHead("CCBFile").u(0).u(1).u(0).prop(23, "ccbFile").str("part.ccb");
        w.u(0);
        if (damaged) w.nodeHead("CCNothing").u(0).u(0).u(0).u(0);
        return w.finish();
    };
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    EXPECT_EQ(read(outer(true)), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("dot"), nullptr);

    CCNode* root = read(outer(false));
    ASSERT_NE(root, nullptr);
    EXPECT_NE(cache->getSpriteFrameByName("dot"), nullptr);
    auto* sprite = dynamic_cast<CCSprite*>(root->getChildren()->objectAtIndex(0));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 8.0f);
}
