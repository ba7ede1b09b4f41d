// Layout files of the older form, and one scene written in every form: the trees they build
// match key for key and draw the same picture.

#include "extensions/GUI/frame_actions/ActionManager.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/readers/WidgetPropertiesReader0250.h"
#include "extensions/GUI/widgets/Button.h"
#include "extensions/GUI/widgets/CheckBox.h"
#include "extensions/GUI/widgets/ImageView.h"
#include "extensions/GUI/widgets/Label.h"
#include "extensions/GUI/widgets/LabelAtlas.h"
#include "extensions/GUI/widgets/LoadingBar.h"
#include "extensions/GUI/widgets/ScrollView.h"
#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"

#include "tests/engine/sprites/SpriteTestFixture.h"
#include "tests/extensions/frame_actions/FrameActionFixtures.h"
#include "tests/extensions/gui_readers/GUIReaderFixture.h"
#include "tests/extensions/gui_readers/LayoutFixtures.h"

#include <sstream>

namespace {

using engine::CCSize;
using engine::extension::GUIReader;
namespace ui = engine::ui;

class OlderLayoutTest : public guireadertest::GUIReaderTest {
protected:
    void TearDown() override
    {
        engine::extension::ActionManager::destroyInstance();
        engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::CCTextureCache::purgeSharedTextureCache();
        engine::CCDirector::sharedDirector()->setContentScaleFactor(1.0f);
        GUIReaderTest::TearDown();
    }

    // The files the scene layout names, in the folder "ui".
    void writeSceneFiles()
    {
        writePng("ui/red.png", 8, 8, widgettest::kRed);
        writePng("ui/white.png", 32, 8);
        writePng("ui/sheet.png", 8, 8, widgettest::kGreen);
        using namespace spritetest;
        writeJson("ui/sheet.plist",
                  plist(key("frames", dict(key("leaf.png", dict(key("frame", str("{{0,0},{8,8}}")))))) +
                        key("metadata", dict(key("format", integer(1)) + key("textureFileName", str("sheet.png"))))));
    }

