// Layouts drawn headless and read back: stencil clipping (nesting up to the stencil bits),
// scissor clipping cut by enclosing layouts, and solid, gradient and image backgrounds.

#include "tests/extensions/widgets/WidgetTestSupport.h"

#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/draw_nodes/CCDrawNode.h"
#include "engine/layers_scenes/CCLayerColor.h"
#include "engine/layers_scenes/CCLayerGradient.h"
#include "engine/platform/CCCommon.h"
#include "engine/textures/CCTextureCache.h"
#include "extensions/GUI/CCControlExtension/CCScale9Sprite.h"
#include "extensions/GUI/widgets/Layout.h"
#include "platform/ResourceRoot.h"

#include "tests/support/TempDir.h"

#include <cstdio>
#include <string>

using namespace engine;
using namespace engine::ui;
using namespace widgettest;

namespace {

class LayoutDrawTest : public WidgetTest {
protected:
    // A layout of the size at the position, filled with a colour.
    static Layout* panel(float x, float y, float w, float h, ccColor3B color = ccColor3B{255, 0, 0})
    {
        Layout* layout = Layout::create();
        layout->setSize(CCSize(w, h));
        layout->setPosition(CCPoint(x, y));
        layout->setBackGroundColorType(BackGroundColorSolid);
        layout->setBackGroundColor(color);
        return layout;
    }
    static Layout* clipper(float x, float y, float w, float h, int type)
    {
        Layout* layout = Layout::create();
        layout->setSize(CCSize(w, h));
        layout->setPosition(CCPoint(x, y));
        layout->setClippingType(type);
        layout->setClippingEnabled(true);
        return layout;
    }
};

TEST_F(LayoutDrawTest, NewLayoutIsAnEmptyAbsoluteContainerAtItsCorner)
{
    Layout* layout = Layout::create();
    EXPECT_FLOAT_EQ(layout->getSize().width, 0.0f);
    EXPECT_FLOAT_EQ(layout->getAnchorPoint().x, 0.0f);
    EXPECT_EQ(layout->getWidgetType(), WidgetTypeContainer);
    EXPECT_EQ(layout->getLayoutType(), LayoutTypeAbsolute);
    EXPECT_FALSE(layout->isClippingEnabled());
    EXPECT_EQ(layout->getDescription(), "Layout");

    // The area starts at the node origin whatever the anchor; the far edges are inside.
    layout->setSize(CCSize(20, 20));
    layout->setPosition(CCPoint(10, 10));
    scene->addChild(layout);
    EXPECT_TRUE(layout->hitTest(CCPoint(30, 30)));
    EXPECT_TRUE(layout->hitTest(CCPoint(10, 10)));
    EXPECT_FALSE(layout->hitTest(CCPoint(30.5f, 20)));
    EXPECT_FALSE(layout->hitTest(CCPoint(20, 9.5f)));
}

TEST_F(LayoutDrawTest, StencilClippingCutsChildrenToTheLayout)
{
    Layout* clip = clipper(16, 16, 20, 20, ClippingTypeStencil);
    clip->addChild(panel(-10, -10, 60, 60));
    const std::vector<uint8_t> f = render(clip);
    EXPECT_EQ(at(f, 16, 16), kRed);
    EXPECT_EQ(at(f, 35, 35), kRed);
    EXPECT_EQ(at(f, 15, 20), kBlack);
    EXPECT_EQ(at(f, 36, 20), kBlack);
    EXPECT_EQ(at(f, 20, 37), kBlack);

    // A layout of no size clips everything away.
    clip->setSize(CCSizeZero);
    const std::vector<uint8_t> none = render(clip);
    EXPECT_EQ(at(none, 16, 16), kBlack);
    EXPECT_EQ(at(none, 20, 20), kBlack);
}

TEST_F(LayoutDrawTest, StencilLayoutNotRunningEntersItsStencilWithTheLayout)
{
    Layout* clip = clipper(0, 0, 10, 10, ClippingTypeStencil);
    ASSERT_NE(clip->getClippingStencil(), nullptr);
    EXPECT_FALSE(clip->getClippingStencil()->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(clip->getClippingStencil()->isRunning());

    // Changing the kind drops the stencil; changing back makes a new one.
    clip->setClippingType(ClippingTypeScissor);
    EXPECT_EQ(clip->getClippingStencil(), nullptr);
    EXPECT_TRUE(clip->isClippingEnabled());
    clip->setClippingType(ClippingTypeStencil);
    EXPECT_NE(clip->getClippingStencil(), nullptr);
}

TEST_F(LayoutDrawTest, EightNestedStencilLayoutsClipAndTheNinthDrawsUnclipped)
{
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    ASSERT_EQ(bits, 8);
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    setLogStream(log);

    // `depth` layouts of 40 x 40 nest; the innermost is only 10 x 10 and holds a big panel.
    auto nest = [this](int depth) {
        Layout* root = clipper(0, 0, 40, 40, ClippingTypeStencil);
        Layout* parent = root;
        for (int i = 1; i < depth; ++i) {
            const bool innermost = i == depth - 1;
            Layout* next = clipper(0, 0, innermost ? 10.0f : 40.0f, innermost ? 10.0f : 40.0f, ClippingTypeStencil);
            parent->addChild(next);
            parent = next;
        }
        parent->addChild(panel(0, 0, 64, 64));
        return render(root);
    };
    const std::vector<uint8_t> eight = nest(8);
    EXPECT_EQ(at(eight, 5, 5), kRed);
    EXPECT_EQ(at(eight, 30, 30), kBlack);  // the eighth clips to 10 x 10

    const std::vector<uint8_t> nine = nest(9);
    EXPECT_EQ(at(nine, 5, 5), kRed);
    EXPECT_EQ(at(nine, 30, 30), kRed);    // the ninth draws unclipped...
    EXPECT_EQ(at(nine, 50, 50), kBlack);  // ...inside the eight that clip
    nest(9);

    setLogStream(nullptr);
    setLogStream(stdout);
    std::rewind(log);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, log))
        text += buffer;
    std::fclose(log);
    const std::string line = "Nesting more than 8 stencils is not supported.";
    const size_t first = text.find(line);
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(line, first + 1), std::string::npos) << text;
}

