// Layout files in JSON and binary form: version dispatch, file folder and design sizes, class
// names to widgets and readers, the common keys, and damaged files.

#include "extensions/GUI/readers/ButtonReader.h"
#include "extensions/GUI/readers/GUIReader.h"
#include "extensions/GUI/readers/WidgetPropertiesReader0300.h"
#include "extensions/GUI/readers/WidgetReader.h"
#include "extensions/GUI/widgets/Button.h"
#include "extensions/GUI/widgets/ImageView.h"
#include "extensions/GUI/widgets/Label.h"
#include "extensions/GUI/widgets/LoadingBar.h"
#include "extensions/GUI/widgets/Slider.h"
#include "extensions/GUI/widgets/TextField.h"
#include "extensions/csb/BinaryLayoutLoader.h"
#include "extensions/factory/ObjectFactory.h"
#include "engine/CCArray.h"
#include "engine/CCString.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/platform/WritableDataRoot.h"

#include "tests/extensions/gui_readers/GUIReaderFixture.h"
#include "tests/extensions/gui_readers/LayoutFixtures.h"
#include "tests/support/CsbWriter.h"

#include <rapidjson/document.h>

#include <cstdlib>

#include <cstring>

namespace {

using engine::CCPoint;
using engine::CCSize;
using engine::extension::GUIReader;
using engine::extension::WidgetPropertiesReader0300;
using engine::extension::WidgetReader;
namespace ui = engine::ui;

using guireadertest::GUIReaderTest;

TEST(GUIReaderVersion, ParsesFourFieldsAndShortTextsAsZero)
{
    const std::pair<const char*, int> cases[] = {
        {"0.2.5.0", 250}, {"0.2.4.9", 249}, {"1.0.0.0", 1000}, {"1.2", 0}, {"1.0", 0},
        {"0.2.4.0", 240}, {"1.2.3.4x", 1234}, {"1..3.4.", 1034}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GUIReader::parseVersionNumber(c.first), c.second) << c.first;
    // Fields of many digits neither overflow nor turn the number negative.
    EXPECT_GT(GUIReader::parseVersionNumber("0.0.0.55555555555555555555"), 249);
    EXPECT_GT(GUIReader::parseVersionNumber("99999999999.99999999999.9.9"), 249);
}

TEST_F(GUIReaderTest, JsonVersionPicksTheReaderAndRecordsFolderAndDesignSize)
{
    writeJson("ui/new.json", layoutfixture::layoutText("0.2.5.0"));
    writeJson("ui/old.json", layoutfixture::layoutText("0.2.4.9"));
    writeJson("plain.json", layoutfixture::layoutText(""));
    GUIReader* reader = GUIReader::sharedGUIReader();

    ui::Widget* root = reader->loadWidgetFromJsonFile("ui/new.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(reader->getFilePath(), res.path() + "/ui/");
    EXPECT_STREQ(reader->getFileDesignSizeText("ui/new.json"), "{120.000000,80.000000}");
    // A zero-sized root takes the design size.
    EXPECT_FLOAT_EQ(root->getSize().width, 120);
    EXPECT_FLOAT_EQ(root->getSize().height, 80);

    // Older and unversioned layouts go to the older reader, which knows "Panel" and the older
    // button name by itself; the last file loaded gives the folder.
    for (const char* older : {"ui/old.json", "plain.json"}) {
        ui::Widget* olderRoot = reader->loadWidgetFromJsonFile(older);
        ASSERT_NE(olderRoot, nullptr) << older;
        EXPECT_NE(dynamic_cast<ui::Button*>(olderRoot->getChildByName("go")), nullptr) << older;
    }
    EXPECT_EQ(reader->getFilePath(), res.path() + "/");
}

TEST_F(GUIReaderTest, DesignSizeOfZeroStoresTheWindowSizeAndTheLastValueWins)
{
    GUIReader* reader = GUIReader::sharedGUIReader();
    reader->setFileDesignSize("a.json", CCSize(1, 2));
    reader->setFileDesignSize("a.json", CCSize(960, 640));
    EXPECT_STREQ(reader->getFileDesignSizeText("a.json"), "{960.000000,640.000000}");

    writeJson("zero.json", "{\"version\":\"0.2.5.0\",\"designWidth\":0,\"designHeight\":50,"
                           "\"widgetTree\":{\"classname\":\"Layout\",\"options\":{}}}");
    testing::internal::CaptureStdout();
    ASSERT_NE(reader->loadWidgetFromJsonFile("zero.json"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Read design size error!"), std::string::npos);
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    EXPECT_EQ(std::string(reader->getFileDesignSizeText("zero.json")),
              std::string(engine::CCString::createWithFormat("{%f,%f}", win.width, win.height)->getCString()));
}

TEST_F(GUIReaderTest, JsonTreeNamesClassesAndAppliesCommonKeys)
{
    writeJson("tree.json", layoutfixture::layoutText("0.2.5.0"));
    ui::Widget* root = GUIReader::sharedGUIReader()->loadWidgetFromJsonFile("tree.json");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<ui::Layout*>(root), nullptr);
    EXPECT_STREQ(root->getName(), "root");
    // The unknown class drops its whole subtree.
    ASSERT_EQ(root->getChildrenCount(), 2u);
    auto* button = dynamic_cast<ui::Button*>(root->getChildByName("go"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 7);
    EXPECT_FLOAT_EQ(button->getPosition().x, 10);
    EXPECT_FLOAT_EQ(button->getPosition().y, 20);
    EXPECT_FLOAT_EQ(button->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(root->getAnchorPoint().x, 0.0f);
    auto* image = dynamic_cast<ui::ImageView*>(root->getChildByName("pic"));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->isVisible());
    EXPECT_EQ(image->getOpacity(), 100);
}

// A file's classes are looked up once and found again for every later widget of the same
// name: repeats of current and older names, of a class with no widget and of one whose reader
// is found through its widget each give the right widget with its own options, in both forms.
TEST_F(GUIReaderTest, RepeatedClassNamesInOneFileEachGiveTheirOwnWidget)
{
    const char* classes[] = {"Button", "TextButton", "ImageView", "Nope", "Button", "Panel", "TextArea",
                             "ImageView", "TextButton", "Nope", "TextArea", "Layout"};
    std::string text = "{\"version\":\"0.2.5.0\",\"designWidth\":10,\"designHeight\":10,"
                       "\"widgetTree\":{\"classname\":\"Layout\",\"children\":[";
    for (size_t i = 0; i < std::size(classes); ++i)
        text += std::string(i ? "," : "") + "{\"classname\":\"" + classes[i] + "\",\"options\":{\"tag\":" +
                std::to_string(i + 1) + "}}";
    text += "]}}";
    writeJson("repeats.json", text);
    writeCsb("repeats.csb", text);
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "json");
        ui::Widget* root = binary ? GUIReader::sharedGUIReader()->loadWidgetFromBinaryFile("repeats.csb")
                                  : GUIReader::sharedGUIReader()->loadWidgetFromJsonFile("repeats.json");
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->getChildrenCount(), 10u);  // the two without a widget are dropped
        for (size_t i = 0; i < std::size(classes); ++i) {
            const std::string name = classes[i];
            auto* widget = dynamic_cast<ui::Widget*>(root->getChildByTag(static_cast<int>(i + 1)));
            if (name == "Nope") {
                EXPECT_EQ(widget, nullptr);
                continue;
            }
            ASSERT_NE(widget, nullptr) << name;
            if (name == "Button" || name == "TextButton")
                EXPECT_NE(dynamic_cast<ui::Button*>(widget), nullptr) << name;
            else if (name == "ImageView")
                EXPECT_NE(dynamic_cast<ui::ImageView*>(widget), nullptr) << name;
            else if (name == "TextArea")
                EXPECT_NE(dynamic_cast<ui::Label*>(widget), nullptr) << name;
            else
                EXPECT_NE(dynamic_cast<ui::Layout*>(widget), nullptr) << name;
        }
    }
}

// Binary layouts hold numbers as text; the quick read of plain decimals must give what atof
// gives for every text, plain or not.
TEST(WidgetReaderValues, DecimalTextReadsAsAtofReadsIt)
{
    const std::string texts[] = {"0", "-0", "12.5", "-16.25", "3.", ".5", "+1.5", " 2", "1e3", "0.1", "-", "",
                                 "123456789.123456789", "1.2.3", "7x", "abc", "0x1p3", "inf",
                                 std::string(400, '9'), "0." + std::string(400, '0') + "1"};
    for (const std::string& text : texts)
        EXPECT_EQ(WidgetReader::valueToFloat(text.c_str()), static_cast<float>(std::atof(text.c_str()))) << text;
}

TEST_F(GUIReaderTest, JsonColourNeedsAllThreeChannels)
{
    const rapidjson::Value null;
    auto* widget = ui::Widget::create();
    widget->setColor(engine::ccc3(9, 9, 9));
    rapidjson::Document two;
    two.Parse("{\"colorR\":1,\"colorG\":2}");
    WidgetReader::getInstance()->setColorPropsFromJsonDictionary(widget, two);
    EXPECT_EQ(widget->getColor().r, 9);
    rapidjson::Document three;
    three.Parse("{\"colorR\":0,\"colorG\":2,\"colorB\":3}");
    WidgetReader::getInstance()->setColorPropsFromJsonDictionary(widget, three);
    EXPECT_EQ(widget->getColor().r, 0);
    EXPECT_EQ(widget->getColor().b, 3);
}

TEST_F(GUIReaderTest, BinaryFileNeedsVersion250)
{
    GUIReader* reader = GUIReader::sharedGUIReader();
    writeCsb("ui/new.csb", layoutfixture::layoutText("0.2.5.0"));
    writeCsb("old.csb", layoutfixture::layoutText("0.2.4.9"));
    writeCsb("none.csb", layoutfixture::layoutText(""));
    ui::Widget* root = reader->loadWidgetFromBinaryFile("ui/new.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(reader->getFilePath(), res.path() + "/ui/");
    EXPECT_EQ(root->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(root->getSize().width, 120);
    auto* button = dynamic_cast<ui::Button*>(root->getChildByName("go"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 7);
    EXPECT_FLOAT_EQ(button->getPosition().y, 20);
    EXPECT_EQ(reader->loadWidgetFromBinaryFile("old.csb"), nullptr);
    EXPECT_EQ(reader->loadWidgetFromBinaryFile("none.csb"), nullptr);
}

TEST_F(GUIReaderTest, BinaryDesignWidthAfterTheTreeStoresTheWindowSize)
{
    writeCsb("late.csb", "{\"version\":\"0.2.5.0\",\"widgetTree\":{\"classname\":\"Layout\",\"options\":{},"
                         "\"children\":{\"classname\":\"Button\"}},\"designWidth\":120,\"designHeight\":80}");
    GUIReader* reader = GUIReader::sharedGUIReader();
    ui::Widget* root = reader->loadWidgetFromBinaryFile("late.csb");
    ASSERT_NE(root, nullptr);
    // "children" that is not an array adds nothing.
    EXPECT_EQ(root->getChildrenCount(), 0u);
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    EXPECT_EQ(std::string(reader->getFileDesignSizeText("late.csb")),
              std::string(engine::CCString::createWithFormat("{%f,%f}", win.width, win.height)->getCString()));
}

TEST_F(GUIReaderTest, BinaryCommonKeys)
{
    // "ignoreSize" "true" reads false, "visible" 2 false, an empty name "default", and the
    // pending size percent carries over to the next widget read by the same reader.
    writeCsb("keys.csb", "{\"version\":\"0.2.5.0\",\"widgetTree\":{\"classname\":\"Layout\",\"options\":{"
                         "\"width\":50,\"height\":40},\"children\":["
                         "{\"classname\":\"Gizmo\",\"options\":{}},"
                         "{\"classname\":\"ImageView\",\"options\":{\"name\":\"\",\"visible\":\"2\","
                         "\"ignoreSize\":\"true\",\"sizePercentX\":\"0.5\",\"colorR\":\"10\"}},"
                         "{\"classname\":\"ImageView\",\"options\":{\"name\":\"next\",\"ignoreSize\":\"0\",\"adaptScreen\":\"1\","
                         "\"width\":\"5\",\"height\":\"6\"}}]}}");
    ui::Widget* root = GUIReader::sharedGUIReader()->loadWidgetFromBinaryFile("keys.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->getSize().width, 50);
    EXPECT_FLOAT_EQ(root->getSize().height, 40);
    ASSERT_EQ(root->getChildrenCount(), 2u);
    auto* first = dynamic_cast<ui::ImageView*>(root->getChildByName("default"));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(first->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(first->getColor().r, 10);
    auto* next = dynamic_cast<ui::ImageView*>(root->getChildByName("next"));
    ASSERT_NE(next, nullptr);
    // The shared reader keeps the pending size percent of the widget before; the colour is
    // refreshed for every widget.
    EXPECT_FLOAT_EQ(next->getSizePercent().x, 0.5f);
    EXPECT_EQ(next->getColor().r, 255);
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    EXPECT_FLOAT_EQ(next->getSize().width, win.width);
    EXPECT_FLOAT_EQ(next->getSize().height, win.height);
}

TEST_F(GUIReaderTest, ResourcePathsByLengthAndType)
{
    GUIReader* reader = GUIReader::sharedGUIReader();
    writeJson("ui/sub/pic.png", "x");
    reader->setFilePathFromFullPath(res.file("ui/layout.csb"));
    const std::pair<std::string, int> inputs[] = {{"ab", 0}, {"ab", 1}, {"sub/pic.png", 0}, {"frame.png", 1},
                                                  {"frame.png", 2}, {"../../../../etc/passwd", 0}};
    const std::string expected[] = {"", "", res.file("ui/sub/pic.png"), "frame.png", "", ""};
    for (int i = 0; i < 6; ++i) {
        rapidjson::Document doc;
        doc.Parse(("{\"r\":{\"path\":\"" + inputs[i].first + "\",\"plistFile\":\"\",\"resourceType\":" +
                   std::to_string(inputs[i].second) + "}}")
                      .c_str());
        const std::vector<unsigned char> bytes = testsupport::CsbWriter::writeJson(doc, "layout", false);
        engine::extension::BinaryLayoutLoader loader;
        ASSERT_TRUE(loader.readBuffer(bytes.data(), bytes.size()));
        engine::extension::BinaryLayoutNode* node = loader.getRootNode()->getChildren(&loader);
        EXPECT_EQ(WidgetReader::getInstance()->getResourcePath(&loader, node, inputs[i].second), expected[i])
            << inputs[i].first;
    }
}

TEST_F(GUIReaderTest, FactoryNamesAndReaderNames)
{
    auto* factory = engine::extension::ObjectFactory::sharedFactory();
    EXPECT_EQ(factory->createObject("WidgetReader"), factory->createObject("WidgetReader"));
    EXPECT_NE(factory->createObject("Button"), factory->createObject("Button"));
    const std::pair<const char*, const char*> byName[] = {
        {"Panel", "LayoutReader"}, {"LabelArea", "LabelReader"}, {"TextButton", "ButtonReader"}, {"Slider", "SliderReader"}};
    for (const auto& c : byName)
        EXPECT_EQ(WidgetPropertiesReader0300::getWidgetReaderClassName(c.first), c.second);
    class DerivedList : public ui::ListView {};
    DerivedList list;
    EXPECT_EQ(WidgetPropertiesReader0300::getWidgetReaderClassName(&list), "ListViewReader");
    EXPECT_EQ(WidgetPropertiesReader0300::getWidgetReaderClassName(ui::Widget::create()), "WidgetReader");
    EXPECT_NE(dynamic_cast<ui::Label*>(WidgetPropertiesReader0300::createGUI("TextArea")), nullptr);
}

// Records what the custom-class hook was given.
class CustomTarget : public engine::CCObject {
public:
    void parse(const std::string& type, engine::CCObject* widget, const rapidjson::Value& options)
    {
        seenType = type;
        seenWidget = widget;
        seenValue = options.IsObject() && options.HasMember("k") ? options["k"].GetInt() : -1;
    }
    std::string seenType;
    engine::CCObject* seenWidget = nullptr;
    int seenValue = 0;
};

engine::CCObject* createCustomLabel() { return ui::Label::create(); }

TEST_F(GUIReaderTest, CustomClassHookGetsItsProperties)
{
    // An application class, and the older label name whose reader name is registered nowhere:
    // both find a reader through the widget and hand "customProperty" to the hook.
    for (const char* type : {"Fancy", "TextArea"}) {
        CustomTarget target;
        GUIReader::sharedGUIReader()->registerTypeAndCallBack(
            type, &createCustomLabel, &target, static_cast<engine::extension::SEL_ParseEvent>(&CustomTarget::parse));
        const std::string text = std::string("{\"version\":\"0.2.5.0\",\"designWidth\":10,\"designHeight\":10,"
                                             "\"widgetTree\":{\"classname\":\"Layout\",\"children\":[{\"classname\":\"") +
                                 type + "\",\"options\":{\"customProperty\":\"{\\\"k\\\":5}\"}}]}}";
        writeJson("custom.json", text);
        writeCsb("custom.csb", text);
        for (bool binary : {false, true}) {
            target.seenValue = 0;
            ui::Widget* root = binary ? GUIReader::sharedGUIReader()->loadWidgetFromBinaryFile("custom.csb")
                                      : GUIReader::sharedGUIReader()->loadWidgetFromJsonFile("custom.json");
            ASSERT_NE(root, nullptr) << type;
            EXPECT_EQ(target.seenType, type);
            EXPECT_NE(dynamic_cast<ui::Label*>(target.seenWidget), nullptr) << type;
            EXPECT_EQ(target.seenValue, 5) << type << " binary " << binary;
        }
        // The hook's object is not retained: drop the tables before it goes.
        GUIReader::destroyInstance();
    }
}

TEST_F(GUIReaderTest, DamagedFilesGiveNull)
{
    GUIReader* reader = GUIReader::sharedGUIReader();
    const std::string good = layoutfixture::layoutText("0.2.5.0");
    rapidjson::Document doc;
    doc.Parse(good.c_str());
    const std::vector<unsigned char> csb = testsupport::CsbWriter::writeJson(doc, "layout", false);
    testing::internal::CaptureStdout();
    for (std::size_t cut : {std::size_t(1), good.size() / 2, good.size() - 1}) {
        writeJson("cut.json", good.substr(0, cut));
        EXPECT_EQ(reader->loadWidgetFromJsonFile("cut.json"), nullptr) << cut;
    }
    writeJson("empty.json", "");
    EXPECT_EQ(reader->loadWidgetFromJsonFile("empty.json"), nullptr);
    EXPECT_EQ(reader->loadWidgetFromJsonFile("missing.json"), nullptr);
    testing::internal::GetCapturedStdout();
    for (std::size_t cut : {std::size_t(10), std::size_t(88), csb.size() / 2, csb.size() - 1}) {
        res.write("cut.csb", std::vector<unsigned char>(csb.begin(), csb.begin() + long(cut)));
        EXPECT_EQ(reader->loadWidgetFromBinaryFile("cut.csb"), nullptr) << cut;
    }
}

TEST(GUIReaderLifetime, DestroyTwiceThenRebuild)
{
    GUIReader::destroyInstance();
    GUIReader::destroyInstance();
    EXPECT_NE(GUIReader::sharedGUIReader(), nullptr);
    WidgetReader::destroyInstance();
    WidgetReader::destroyInstance();
    EXPECT_NE(WidgetReader::getInstance(), nullptr);
    engine::extension::ButtonReader::destroyInstance();
    engine::extension::ButtonReader::destroyInstance();
    EXPECT_NE(engine::extension::ButtonReader::getInstance(), nullptr);
    GUIReader::destroyInstance();
    WidgetReader::destroyInstance();
    engine::extension::ButtonReader::destroyInstance();
}

}  // namespace

namespace {

class ContainerReaderTest : public GUIReaderTest {};

TEST_F(ContainerReaderTest, JsonAndBinaryContainerDefaults)
{
    const std::string tree = "\"widgetTree\":{\"classname\":\"Panel\",\"options\":{\"width\":30,\"height\":20},"
                             "\"children\":[{\"classname\":\"ListView\",\"options\":{\"name\":\"list\"},\"children\":["
                             "{\"classname\":\"Button\",\"options\":{}}]},"
                             "{\"classname\":\"PageView\",\"options\":{\"name\":\"pages\"},\"children\":["
                             "{\"classname\":\"Panel\",\"options\":{}},{\"classname\":\"Panel\",\"options\":{}}]},"
                             "{\"classname\":\"ScrollView\",\"options\":{\"name\":\"scroll\",\"innerWidth\":10}},"
                             "{\"classname\":\"Layout\",\"options\":{\"name\":\"wide\",\"adaptScreen\":true,"
                             "\"width\":3,\"height\":4}}]}";
    writeJson("box.json", "{\"version\":\"0.2.5.0\",\"designWidth\":30,\"designHeight\":20," + tree + "}");
    writeCsb("box.csb", "{\"version\":\"0.2.5.0\",\"designWidth\":30,\"designHeight\":20," + tree + "}");
    GUIReader* reader = GUIReader::sharedGUIReader();

    auto* root = dynamic_cast<ui::Layout*>(reader->loadWidgetFromJsonFile("box.json"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getBackGroundColorType(), 1);
    ASSERT_NE(root->getBackGroundColorRenderer(), nullptr);
    const engine::ccColor3B colour = root->getBackGroundColorRenderer()->getColor();
    EXPECT_EQ(colour.r, 150);
    EXPECT_EQ(colour.g, 200);
    EXPECT_EQ(colour.b, 255);
    EXPECT_EQ(root->getBackGroundColorRenderer()->getOpacity(), 100);
    auto* list = dynamic_cast<ui::ListView*>(root->getChildByName("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getDirection(), 2);
    EXPECT_EQ(list->getItems()->count(), 1u);
    auto* pages = dynamic_cast<ui::PageView*>(root->getChildByName("pages"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPages()->count(), 2u);
    auto* scroll = dynamic_cast<ui::ScrollView*>(root->getChildByName("scroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GE(scroll->getInnerContainerSize().width, 10);
    EXPECT_GE(scroll->getInnerContainerSize().height, 200);
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    ui::Widget* wide = root->getChildByName("wide");
    ASSERT_NE(wide, nullptr);
    EXPECT_FLOAT_EQ(wide->getSize().width, win.width);

    auto* binaryRoot = dynamic_cast<ui::Layout*>(reader->loadWidgetFromBinaryFile("box.csb"));
    ASSERT_NE(binaryRoot, nullptr);
    EXPECT_EQ(binaryRoot->getBackGroundColorType(), 0);
    EXPECT_FLOAT_EQ(binaryRoot->getSize().width, 30);
    EXPECT_EQ(binaryRoot->getChildrenCount(), 4u);
    auto* binaryPages = dynamic_cast<ui::PageView*>(binaryRoot->getChildByName("pages"));
    ASSERT_NE(binaryPages, nullptr);
    EXPECT_EQ(binaryPages->getPages()->count(), 2u);
}

}  // namespace

namespace {

class ControlReaderTest : public GUIReaderTest {};

TEST_F(ControlReaderTest, ControlDefaultsDifferBetweenForms)
{
    const std::string tree =
        "\"widgetTree\":{\"classname\":\"Layout\",\"options\":{\"width\":30,\"height\":20},\"children\":["
        "{\"classname\":\"LoadingBar\",\"options\":{\"name\":\"bar\",\"textureData\":"
        "{\"path\":\"bar.png\",\"plistFile\":\"\",\"resourceType\":0}}},"
        "{\"classname\":\"Slider\",\"options\":{\"name\":\"slide\",\"scale9Enable\":true}},"
        "{\"classname\":\"Button\",\"options\":{\"name\":\"b1\",\"ignoreSize\":false,\"width\":33,"
        "\"height\":9,\"textColorG\":4}},"
        "{\"classname\":\"Button\",\"options\":{\"name\":\"b2\",\"ignoreSize\":false}}]}";
    writeJson("ctl.json", "{\"version\":\"0.2.5.0\",\"designWidth\":30,\"designHeight\":20," + tree + "}");
    writeCsb("ctl.csb", "{\"version\":\"0.2.5.0\",\"designWidth\":30,\"designHeight\":20," + tree + "}");
    writePng("bar.png", 8, 4);
    GUIReader* reader = GUIReader::sharedGUIReader();

    ui::Widget* json = reader->loadWidgetFromJsonFile("ctl.json");
    ASSERT_NE(json, nullptr);
    auto* bar = dynamic_cast<ui::LoadingBar*>(json->getChildByName("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 100);
    auto* slider = dynamic_cast<ui::Slider*>(json->getChildByName("slide"));
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->getSize().width, 290);
    // JSON options carry no state from one widget to the next.
    EXPECT_FLOAT_EQ(json->getChildByName("b2")->getSize().width, 0);

    ui::Widget* binary = reader->loadWidgetFromBinaryFile("ctl.csb");
    ASSERT_NE(binary, nullptr);
    auto* binaryBar = dynamic_cast<ui::LoadingBar*>(binary->getChildByName("bar"));
    ASSERT_NE(binaryBar, nullptr);
    EXPECT_EQ(binaryBar->getPercent(), 0);
    auto* first = dynamic_cast<ui::Button*>(binary->getChildByName("b1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTitleColor().r, 255);
    EXPECT_EQ(first->getTitleColor().g, 4);
    // The shared binary button reader keeps the width of the button before.
    EXPECT_FLOAT_EQ(binary->getChildByName("b2")->getSize().width, 33);
}

}  // namespace

namespace {

class TextReaderTest : public GUIReaderTest {};

TEST_F(TextReaderTest, TextDefaultsAndFontFilesBesideTheLayout)
{
    writeJson("ui/Face.TtF", "not a real font");
    writeJson("ui/text.json",
              "{\"version\":\"0.2.5.0\",\"designWidth\":30,\"designHeight\":20,\"widgetTree\":{\"classname\":"
              "\"Layout\",\"children\":[{\"classname\":\"TextArea\",\"options\":{\"name\":\"plain\"}},"
              "{\"classname\":\"Label\",\"options\":{\"name\":\"file\",\"fontName\":\"Face.TtF\"}},"
              "{\"classname\":\"Label\",\"options\":{\"name\":\"system\",\"fontName\":\"Serif\"}},"
              "{\"classname\":\"Label\",\"options\":{\"name\":\"away\",\"fontName\":\"../../x.ttf\"}},"
              "{\"classname\":\"TextField\",\"options\":{\"name\":\"field\",\"maxLength\":3}}]}}");
    ui::Widget* root = GUIReader::sharedGUIReader()->loadWidgetFromJsonFile("ui/text.json");
    ASSERT_NE(root, nullptr);
    auto* plain = dynamic_cast<ui::Label*>(root->getChildByName("plain"));
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->getStringValue(), "Text Label");
    auto* file = dynamic_cast<ui::Label*>(root->getChildByName("file"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getFontName(), res.file("ui/Face.TtF"));
    EXPECT_EQ(dynamic_cast<ui::Label*>(root->getChildByName("system"))->getFontName(), "Serif");
    // A font path that would leave the roots keeps the default font.
    EXPECT_EQ(dynamic_cast<ui::Label*>(root->getChildByName("away"))->getFontName(), ui::Label::create()->getFontName());
    auto* field = dynamic_cast<ui::TextField*>(root->getChildByName("field"));
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field->getPlaceHolder(), "inputs words here");
    EXPECT_NE(field->getMaxLength(), 3);
}

}  // namespace

// A tree nested far deeper than any screen is cut at the reader's limit instead of exhausting
// the stack, in every form.
TEST_F(GUIReaderTest, DeepTreesAreCutAtTheDepthLimit)
{
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "{\"classname\":\"Panel\",\"options\":{\"width\":4,\"height\":4},\"children\":[";
        for (int i = 0; i < depth; ++i)
            text += "]}";
        return text;
    };
    auto depthOf = [](ui::Widget* widget) {
        int depth = 0;
        for (engine::CCNode* node = widget; node; ++depth) {
            engine::CCArray* children = node->getChildren();
            node = nullptr;
            if (children)
                for (unsigned i = 0; i < children->count() && !node; ++i)
                    node = dynamic_cast<ui::Widget*>(children->objectAtIndex(i));
        }
        return depth;
    };
    GUIReader* reader = GUIReader::sharedGUIReader();
    for (const char* version : {"", "1.0.0.0"}) {
        const std::string versionMember = *version ? std::string("\"version\":\"") + version + "\"," : "";
        writeJson("deep.json", "{" + versionMember + "\"designWidth\":4,\"designHeight\":4,\"widgetTree\":" +
                                   nested(100000) + "}");
        ui::Widget* root = reader->loadWidgetFromJsonFile("deep.json");
        ASSERT_NE(root, nullptr) << version;
        EXPECT_EQ(depthOf(root), 128) << version;
    }
    writeCsb("deep.csb", "{\"version\":\"1.0.0.0\",\"designWidth\":4,\"designHeight\":4,\"widgetTree\":" +
                             nested(300) + "}");
    ui::Widget* root = reader->loadWidgetFromBinaryFile("deep.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(depthOf(root), 128);
}
