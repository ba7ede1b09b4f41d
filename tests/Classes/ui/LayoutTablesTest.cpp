// Layout tables: the row format, the registry's replace and offset rules, the table file of each
// screen kind, the canvas origin and the entry geometry.

#include "tests/Classes/ui/LayoutScreenTest.h"

#include "Classes/ui/LayoutControl.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"

using layoutscreen::LayoutScreenTest;

namespace {

struct RowCase {
    const char* line;
    float x, y, width, height;
    int fontSize;
    const char* name;  // null: the row has no name
    const char* image;
};

TEST(LayoutControlParse, FieldsFollowTheTableFormat)
{
    const RowCase cases[] = {
        {"10,20,30,40,24,title,title_bg.png", 10, 20, 30, 40, 24, "title", "title_bg.png"},
        {"10,,20,30,40,24,title", 10, 20, 30, 40, 24, "title", ""},           // doubled comma
        {",,10,20,30,40,24,title", 10, 20, 30, 40, 24, "title", ""},          // leading commas
        {"1,2,3,4,5,crlf,frame.png\r", 1, 2, 3, 4, 5, "crlf", "frame.png"},   // carriage return
        {"1,2,3,4,5,extra,img.png,ignored,more", 1, 2, 3, 4, 5, "extra", "img.png"},
        {"10.7,-3.6,1.5,2.25,24.9,frac", 10.7f, -3.6f, 1.5f, 2.25f, 24, "frac", ""},
        {"abc,12px,+7, 8,x,words", 0, 12, 7, 8, 0, "words", ""},             // leading number or 0
        {"inf,nan,1e3,99999999999,99999999999,big", 0, 0, 1000, 99999999999.f, 0, "big", ""},
        {" padded , name ", 0, 0, 0, 0, 0, nullptr, ""},
        {"1,2,3,4,5", 1, 2, 3, 4, 5, nullptr, ""},
        {"", 0, 0, 0, 0, 0, nullptr, ""},
    };
    for (const RowCase& c : cases) {
        LayoutControl* row = LayoutControl::create();
        row->setName("before");
        row->parse(c.line);
        EXPECT_FLOAT_EQ(row->getX(), c.x) << c.line;
        EXPECT_FLOAT_EQ(row->getY(), c.y) << c.line;
        EXPECT_FLOAT_EQ(row->getWidth(), c.width) << c.line;
        EXPECT_FLOAT_EQ(row->getHeight(), c.height) << c.line;
        EXPECT_EQ(row->getFontSize(), c.fontSize) << c.line;
        EXPECT_EQ(row->hasName(), c.name != nullptr) << c.line;
        EXPECT_EQ(row->getName(), c.name ? c.name : "before") << c.line;
        EXPECT_EQ(row->getImageName(), c.image) << c.line;
    }
}

TEST(LayoutControlParse, RowKeepsItsOwnCopiesOfTheTokens)
{
    LayoutControl* row = LayoutControl::create();
    {
        std::string line = "1,2,3,4,5,kept,kept.png";
        row->parse(line);
        line.assign(line.size(), 'z');
    }
    EXPECT_EQ(row->getName(), "kept");
    EXPECT_EQ(row->getImageName(), "kept.png");
}

TEST(LayoutTableName, SuffixFollowsTheScreenKind)
{
    const std::pair<int, const char*> cases[] = {{3, "base_640x1136.csv"}, {4, "base_640x960.csv"},
                                                 {7, "base_640x960.csv"},  {9, "base_640x1024.csv"},
                                                 {-1, "base_640x960.csv"}, {1136, "base_640x960.csv"}};
    for (const auto& c : cases)
        EXPECT_EQ(getLayoutFileNameForKind("base", c.first), c.second) << c.first;
}

TEST(LayoutCacheGeometry, PointsOfTheRectangle)
{
    LayoutCache* entry = LayoutCache::create(engine::CCPoint(10, 20), engine::CCSize(100, 50), 70000, "");
    EXPECT_EQ(entry->getFontSize(), 70000 & 0xFFFF);
    const std::pair<int, engine::CCPoint> cases[] = {
        {1, {10, 20}},  {2, {60, 20}},  {3, {110, 20}}, {4, {10, 45}}, {5, {60, 45}},
        {6, {110, 45}}, {7, {10, 70}},  {8, {60, 70}},  {9, {110, 70}}, {0, {10, 20}}, {12, {10, 20}},
    };
    for (const auto& c : cases) {
        const engine::CCPoint p = entry->getAlignedPoint(c.first);
        EXPECT_FLOAT_EQ(p.x, c.second.x) << c.first;
        EXPECT_FLOAT_EQ(p.y, c.second.y) << c.first;
    }
    // Parts are truncated toward zero.
    LayoutCache* odd = LayoutCache::create(engine::CCPoint(0, 0), engine::CCSize(15, 15), 0, "");
    EXPECT_TRUE(odd->getPointAt(engine::CCPoint(0.5f, 0.5f)).equals(engine::CCPoint(7, 7)));
}

class LayoutTablesTest : public LayoutScreenTest {};

TEST_F(LayoutTablesTest, RowsEnterTheRegistryTruncatedAndTheLastUnterminatedRowIsLost)
{
    UserState::shared()->setScreenKind(9);
    writeText("layout/home/layout_home_640x1024.csv",
              "10.7,-3.6,100.5,40.25,24,frac\n"
              "1,2,3,4,5,twice\n"
              "6,7,8,9,10,twice,second.png\r\n"
              "1,2,3,4,5\n"
              "5,5,5,5,5,tail");
    writeText("layout/home/layout_home_640x960.csv", "0,0,1,1,1,wrong_kind\n");
    scene->loadLayout("layout/home/layout_home");

    ASSERT_NE(entry("frac"), nullptr);
    EXPECT_FLOAT_EQ(entry("frac")->getX(), 10);
    EXPECT_FLOAT_EQ(entry("frac")->getY(), -3);
    EXPECT_FLOAT_EQ(entry("frac")->getWidth(), 100.5f);
    EXPECT_FLOAT_EQ(entry("frac")->getHeight(), 40.25f);
    ASSERT_NE(entry("twice"), nullptr);
    EXPECT_FLOAT_EQ(entry("twice")->getX(), 6);
    EXPECT_EQ(entry("twice")->getImageName(), "second.png");
    EXPECT_EQ(LayoutCacheList::shared()->count(), 2u);
    EXPECT_EQ(entry("tail"), nullptr);
    EXPECT_EQ(entry("wrong_kind"), nullptr);
    EXPECT_EQ(scene->getCanvasX(), 0);
}

TEST_F(LayoutTablesTest, AnchoredTableIsOffsetByTheAnchorAndTheCanvasFollowsMainCanvas)
{
    writeText("layout/parts/anchor_640x960.csv", "100,200,50,60,20,panel\n");
    writeText("layout/parts/inner.csv", "10.4,5.2,30.5,12.5,16,inner_label\n-20,30,640,900,0,main_canvas\n");
    scene->loadLayout("layout/parts/anchor");
    scene->loadLayoutAt("layout/parts/inner.csv", "panel");

    ASSERT_NE(entry("inner_label"), nullptr);
    EXPECT_FLOAT_EQ(entry("inner_label")->getX(), 110);
    EXPECT_FLOAT_EQ(entry("inner_label")->getY(), 205);
    EXPECT_FLOAT_EQ(entry("inner_label")->getWidth(), 30.5f);
    EXPECT_FLOAT_EQ(entry("inner_label")->getHeight(), 12.5f);
    EXPECT_EQ(scene->getCanvasX(), 80);
    EXPECT_EQ(scene->getCanvasY(), 230);

    // The same table again without an anchor: every entry is replaced, the canvas follows.
    scene->loadLayoutAt("layout/parts/inner.csv", "no_such_anchor");
    EXPECT_FLOAT_EQ(entry("inner_label")->getX(), 10);
    EXPECT_EQ(scene->getCanvasX(), -20);

    // Emptying the registry also forgets the parsed tables.
    LayoutCacheList::shared()->removeAll();
    EXPECT_EQ(LayoutCacheList::shared()->count(), 0u);
    scene->loadLayout("layout/parts/missing");
    EXPECT_EQ(scene->getCanvasX(), 0);
}

TEST_F(LayoutTablesTest, MissingKeyWritesOneLineAndAnEmptyKeyNone)
{
    EXPECT_EQ(entry(""), nullptr);
    EXPECT_TRUE(crashLines().empty());
    EXPECT_EQ(entry("absent"), nullptr);
    ASSERT_EQ(crashLines().size(), 1u);
    EXPECT_EQ(crashLines()[0], "LayoutCacheList::getObject() -- Key not found: absent");
}

class RowHookScene : public layoutscreen::LayoutProbeScene {
public:
    void addLayoutControl(LayoutControl* row) override
    {
        seen.push_back(row->getName() + "@" + std::to_string(static_cast<int>(row->getX())));
        row->setHeight(99);
    }
    std::vector<std::string> seen;
};

TEST_F(LayoutTablesTest, RowHookSeesEveryNamedRowBeforeTheOffset)
{
    writeText("layout/hook.csv", "1,1,1,1,1,first\n2,2,2,2,2\n3,3,3,3,3,third\n");
    writeText("layout/anchor.csv", "50,50,1,1,1,anchor\n");
    auto* hooked = new RowHookScene();
    hooked->retain();
    hooked->loadLayoutWithOffset("layout/anchor.csv", 0, 0);
    hooked->seen.clear();
    hooked->loadLayoutAt("layout/hook.csv", "anchor");
    EXPECT_EQ(hooked->seen, (std::vector<std::string>{"first@1", "third@3"}));
    EXPECT_FLOAT_EQ(entry("third")->getX(), 53);
    EXPECT_FLOAT_EQ(entry("third")->getHeight(), 99);
    hooked->release();
}

class RowKeepingScene : public layoutscreen::LayoutProbeScene {
public:
    ~RowKeepingScene() override
    {
        for (LayoutControl* row : kept)
            row->release();
    }
    void addLayoutControl(LayoutControl* row) override
    {
        if (row->getName() != "skipped") {
            row->retain();
            kept.push_back(row);
        }
    }
    std::vector<LayoutControl*> kept;
};

TEST_F(LayoutTablesTest, RowsKeptByTheHookStayTheirOwn)
{
    writeText("layout/kept.csv", "1,1,1,1,1,first,a.png\n2,2,2,2,2,skipped\n3,3,3,3,3,third\n4,4,4,4,4,fourth\n");
    auto* keeping = new RowKeepingScene();
    keeping->retain();
    keeping->loadLayoutWithOffset("layout/kept.csv", 10, 0);
    ASSERT_EQ(keeping->kept.size(), 3u);
    const char* names[] = {"first", "third", "fourth"};
    const float xs[] = {11, 13, 14};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(keeping->kept[i]->getName(), names[i]);
        EXPECT_FLOAT_EQ(keeping->kept[i]->getX(), xs[i]) << names[i];
    }
    EXPECT_EQ(keeping->kept[0]->imageName(), "a.png");
    EXPECT_EQ(keeping->kept[1]->imageName(), "") << "a row after a skipped one starts clean";
    EXPECT_FLOAT_EQ(entry("skipped")->getX(), 12);
    keeping->release();
}

TEST_F(LayoutTablesTest, NamesLeavingTheResourceTreeAreRefused)
{
    writeText("layout/ok.csv", "1,1,1,1,1,ok\n");
    scene->loadLayoutWithOffset("../layout/ok.csv", 0, 0);
    scene->loadLayoutWithOffset("/layout/ok.csv", 0, 0);
    EXPECT_EQ(LayoutCacheList::shared()->count(), 0u);
    EXPECT_FALSE(bindResourceCpk("../common"));
    EXPECT_FALSE(bindResourceCpk("a/b"));
    EXPECT_FALSE(bindResourceCpk(""));
    EXPECT_EQ(loadCsvTableByName("../../etc/passwd")->count(), 0u);
}

} // namespace