TEST_F(LayoutDrawTest, ScissorRectanglesAreCutToTheEnclosingLayoutOnEverySide)
{
    struct Case {
        CCRect inner;     // in the outer layout's space
        CCRect expected;  // world space
    } cases[] = {
        {CCRect(20, 20, 30, 30), CCRect(30, 30, 10, 10)},  // past the right and top
        {CCRect(-5, -5, 20, 20), CCRect(10, 10, 15, 15)},  // past the left and bottom
        {CCRect(-5, -5, 50, 50), CCRect(10, 10, 30, 30)},  // past all four sides
        {CCRect(5, 5, 10, 10), CCRect(15, 15, 10, 10)},    // inside
    };
    for (const Case& c : cases) {
        Layout* outer = clipper(10, 10, 30, 30, ClippingTypeScissor);
        Layout* inner = clipper(c.inner.origin.x, c.inner.origin.y, c.inner.size.width, c.inner.size.height,
                                ClippingTypeScissor);
        outer->addChild(inner);
        scene->addChild(outer);
        const CCRect r = inner->getClippingRect();
        EXPECT_FLOAT_EQ(r.origin.x, c.expected.origin.x);
        EXPECT_FLOAT_EQ(r.origin.y, c.expected.origin.y);
        EXPECT_FLOAT_EQ(r.size.width, c.expected.size.width);
        EXPECT_FLOAT_EQ(r.size.height, c.expected.size.height);
        scene->removeChild(outer);
    }

    // Wholly outside: an empty rectangle, never a negative one.
    for (const CCRect& place : {CCRect(50, 0, 10, 10), CCRect(0, -40, 10, 10), CCRect(-30, -30, 5, 5)}) {
        Layout* outer = clipper(10, 10, 30, 30, ClippingTypeScissor);
        Layout* inner = clipper(place.origin.x, place.origin.y, place.size.width, place.size.height,
                                ClippingTypeScissor);
        outer->addChild(inner);
        scene->addChild(outer);
        const CCRect r = inner->getClippingRect();
        EXPECT_GE(r.size.width, 0.0f);
        EXPECT_GE(r.size.height, 0.0f);
        EXPECT_TRUE(r.size.width == 0.0f || r.size.height == 0.0f) << place.origin.x << "," << place.origin.y;
        scene->removeChild(outer);
    }
}