    // What the three forms all carry, widget by widget, children indented.
    static std::string describe(ui::Widget* widget, int depth = 0)
    {
        std::ostringstream out;
        out << std::string(size_t(depth) * 2, ' ') << widget->getDescription() << ' ' << widget->getName() << " tag "
            << widget->getTag() << " at " << widget->getPosition().x << ',' << widget->getPosition().y << " anchor "
            << widget->getAnchorPoint().x << ',' << widget->getAnchorPoint().y << " size " << widget->getSize().width
            << 'x' << widget->getSize().height << " content " << widget->getContentSize().width << 'x'
            << widget->getContentSize().height << " visible " << widget->isVisible() << " opacity "
            << int(widget->getOpacity()) << " colour " << int(widget->getColor().r) << ',' << int(widget->getColor().g)
            << ',' << int(widget->getColor().b) << " z " << widget->getZOrder();
        if (auto* layout = dynamic_cast<ui::Layout*>(widget)) {
            out << " background " << layout->getBackGroundColorType() << " clip " << layout->isClippingEnabled();
            if (engine::CCLayerColor* colour = layout->getBackGroundColorRenderer())
                out << " fill " << int(colour->getColor().r) << ',' << int(colour->getColor().g) << ','
                    << int(colour->getColor().b) << '/' << int(colour->getOpacity());
        }
        if (auto* bar = dynamic_cast<ui::LoadingBar*>(widget))
            out << " percent " << bar->getPercent() << " direction " << bar->getDirection();
        out << '\n';
        engine::CCArray* children = widget->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (auto* child = dynamic_cast<ui::Widget*>(children->objectAtIndex(i)))
                out << describe(child, depth + 1);
        return out.str();
    }
};

TEST_F(OlderLayoutTest, OneSceneInEveryFormBuildsEqualTreesAndMatchesItsGoldenImage)
{
    writeSceneFiles();
    writeJson("ui/older.json", layoutfixture::sceneLayout(true, ""));
    writeJson("ui/newer.json", layoutfixture::sceneLayout(false, "0.2.5.0"));
    writeCsb("ui/newer.csb", layoutfixture::sceneLayout(false, "0.2.5.0"));
    GUIReader* reader = GUIReader::sharedGUIReader();
    ui::Widget* roots[3] = {reader->loadWidgetFromJsonFile("ui/older.json"),
                            reader->loadWidgetFromJsonFile("ui/newer.json"),
                            reader->loadWidgetFromBinaryFile("ui/newer.csb")};
    for (ui::Widget* root : roots)
        ASSERT_NE(root, nullptr);
    const std::string tree = describe(roots[0]);
    EXPECT_EQ(describe(roots[1]), tree);
    EXPECT_EQ(describe(roots[2]), tree);
    EXPECT_NE(tree.find("    ImageView dot"), std::string::npos) << tree;

    // One character for each 4 x 4 block, sampled at its centre, top row first: b blue panel,
    // r red image, g green frame, w white bar, y yellow panel. Each channel within 8.
    const char* const golden[16] = {
        "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb", "bbbrrbbbbbbggbbb",
        "bbbrrbbbbbbggbbb", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb",
        "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb", "bbbbwwwwbbbbbbbb",
        "bbbbwwwwbbbbbbbb", "bbbbbbbbbbggyybb", "bbbbbbbbbbggyybb", "bbbbbbbbbbbbbbbb",
    };
    const testsupport::RGBA yellow{255, 255, 0, 255};
    for (int form = 0; form < 3; ++form) {
        scene->addChild(roots[form]);
        const std::vector<uint8_t> frame = render(roots[form]);
        scene->removeChild(roots[form], true);
        int mismatches = 0;
        std::string seen;
        for (int row = 0; row < 16; ++row) {
            for (int col = 0; col < 16; ++col) {
                const char c = golden[row][col];
                const testsupport::RGBA expected = c == 'r'   ? widgettest::kRed
                                                   : c == 'g' ? widgettest::kGreen
                                                   : c == 'w' ? testsupport::RGBA{255, 255, 255, 255}
                                                   : c == 'y' ? yellow
                                                              : widgettest::kBlue;
                const testsupport::RGBA actual = at(frame, col * 4 + 2, 63 - (row * 4 + 2));
                const bool near = testsupport::pixelNear(actual, expected, 8);
                mismatches += !near;
                seen += near ? c : '?';
            }
            seen += '\n';
        }
        EXPECT_EQ(mismatches, 0) << "form " << form << "\n" << seen;
    }
}

TEST_F(OlderLayoutTest, OlderClassNamesAndKeys)
{
    writePng("ui/box.png", 4, 4);
    writeJson("ui/keys.json",
              "{\"designWidth\":40,\"designHeight\":30,\"widgetTree\":{\"classname\":\"Panel\",\"options\":{},"
              "\"children\":["
              "{\"classname\":\"TextButton\",\"options\":{\"name\":\"button\",\"ignoreSize\":false,\"width\":20,"
              "\"height\":10,\"scale9Enable\":true,\"scale9Height\":99}},"
              "{\"classname\":\"DragPanel\",\"options\":{\"name\":\"drag\",\"direction\":1.9,\"clipAble\":false},"
              "\"children\":[{\"classname\":\"TextArea\",\"options\":{\"name\":\"text\",\"colorR\":10}}]},"
              "{\"classname\":\"CheckBox\",\"options\":{\"name\":\"merged\",\"backGroundBox\":\"box.png\","
              "\"useMergedTexture\":true}},"
              "{\"classname\":\"CheckBox\",\"options\":{\"name\":\"file\",\"backGroundBox\":\"box.png\"}},"
              "{\"classname\":\"ImageView\",\"options\":{\"name\":\"away\",\"fileName\":\"../../../../etc/x.png\"}},"
              "{\"classname\":\"Gadget\",\"children\":[{\"classname\":\"Button\"}]}]}}");
    ui::Widget* root = GUIReader::sharedGUIReader()->loadWidgetFromJsonFile("ui/keys.json");
    auto* layout = dynamic_cast<ui::Layout*>(root);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 5u);
    EXPECT_STREQ(root->getName(), "default");
    // Layout colours default to none in this form; a zero root takes the design size.
    EXPECT_EQ(layout->getBackGroundColorType(), 0);
    EXPECT_FLOAT_EQ(root->getSize().width, 40);
    EXPECT_FLOAT_EQ(root->getAnchorPoint().x, 0);

