// Colour pickers: the HSV conversions, the hue ring's touch band, the square's knob kept on
// its circle, and the whole picker following setColor and its parts. The sprite sheet is made
// by the test: plain white frames of the sizes the pickers lay out.

#include "tests/extensions/controls/ValueControlTestSupport.h"

#include "engine/CCFileUtils.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/WritableDataRoot.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/GUI/CCControlExtension/CCControlColourPicker.h"
#include "extensions/GUI/CCControlExtension/CCControlHuePicker.h"
#include "extensions/GUI/CCControlExtension/CCControlSaturationBrightnessPicker.h"
#include "extensions/GUI/CCControlExtension/CCControlUtils.h"
#include "platform/ResourceRoot.h"

#include "tests/support/TempDir.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::extension;
using namespace controltest;

namespace {

struct SheetFrame {
    const char* name;
    int x, y, w, h;
};
const SheetFrame kPickerFrames[] = {
    {"menuColourPanelBackground.png", 0, 0, 200, 150},
    {"huePickerBackground.png", 0, 150, 100, 100},
    {"colourPicker.png", 200, 0, 10, 10},
    {"colourPickerBackground.png", 220, 0, 100, 100},
    {"colourPickerOverlay.png", 320, 0, 100, 100},
    {"colourPickerShadow.png", 420, 0, 100, 100},
};

class ColourPickerTest : public GLControlTest {
protected:
    void SetUp() override
    {
        GLControlTest::SetUp();
        platform::setResourceRoot(res.path());
        platform::setWritableDataRoot(data.path());
        CCFileUtils::purgeFileUtils();
        std::filesystem::create_directories(res.file("extensions"));
        std::vector<unsigned char> page(1024 * 256 * 4, 255);
        ImageToWrite image;
        image.pixels = page.data();
        image.width = 1024;
        image.height = 256;
        ASSERT_TRUE(writePNGFile(res.file(CCControlColourPicker::kSheetImage).c_str(), image, true));
        std::string frames;
        for (const SheetFrame& f : kPickerFrames) {
            frames += "<key>" + std::string(f.name) + "</key><dict>";
            const std::pair<const char*, int> fields[] = {{"x", f.x},         {"y", f.y},        {"width", f.w},
                                                          {"height", f.h},    {"offsetX", 0},    {"offsetY", 0},
                                                          {"originalWidth", f.w}, {"originalHeight", f.h}};
            for (const auto& field : fields) {
                const bool whole = std::string(field.first).rfind("original", 0) == 0;
                frames += "<key>" + std::string(field.first) + "</key>" + (whole ? "<integer>" : "<real>") +
                          std::to_string(field.second) + (whole ? "</integer>" : "</real>");
            }
            frames += "</dict>";
        }
        res.write(CCControlColourPicker::kSheetPlist,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
                      frames + "</dict></dict></plist>\n");
    }
    void TearDown() override
    {
        GLControlTest::TearDown();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCFileUtils::purgeFileUtils();
        platform::setResourceRoot("");
        platform::setWritableDataRoot("");
    }
    static HSV hsv(double h, double s, double v)
    {
        HSV out;
        out.h = h, out.s = s, out.v = v;
        return out;
    }
    static RGBA rgb(double r, double g, double b)
    {
        RGBA out;
        out.r = r, out.g = g, out.b = b, out.a = 1;
        return out;
    }