TEST_F(LayoutDrawTest, NestedScissorLayoutsDrawCutAndTheOuterBoxComesBackForLaterSiblings)
{
    Layout* outer = clipper(10, 10, 30, 30, ClippingTypeScissor);
    Layout* inner = clipper(20, 20, 30, 30, ClippingTypeScissor);  // world (30, 30) to (40, 40)
    inner->addChild(panel(-20, -20, 64, 64, ccColor3B{0, 255, 0}));
    outer->addChild(inner);
    // Drawn after the inner layout, cut by the outer one only.
    Layout* later = panel(0, 0, 15, 15, ccColor3B{0, 0, 255});
    later->setZOrder(5);
    outer->addChild(later, 5);
    scene->addChild(outer);

    const std::vector<uint8_t> f = render(outer);
    EXPECT_EQ(at(f, 35, 35), kGreen);
    EXPECT_EQ(at(f, 45, 35), kBlack);  // past the outer layout
    EXPECT_EQ(at(f, 28, 35), kBlack);  // left of the inner layout
    EXPECT_EQ(at(f, 12, 12), kBlue);
    EXPECT_EQ(at(f, 5, 5), kBlack);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

    // Moved after a draw, both boxes follow.
    outer->setPosition(CCPoint(0, 0));
    const std::vector<uint8_t> moved = render(outer);
    EXPECT_EQ(at(moved, 25, 25), kGreen);
    EXPECT_EQ(at(moved, 35, 35), kBlack);
    EXPECT_EQ(at(moved, 2, 2), kBlue);
}

TEST_F(LayoutDrawTest, SolidAndGradientBackgroundsFillTheLayout)
{
    Layout* layout = Layout::create();
    layout->setSize(CCSize(20, 40));
    layout->setPosition(CCPoint(10, 10));
    layout->setBackGroundColorType(BackGroundColorGradient);
    layout->setBackGroundColor(ccColor3B{255, 0, 0}, ccColor3B{0, 0, 255});
    std::vector<uint8_t> f = render(layout);
    // The gradient runs from the start colour at the top down to the end colour.
    EXPECT_TRUE(testsupport::pixelNear(at(f, 20, 48), kRed, 24));
    EXPECT_TRUE(testsupport::pixelNear(at(f, 20, 11), kBlue, 24));
    EXPECT_EQ(at(f, 9, 20), kBlack);

    layout->setBackGroundColorType(BackGroundColorSolid);
    layout->setBackGroundColor(ccColor3B{0, 255, 0});
    EXPECT_EQ(layout->getBackGroundGradientRenderer(), nullptr);
    ASSERT_NE(layout->getBackGroundColorRenderer(), nullptr);
    f = render(layout);
    EXPECT_EQ(at(f, 20, 48), kGreen);
    EXPECT_EQ(at(f, 20, 11), kGreen);

    // The layer follows the layout's size; half opacity blends with the black clear.
    layout->setSize(CCSize(40, 40));
    layout->setBackGroundColorOpacity(128);
    f = render(layout);
    const RGBA half = at(f, 45, 20);
    EXPECT_TRUE(testsupport::pixelNear(RGBA{half.r, half.g, half.b, 255}, RGBA{0, 128, 0, 255}, 3)) << half;
}