    auto* button = dynamic_cast<ui::Button*>(root->getChildByName("button"));
    ASSERT_NE(button, nullptr);
    // Without "scale9Width" the nine-slice size keys are ignored.
    EXPECT_FLOAT_EQ(button->getSize().width, 20);
    EXPECT_FLOAT_EQ(button->getSize().height, 10);
    EXPECT_FLOAT_EQ(button->getAnchorPoint().x, 0.5f);

    auto* drag = dynamic_cast<ui::ScrollView*>(root->getChildByName("drag"));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->getDirection(), 1);
    auto* text = dynamic_cast<ui::Label*>(drag->getChildByName("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getColor().r, 10);
    EXPECT_EQ(text->getColor().g, 255);
    EXPECT_EQ(text->getColor().b, 255);

    // A merged name is a sprite frame, which does not exist here; a plain one is the file.
    auto* merged = dynamic_cast<ui::CheckBox*>(root->getChildByName("merged"));
    auto* file = dynamic_cast<ui::CheckBox*>(root->getChildByName("file"));
    ASSERT_NE(merged, nullptr);
    ASSERT_NE(file, nullptr);
    EXPECT_FLOAT_EQ(merged->getBackGroundRenderer()->getContentSize().width, 0);
    EXPECT_FLOAT_EQ(file->getBackGroundRenderer()->getContentSize().width, 4);
    // A name that leaves the roots loads nothing.
    auto* away = dynamic_cast<ui::ImageView*>(root->getChildByName("away"));
    ASSERT_NE(away, nullptr);
    EXPECT_FLOAT_EQ(away->getContentSize().width, 0);
}

TEST_F(OlderLayoutTest, ZeroDesignWidthAndUnparsableFiles)
{
    GUIReader* reader = GUIReader::sharedGUIReader();
    writeJson("zero.json", "{\"version\":\"0.2.4.9\",\"designWidth\":0,\"designHeight\":50,"
                           "\"widgetTree\":{\"classname\":\"Panel\",\"options\":{}}}");
    writeJson("broken.json", "{\"designWidth\":10,");
    testing::internal::CaptureStdout();
    ui::Widget* root = reader->loadWidgetFromJsonFile("zero.json");
    const std::string zeroOutput = testing::internal::GetCapturedStdout();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(zeroOutput.find("Read design size error!"), std::string::npos);
    // The window size is stored, but the root takes the size as read.
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    EXPECT_STREQ(reader->getFileDesignSizeText("zero.json"),
                 engine::CCString::createWithFormat("{%f,%f}", win.width, win.height)->getCString());
    EXPECT_FLOAT_EQ(root->getSize().width, 0);
    EXPECT_FLOAT_EQ(root->getSize().height, 50);

    testing::internal::CaptureStdout();
    EXPECT_EQ(reader->loadWidgetFromJsonFile("broken.json"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Read design size error!"), std::string::npos);
}

TEST_F(OlderLayoutTest, MembersOfTheWrongTypeAreSkipped)
{
    const std::pair<const char*, bool> cases[] = {
        {"{\"widgetTree\":5}", false},
        {"{\"widgetTree\":{\"classname\":7}}", false},
        {"{\"textures\":[null,5,\"missing.plist\"],\"designWidth\":\"x\",\"widgetTree\":{\"classname\":\"Panel\","
         "\"options\":5,\"children\":{\"classname\":\"Button\"}}}",
         true},
        {"{\"widgetTree\":{\"classname\":\"Panel\",\"children\":[null,3,{\"classname\":\"ImageView\",\"options\":"
         "{\"fileName\":7,\"useMergedTexture\":\"yes\",\"width\":\"wide\",\"scale9Enable\":true,\"scale9Width\":1}},"
         "{\"classname\":\"DragPanel\",\"options\":{\"direction\":\"up\",\"innerWidth\":null}},"
         "{\"classname\":\"LabelAtlas\",\"options\":{\"stringValue\":1,\"charMapFile\":\"none.png\",\"itemWidth\":"
         "\"x\",\"itemHeight\":0,\"startCharMap\":null}},"
         "{\"classname\":\"TextField\",\"options\":{\"passwordEnable\":true,\"passwordStyleText\":4,"
         "\"maxLengthEnable\":true}}]}}",
         true},
    };
    testing::internal::CaptureStdout();
    for (const auto& c : cases) {
        writeJson("odd.json", c.first);
        ui::Widget* root = GUIReader::sharedGUIReader()->loadWidgetFromJsonFile("odd.json");
        EXPECT_EQ(root != nullptr, c.second) << c.first;
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(OlderLayoutTest, AtlasItemsAreDividedByTheContentScaleAndNeedAllFiveKeys)
{
    writePng("ui/digits.png", 240, 32);
    const std::string atlas = "\"stringValue\":\"12\",\"charMapFile\":\"digits.png\",\"itemWidth\":24,"
                              "\"itemHeight\":32";
    writeJson("ui/atlas.json", "{\"designWidth\":40,\"designHeight\":30,\"widgetTree\":{\"classname\":\"Panel\","
                               "\"children\":[{\"classname\":\"LabelAtlas\",\"options\":{\"name\":\"full\"," +
                                   atlas + ",\"startCharMap\":\"0\"}},"
                                           "{\"classname\":\"LabelAtlas\",\"options\":{\"name\":\"partial\"," +
                                   atlas + "}}]}}");
    engine::CCDirector::sharedDirector()->setContentScaleFactor(2.0f);
    ui::Widget* root = GUIReader::sharedGUIReader()->loadWidgetFromJsonFile("ui/atlas.json");
    ASSERT_NE(root, nullptr);
    auto* full = dynamic_cast<ui::LabelAtlas*>(root->getChildByName("full"));
    auto* partial = dynamic_cast<ui::LabelAtlas*>(root->getChildByName("partial"));
    ASSERT_NE(full, nullptr);
    ASSERT_NE(partial, nullptr);
    // Two items of 12 x 16 points.
    EXPECT_FLOAT_EQ(full->getContentSize().width, 24);
    EXPECT_FLOAT_EQ(full->getContentSize().height, 16);
    EXPECT_STREQ(partial->getStringValue(), "");
    EXPECT_FLOAT_EQ(partial->getContentSize().width, 0);
}

TEST_F(OlderLayoutTest, LayoutsHandTheirAnimationToTheActionManager)
{
    const std::string animation = std::string(",\"animation\":") + frameactiontest::kCarriedKeyFrames + "}";
    writeCsb("ui/moving.csb", "{\"version\":\"0.2.5.0\",\"designWidth\":10,\"designHeight\":10,\"widgetTree\":"
                              "{\"classname\":\"Panel\",\"options\":{\"actiontag\":5}}" + animation);
    // A tree that yields no widget still has its actions read, bound to nothing.
    writeJson("ui/rootless.json", "{\"designWidth\":10,\"designHeight\":10,\"widgetTree\":{\"classname\":\"Gadget\"}" +
                                      animation);
    GUIReader* reader = GUIReader::sharedGUIReader();
    ASSERT_NE(reader->loadWidgetFromBinaryFile("ui/moving.csb"), nullptr);
    EXPECT_EQ(reader->loadWidgetFromJsonFile("ui/rootless.json"), nullptr);
    auto* actions = engine::extension::ActionManager::sharedActionManager();
    for (const char* file : {"moving.csb", "rootless.json"}) {
        engine::CCArray* list = actions->getActionsOfFile(file);
        ASSERT_NE(list, nullptr) << file;
        EXPECT_EQ(list->count(), 1u) << file;
    }
}

}  // namespace