    testsupport::TempDir res;
    testsupport::TempDir data;
};

bool sameColour(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

} // namespace

TEST_F(ColourPickerTest, HsvAndRgbConvertBothWays)
{
    const struct {
        HSV from;
        double r, g, b;
    } toRgb[] = {
        {hsv(0, 0, 0.5), 0.5, 0.5, 0.5}, {hsv(120, 1, 1), 0, 1, 0}, {hsv(360, 1, 1), 1, 0, 0},
        {hsv(300, 1, 1), 1, 0, 1},       {hsv(30, 0.5, 1), 1, 0.75, 0.5},
    };
    for (const auto& c : toRgb) {
        const RGBA out = CCControlUtils::rgbFromHsv(c.from);
        EXPECT_NEAR(out.r, c.r, 1e-9) << c.from.h;
        EXPECT_NEAR(out.g, c.g, 1e-9) << c.from.h;
        EXPECT_NEAR(out.b, c.b, 1e-9) << c.from.h;
        EXPECT_EQ(out.a, 1.0);
    }
    const struct {
        RGBA from;
        double h, s, v;
    } toHsv[] = {
        {rgb(0, 0, 0), -1, 0, 0}, {rgb(1, 0, 0), 0, 1, 1}, {rgb(0, 0, 1), 240, 1, 1}, {rgb(1, 0, 0.5), 330, 1, 1},
    };
    for (const auto& c : toHsv) {
        const HSV out = CCControlUtils::hsvFromRgb(c.from);
        EXPECT_NEAR(out.h, c.h, 1e-9);
        EXPECT_NEAR(out.s, c.s, 1e-9);
        EXPECT_NEAR(out.v, c.v, 1e-9);
    }
}

TEST_F(ColourPickerTest, TheHueRingTakesTouchesOnlyInsideItsBand)
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(CCControlColourPicker::kSheetPlist);
    CCNode* sheet = CCNode::create();
    scene->addChild(sheet);
    CCControlHuePicker* ring = CCControlHuePicker::create(sheet, CCPoint(-60, -50));
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->getBackground(), nullptr);
    ring->setPosition(CCPoint(160, 240));
    ring->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventValueChanged);
    scene->addChild(ring);
    // The band is measured from the picker's point (−10, 0): GL (150, 240).
    const struct {
        float distance;
        bool taken;
    } cases[] = {{59, false}, {60, true}, {79, true}, {80, false}};
    for (const auto& c : cases) {
        log->calls.clear();
        finger.began(150 + c.distance, 240);
        finger.ended(150 + c.distance, 240);
        EXPECT_EQ(log->calls.size(), c.taken ? 1u : 0u) << c.distance;
    }
    // A touch to the right of the ring's centre (−10, 0) is at 180 degrees of hue.
    finger.began(150 + 70, 240);
    EXPECT_NEAR(ring->getHue(), 180.0f, 1e-3f);
    finger.ended(150 + 70, 240);
}

TEST_F(ColourPickerTest, ThePickerFollowsSetColourAndItsParts)
{
    CCControlColourPicker* picker = CCControlColourPicker::create();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->getContentSize().equals(CCSize(200, 150)));
    picker->setPosition(CCPoint(160, 240));
    picker->addTargetWithActionForControlEvents(log, cccontrol_selector(EventLog::first), CCControlEventValueChanged);
    scene->addChild(picker);
    CCControlSaturationBrightnessPicker* square = picker->getColourPicker();
    // It starts black: the square pure red, its knob at the lower right.
    EXPECT_TRUE(sameColour(square->getBackground()->getColor(), ccc3(255, 0, 0)));
    const CCPoint start = square->getStartPos();
    EXPECT_TRUE(square->getSlider()->getPosition().equals(start + CCPoint(35 + 50, 35)));

    picker->setColor(ccc3(0, 0, 255));
    EXPECT_NEAR(picker->getHuePicker()->getHue(), 240.0f, 1e-3f);
    EXPECT_TRUE(sameColour(square->getBackground()->getColor(), ccc3(0, 0, 255)));
    EXPECT_TRUE(square->getSlider()->getPosition().equals(start + CCPoint(35, 35 + 50)));

    // Dragging the square's knob far outside keeps it on the square's circle; the values
    // stay in range.
    const CCPoint centre = picker->getPosition() + start + CCPoint(50, 50);
    finger.began(centre.x, 480 - centre.y);
    EXPECT_EQ(log->calls.size(), 1u);
    finger.moved(centre.x + 300, 480 - (centre.y + 300));
    finger.ended(centre.x + 300, 480 - (centre.y + 300));
    EXPECT_EQ(log->calls.size(), 1u);  // outside the circle: no move
    finger.began(centre.x + 49, 480 - (centre.y + 5));
    const float fromCentre = CCPointDistance(square->getSlider()->getPosition(), start + CCPoint(50, 50));
    EXPECT_LE(fromCentre, 50.0f + 1e-3f);
    EXPECT_GE(square->getSaturation(), 0.0f);
    EXPECT_LE(square->getSaturation(), 1.0f);
    EXPECT_GE(square->getBrightness(), 0.0f);
    EXPECT_LE(square->getBrightness(), 1.0f);
    EXPECT_NEAR(picker->getHSV().s, square->getSaturation(), 1e-6);
    finger.ended(centre.x + 49, 480 - (centre.y + 5));
}

TEST_F(ColourPickerTest, WithoutItsSheetThereIsNoPicker)
{
    std::filesystem::remove(res.file(CCControlColourPicker::kSheetImage));
    EXPECT_EQ(CCControlColourPicker::create(), nullptr);
}