TEST_F(LayoutDrawTest, ScrollViewShowsTheScrolledPartOfItsContentOnly)
{
    ScrollView* v = ScrollView::create();
    v->setSize(CCSize(20, 20));
    v->setPosition(CCPoint(10, 10));
    v->setInnerContainerSize(CCSize(20, 40));
    v->addChild(panel(0, 0, 20, 20, ccColor3B{255, 0, 0}));   // lower half of the content
    v->addChild(panel(0, 20, 20, 20, ccColor3B{0, 255, 0}));  // upper half
    scene->addChild(v);

    std::vector<uint8_t> f = render(v);
    EXPECT_EQ(at(f, 20, 20), kGreen);  // shown from the top
    EXPECT_EQ(at(f, 20, 5), kBlack);   // the red half lies below the view, cut away
    EXPECT_EQ(at(f, 20, 35), kBlack);

    v->jumpToBottom();
    f = render(v);
    EXPECT_EQ(at(f, 20, 20), kRed);
    EXPECT_EQ(at(f, 20, 35), kBlack);  // the green half now lies above, cut away

    v->jumpToPercentVertical(50);
    f = render(v);
    EXPECT_EQ(at(f, 20, 12), kRed);
    EXPECT_EQ(at(f, 20, 27), kGreen);
}

class LayoutImageTest : public LayoutDrawTest {
protected:
    void SetUp() override
    {
        LayoutDrawTest::SetUp();
        engine::platform::setResourceRoot(res.path());
        CCFileUtils::purgeFileUtils();
    }
    void TearDown() override
    {
        CCTextureCache::purgeSharedTextureCache();
        engine::platform::setResourceRoot("");
        CCFileUtils::purgeFileUtils();
        LayoutDrawTest::TearDown();
    }
    // A 12 x 12 picture: a 4-pixel blue frame round a red middle.
    void writeFramedImage(const std::string& name)
    {
        std::vector<uint8_t> bytes(12 * 12 * 4);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool frame = x < 4 || y < 4 || x >= 8 || y >= 8;
                uint8_t* p = &bytes[(size_t(y) * 12 + x) * 4];
                p[0] = frame ? 0 : 255, p[1] = 0, p[2] = frame ? 255 : 0, p[3] = 255;
            }
        auto* image = new CCImage();
        ASSERT_TRUE(image->initWithImageData(bytes.data(), int(bytes.size()), CCImage::kFormatRawData, 12, 12, 8));
        ASSERT_TRUE(image->saveToFile(res.file(name).c_str(), false));
        image->release();
    }
    testsupport::TempDir res;
};

TEST_F(LayoutImageTest, ImageBackgroundIsCentredAndNineSliceKeepsImageAndInsets)
{
    writeFramedImage("frame.png");
    Layout* layout = Layout::create();
    layout->setSize(CCSize(40, 40));
    layout->setPosition(CCPoint(10, 10));
    layout->setBackGroundImage("");  // nothing
    EXPECT_EQ(layout->getBackGroundImageRenderer(), nullptr);
    layout->setBackGroundImage("frame.png");
    ASSERT_NE(layout->getBackGroundImageRenderer(), nullptr);
    EXPECT_FLOAT_EQ(layout->getBackGroundImageTextureSize().width, 12.0f);
    std::vector<uint8_t> f = render(layout);
    EXPECT_EQ(at(f, 30, 30), kRed);   // centre of the layout, centre of the image
    EXPECT_EQ(at(f, 25, 30), kBlue);  // the frame, 12 pixels wide round (30, 30)
    EXPECT_EQ(at(f, 15, 30), kBlack);

    layout->setBackGroundImageCapInsets(CCRect(4, 4, 4, 4));
    layout->setBackGroundImageScale9Enabled(true);
    auto* nine = dynamic_cast<extension::CCScale9Sprite*>(layout->getBackGroundImageRenderer());
    ASSERT_NE(nine, nullptr);
    EXPECT_FLOAT_EQ(nine->getCapInsets().size.width, 4.0f);
    f = render(layout);
    EXPECT_EQ(at(f, 30, 30), kRed);
    EXPECT_EQ(at(f, 12, 30), kBlue);  // the frame now runs along the layout's edges
    EXPECT_EQ(at(f, 20, 30), kRed);
    EXPECT_EQ(at(f, 5, 30), kBlack);
}

} // namespace
