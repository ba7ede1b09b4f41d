#include "engine/tilemap_parallax_nodes/CCTMXMapInfo.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"
#include "platform/ResourceRoot.h"
#include "engine/tilemap_parallax_nodes/CCTMXLayerInfo.h"
#include "engine/tilemap_parallax_nodes/CCTMXObjectGroup.h"
#include "engine/tilemap_parallax_nodes/CCTMXTilesetInfo.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using testsupport::base64Encode;
using testsupport::Bytes;
using testsupport::tileBytes;

namespace {

std::string str(CCObject* o)
{
    auto* s = dynamic_cast<CCString*>(o);
    return s != nullptr ? s->m_sString : std::string("<none>");
}

template <typename T>
T* at(CCArray* array, unsigned int i)
{
    return static_cast<T*>(array->objectAtIndex(i));
}

class TMXMapInfoTest : public ::testing::Test {
protected:
    // Names inside a map must stay inside the resource folders: the maps live in the
    // resource root here.
    void SetUp() override
    {
        platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
    }
    void TearDown() override
    {
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::purgePoolManager();
        CCFileUtils::purgeFileUtils();
        platform::setResourceRoot("");
    }

    CCTMXMapInfo* read(const std::string& name, const std::string& xml)
    {
        return CCTMXMapInfo::formatWithTMXFile(dir.write(name, xml).c_str());
    }

    testsupport::TempDir dir;
};

// A 2 x 2 layer's data element in the given compression ("" for none).
std::string dataElement(const std::vector<std::uint32_t>& gids, const std::string& compression)
{
    Bytes raw = tileBytes(gids);
    if (compression == "zlib") raw = testsupport::zlibBytes(raw);
    if (compression == "gzip") raw = testsupport::gzipBytes(raw);
    const std::string attr = compression.empty() ? "" : " compression=\"" + compression + "\"";
    return "<data encoding=\"base64\"" + attr + ">\n   " + base64Encode(raw) + "\n  </data>";
}

const char* const kFullMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.2" orientation="orthogonal" width="10" height="10" tilewidth="32" tileheight="32">
 <properties><property name="music" value="field.ogg"/></properties>
 <tileset firstgid="1" name="ground" tilewidth="32" tileheight="32" spacing="2" margin="1">
  <image source="ground.png" width="100" height="100"/>
  <tile id="3">
   <properties><property name="solid" value="1"/></properties>
  </tile>
  <properties><property name="late" value="yes"/></properties>
 </tileset>
 <layer name="floor" width="2" height="2" opacity="0.5" x="1" y="2">
  <properties><property name="cc_vertexz" value="automatic"/></properties>
  DATA
 </layer>
 <layer name="hidden" width="2" height="2" visible="0">
  DATA
 </layer>
 <objectgroup name="spawns" x="1" y="0">
  <properties><property name="team" value="red"/></properties>
  <object name="door" type="exit" x="10" y="0" width="32" height="32">
   <properties><property name="to" value="town"/></properties>
  </object>
  <object name="area" x="0" y="64">
   <polygon points="0,0 16,-8 5"/>
  </object>
 </objectgroup>
</map>
)";

std::string fullMap(const std::string& compression)
{
    std::string xml = kFullMap;
    const std::string data = dataElement({1, 2, 0x80000004u, 0}, compression);
    for (std::size_t at; (at = xml.find("DATA")) != std::string::npos;) xml.replace(at, 4, data);
    return xml;
}

TEST_F(TMXMapInfoTest, ReadsMapTilesetsLayersObjectsAndProperties)
{
    CCTMXMapInfo* info = read("world.tmx", fullMap(""));
    ASSERT_NE(info, nullptr);

    EXPECT_EQ(info->getOrientation(), CCTMXOrientationOrtho);  // version 1.2 is read all the same
    EXPECT_TRUE(info->getMapSize().equals(CCSize(10, 10)));
    EXPECT_TRUE(info->getTileSize().equals(CCSize(32, 32)));
    EXPECT_EQ(str(info->getProperties()->objectForKey("music")), "field.ogg");

    ASSERT_EQ(info->getTilesets()->count(), 1u);
    auto* tileset = at<CCTMXTilesetInfo>(info->getTilesets(), 0);
    EXPECT_EQ(tileset->m_sName, "ground");
    EXPECT_EQ(tileset->m_uFirstGid, 1u);
    EXPECT_EQ(tileset->m_uSpacing, 2u);
    EXPECT_EQ(tileset->m_uMargin, 1u);
    EXPECT_EQ(tileset->m_sSourceImage, dir.file("ground.png"));  // beside the map file

    // Tile 3 of a tileset starting at 1 is global id 4; the tileset's own property, read while
    // the tile was the latest owner, lands there too.
    auto* tile = dynamic_cast<CCDictionary*>(info->getTileProperties()->objectForIntKey(4));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(str(tile->objectForKey("solid")), "1");
    EXPECT_EQ(str(tile->objectForKey("late")), "yes");

    ASSERT_EQ(info->getLayers()->count(), 2u);
    auto* floor = at<CCTMXLayerInfo>(info->getLayers(), 0);
    EXPECT_EQ(floor->m_sName, "floor");
    EXPECT_TRUE(floor->m_tLayerSize.equals(CCSize(2, 2)));
    EXPECT_EQ(floor->m_cOpacity, 127);
    EXPECT_TRUE(floor->m_bVisible);
    EXPECT_TRUE(floor->m_tOffset.equals(CCPoint(1, 2)));
    EXPECT_EQ(str(floor->getProperties()->objectForKey("cc_vertexz")), "automatic");
    ASSERT_NE(floor->m_pTiles, nullptr);
    EXPECT_EQ(std::vector<std::uint32_t>(floor->m_pTiles, floor->m_pTiles + 4),
              (std::vector<std::uint32_t>{1, 2, 0x80000004u, 0}));
    EXPECT_FALSE(at<CCTMXLayerInfo>(info->getLayers(), 1)->m_bVisible);

    ASSERT_EQ(info->getObjectGroups()->count(), 1u);
    auto* group = at<CCTMXObjectGroup>(info->getObjectGroups(), 0);
    EXPECT_STREQ(group->getGroupName(), "spawns");
    EXPECT_TRUE(group->getPositionOffset().equals(CCPoint(32, 0)));
    EXPECT_EQ(str(group->getProperties()->objectForKey("team")), "red");
    ASSERT_EQ(group->getObjects()->count(), 2u);
    auto* door = at<CCDictionary>(group->getObjects(), 0);
    EXPECT_EQ(str(door->objectForKey("name")), "door");
    EXPECT_EQ(str(door->objectForKey("type")), "exit");
    EXPECT_EQ(str(door->objectForKey("gid")), "");
    EXPECT_EQ(str(door->objectForKey("x")), "42");   // 10 + the group's 32
    EXPECT_EQ(str(door->objectForKey("y")), "288");  // 320 - 0 - 32: measured up from the bottom
    EXPECT_EQ(str(door->objectForKey("to")), "town");

    auto* area = at<CCDictionary>(group->getObjects(), 1);
    EXPECT_EQ(str(area->objectForKey("y")), "256");
    auto* points = dynamic_cast<CCArray*>(area->objectForKey("points"));
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->count(), 3u);
    EXPECT_EQ(str(at<CCDictionary>(points, 1)->objectForKey("x")), "48");  // offset added, y not flipped
    EXPECT_EQ(str(at<CCDictionary>(points, 1)->objectForKey("y")), "-8");
    EXPECT_EQ(str(at<CCDictionary>(points, 2)->objectForKey("x")), "37");
    EXPECT_EQ(at<CCDictionary>(points, 2)->objectForKey("y"), nullptr);  // no second part
}

TEST_F(TMXMapInfoTest, PlainZlibAndGzipLayerDataDecodeAlike)
{
    for (const char* compression : {"", "zlib", "gzip"}) {
        CCTMXMapInfo* info = read("world.tmx", fullMap(compression));
        ASSERT_NE(info, nullptr) << compression;
        for (unsigned int i = 0; i < 2; ++i) {
            auto* layer = at<CCTMXLayerInfo>(info->getLayers(), i);
            ASSERT_NE(layer->m_pTiles, nullptr) << compression;
            EXPECT_EQ(layer->m_pTiles[2], 0x80000004u) << compression;
        }
        EXPECT_EQ(info->getCurrentString(), "");
    }
}

TEST_F(TMXMapInfoTest, OrientationNames)
{
    struct Case {
        const char* name;
        int orientation;
    } cases[] = {{"orthogonal", 0}, {"hexagonal", 1}, {"isometric", 2}, {"staggered", 0}};
    for (const Case& c : cases) {
        CCTMXMapInfo* info = read("o.tmx", std::string("<map orientation=\"") + c.name +
                                               "\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>");
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->getOrientation(), c.orientation) << c.name;
    }
}

TEST_F(TMXMapInfoTest, ExternalTilesetTakesTheMapsFirstGidAndImagesResolveBesideTheMap)
{
    std::filesystem::create_directories(dir.file("sets"));
    dir.write("sets/stone.tsx", R"(<?xml version="1.0"?>
<tileset name="stone" firstgid="99" tilewidth="16" tileheight="16">
 <image source="stone.png" width="64" height="64"/>
 <tile id="2"><properties><property name="hard" value="1"/></properties></tile>
</tileset>)");
    CCTMXMapInfo* info = read("m.tmx", R"(<map orientation="orthogonal" width="2" height="2" tilewidth="16" tileheight="16">
 <tileset firstgid="7" source="sets/stone.tsx"/>
 <tileset firstgid="30" name="inline" tilewidth="16" tileheight="16"/>
</map>)");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getTilesets()->count(), 2u);
    auto* stone = at<CCTMXTilesetInfo>(info->getTilesets(), 0);
    EXPECT_EQ(stone->m_sName, "stone");
    EXPECT_EQ(stone->m_uFirstGid, 7u);
    EXPECT_EQ(stone->m_sSourceImage, dir.file("stone.png"));
    EXPECT_NE(info->getTileProperties()->objectForIntKey(9), nullptr);
    EXPECT_EQ(at<CCTMXTilesetInfo>(info->getTilesets(), 1)->m_uFirstGid, 30u);
}

TEST_F(TMXMapInfoTest, EachLayerStartsItsDataAfresh)
{
    // The first layer's data is gzip; the second's is CSV, which is not read. The second must
    // not take the first one's flags or text.
    const std::string xml = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
 <layer name="a" width="2" height="2">)" + dataElement({1, 1, 1, 1}, "gzip") + R"(</layer>
 <layer name="b" width="2" height="2"><data encoding="csv">1,1,1,1</data></layer>
 <layer name="c" width="2" height="2">)" + dataElement({3, 3, 3, 3}, "") + R"(</layer>
</map>)";
    CCTMXMapInfo* info = read("m.tmx", xml);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(at<CCTMXLayerInfo>(info->getLayers(), 0)->m_pTiles, nullptr);
    EXPECT_EQ(at<CCTMXLayerInfo>(info->getLayers(), 1)->m_pTiles, nullptr);
    auto* c = at<CCTMXLayerInfo>(info->getLayers(), 2);
    ASSERT_NE(c->m_pTiles, nullptr);
    EXPECT_EQ(c->m_pTiles[3], 3u);
}

TEST_F(TMXMapInfoTest, UnknownElementsAreSkippedWithTheirContents)
{
    CCTMXMapInfo* info = read("m.tmx", R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">
 <tileset firstgid="1" name="t" tilewidth="8" tileheight="8">
  <image source="t.png"/>
  <terraintypes><terrain name="grass"><properties><property name="x" value="1"/></properties></terrain></terraintypes>
 </tileset>
 <imagelayer name="sky"><image source="sky.png"/></imagelayer>
</map>)");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(at<CCTMXTilesetInfo>(info->getTilesets(), 0)->m_sSourceImage, dir.file("t.png"));
    EXPECT_EQ(info->getProperties()->count(), 0u);

    // Text inside a skipped element goes with it: it never joins the layer's data.
    const std::string data = base64Encode(tileBytes({1, 2, 3, 4}));
    info = read("text.tmx", R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">
 <layer name="l" width="2" height="2"><data encoding="base64"><note>QUJDRA==</note>)" + data + R"(</data></layer>
</map>)");
    ASSERT_NE(info, nullptr);
    CCTMXLayerInfo* layer = at<CCTMXLayerInfo>(info->getLayers(), 0);
    ASSERT_NE(layer->m_pTiles, nullptr);
    EXPECT_EQ(layer->m_pTiles[0], 1u);
    EXPECT_EQ(layer->m_pTiles[3], 4u);
}

TEST_F(TMXMapInfoTest, TilesWithTheirOwnImagesAndCollisionShapesLoad)
{
    CCTMXMapInfo* info = read("collection.tmx", R"(<map orientation="orthogonal" width="4" height="4" tilewidth="16" tileheight="16">
 <tileset firstgid="5" name="props" tilewidth="16" tileheight="16" tilecount="2" columns="0">
  <grid orientation="orthogonal" width="1" height="1"/>
  <tile id="0">
   <image width="16" height="16" source="props/barrel.png"/>
   <objectgroup draworder="index">
    <object id="1" x="2" y="2" width="12" height="12"><properties><property name="inner" value="1"/></properties></object>
    <object id="2" x="0" y="0"><polygon points="0,0 16,0 8,8"/></object>
   </objectgroup>
  </tile>
  <tile id="1">
   <properties><property name="kind" value="crate"/></properties>
   <image width="16" height="16" source="props/crate.png"/>
   <objectgroup><object id="3" x="1" y="1" width="14" height="14"/></objectgroup>
   <animation><frame tileid="0" duration="100"/></animation>
  </tile>
 </tileset>
 <objectgroup name="spawns"><object name="start" x="0" y="0"/></objectgroup>
</map>)");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getTilesets()->count(), 1u);
    // Each tile's image is read as the tileset's image; the last one stays.
    EXPECT_EQ(at<CCTMXTilesetInfo>(info->getTilesets(), 0)->m_sSourceImage, dir.file("props/crate.png"));
    // The tiles' shapes are not the map's object groups and carry no properties anywhere.
    ASSERT_EQ(info->getObjectGroups()->count(), 1u);
    EXPECT_EQ(at<CCTMXObjectGroup>(info->getObjectGroups(), 0)->getGroupName(), std::string("spawns"));
    EXPECT_EQ(at<CCTMXObjectGroup>(info->getObjectGroups(), 0)->getObjects()->count(), 1u);
    auto* first = static_cast<CCDictionary*>(info->getTileProperties()->objectForIntKey(5));
    auto* second = static_cast<CCDictionary*>(info->getTileProperties()->objectForIntKey(6));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->count(), 0u);
    EXPECT_EQ(str(second->objectForKey("kind")), "crate");
}

TEST_F(TMXMapInfoTest, MalformedFilesAreRefused)
{
    const std::string head = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8">)";
    const std::string good = dataElement({1, 2, 3, 4}, "zlib");
    std::string corrupt = base64Encode(testsupport::zlibBytes(tileBytes({1, 2, 3, 4})));
    corrupt[8] = corrupt[8] == 'A' ? 'B' : 'A';
    const std::string truncatedGzip = base64Encode([] {
        Bytes b = testsupport::gzipBytes(tileBytes({1, 2, 3, 4}));
        b.resize(b.size() / 2);
        return b;
    }());
    std::filesystem::create_directories(dir.file("sets"));
    dir.write("sets/loop.tsx", R"(<tileset source="loop.tsx" firstgid="1"/>)");
    dir.write("sets/notset.tsx", R"(<map/>)");

    struct Case {
        const char* what;
        std::string xml;
        const char* reason;  // a piece of the logged reason
    } cases[] = {
        {"truncated XML", head + "<layer name=\"l\" width=\"2\" height=\"2\">" + good.substr(0, 30), "cannot read"},
        {"no map", "<tileset firstgid=\"1\"/>", "inside no element"},
        {"empty document", "<other/>", "no map element"},
        {"bad Base64", head + "<layer name=\"l\" width=\"2\" height=\"2\"><data encoding=\"base64\">QUFBQ=</data></layer></map>",
         "not valid Base64"},
        {"corrupt zlib", head + "<layer name=\"l\" width=\"2\" height=\"2\"><data encoding=\"base64\" compression=\"zlib\">" +
                             corrupt + "</data></layer></map>", "does not inflate"},
        {"truncated gzip", head + "<layer name=\"l\" width=\"2\" height=\"2\"><data encoding=\"base64\" compression=\"gzip\">" +
                               truncatedGzip + "</data></layer></map>", "does not inflate"},
        {"short data", head + "<layer name=\"l\" width=\"3\" height=\"2\">" + good + "</layer></map>", "16 bytes, 24 expected"},
        {"long data", head + "<layer name=\"l\" width=\"1\" height=\"2\">" + good + "</layer></map>", "16 bytes, 8 expected"},
        {"unknown compression", head + "<layer name=\"l\" width=\"2\" height=\"2\"><data encoding=\"base64\" compression=\"lzma\">" +
                                    base64Encode(testsupport::zlibBytes(tileBytes({1, 2, 3, 4}))) + "</data></layer></map>",
         "expected"},
        {"negative layer size", head + "<layer name=\"l\" width=\"-2\" height=\"2\"/></map>", "unusable size"},
        {"fractional layer size", head + "<layer name=\"l\" width=\"1.5\" height=\"2\"/></map>", "unusable size"},
        {"data outside a layer", head + good + "</map>", "<data> inside <map>"},
        {"tile outside a tileset", head + "<tile id=\"1\"/></map>", "<tile> inside <map>"},
        {"image outside a tileset", head + "<image source=\"x.png\"/></map>", "<image> inside <map>"},
        {"object outside a group", head + "<object x=\"1\"/></map>", "<object> inside <map>"},
        {"polygon outside an object", head + "<objectgroup><polygon points=\"1,1\"/></objectgroup></map>", "<polygon>"},
        {"property outside properties", head + "<property name=\"a\" value=\"b\"/></map>", "<property>"},
        {"layer in a layer", head + "<layer name=\"a\" width=\"0\" height=\"0\"><layer/></layer></map>", "<layer> inside <layer>"},
        {"map in a map", head + "<map/></map>", "<map> inside <map>"},
        {"infinite map", R"(<map orientation="orthogonal" width="2" height="2" tilewidth="8" tileheight="8" infinite="1">)"
                         "<layer name=\"l\" width=\"2\" height=\"2\"><data encoding=\"base64\">"
                         "<chunk x=\"0\" y=\"0\" width=\"2\" height=\"2\">" +
                             base64Encode(tileBytes({1, 2, 3, 4})) + "</chunk></data></layer></map>",
         "chunks (an infinite map)"},
        {"recursive external tileset", head + "<tileset firstgid=\"1\" source=\"sets/loop.tsx\"/></map>", "names another"},
        {"missing external tileset", head + "<tileset firstgid=\"1\" source=\"sets/none.tsx\"/></map>", "cannot read"},
        {"image outside the resources", head + "<tileset firstgid=\"1\"><image source=\"../../etc/x.png\"/></tileset></map>",
         "not a file beside the map"},
        {"absolute tileset file", head + "<tileset firstgid=\"1\" source=\"/etc/hosts\"/></map>", "not a file beside the map"},
        {"external file without tileset", head + "<tileset firstgid=\"1\" source=\"sets/notset.tsx\"/></map>", "<map>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStdout();
        EXPECT_EQ(read("bad.tmx", c.xml), nullptr);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("refused"), std::string::npos) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
    }
    EXPECT_EQ(CCTMXMapInfo::formatWithTMXFile(dir.file("absent.tmx").c_str()), nullptr);
    EXPECT_EQ(CCTMXMapInfo::formatWithTMXFile(""), nullptr);
}

TEST(TMXTilesetInfo, RectForGID)
{
    CCTMXTilesetInfo set;
    set.m_uFirstGid = 1;
    set.m_tTileSize = CCSize(32, 32);
    set.m_uMargin = 2;
    set.m_uSpacing = 2;
    set.m_tImageSize = CCSize(100, 100);  // (100 - 4 + 2) / 34: two columns
    struct Case {
        std::uint32_t gid;
        CCRect rect;
    } cases[] = {
        {1, CCRect(2, 2, 32, 32)},
        {2, CCRect(36, 2, 32, 32)},
        {3, CCRect(2, 36, 32, 32)},
        {0xE0000004u, CCRect(36, 36, 32, 32)},  // flip bits ignored
    };
    for (const Case& c : cases) EXPECT_TRUE(set.rectForGID(c.gid).equals(c.rect)) << c.gid;

    set.m_tImageSize = CCSize(20, 20);  // narrower than one tile: no column, no tile
    EXPECT_TRUE(set.rectForGID(1).equals(CCRect()));
    set.m_tImageSize = CCSize(100, 100);
    set.m_tTileSize = CCSize(0, 0);
    set.m_uSpacing = 0;
    EXPECT_TRUE(set.rectForGID(1).equals(CCRect()));
}

}  // namespace

TEST_F(TMXMapInfoTest, SizesAndCoordinatesOutOfRangeAreRefusedBeforeAnyConversion)
{
    auto map = [](const std::string& size, const std::string& body) {
        return "<map orientation=\"orthogonal\" " + size + ">" + body + "</map>";
    };
    const std::string small = R"(width="2" height="2" tilewidth="8" tileheight="8")";
    const std::string object = R"(<object name="o" x="1" y="2" width="3" height="4"/>)";
    struct Case {
        const char* what;
        std::string xml;
        const char* reason;
    } cases[] = {
        {"a map 1e30 tiles high, its object flipped",
         map(R"(width="2" height="1e30" tilewidth="8" tileheight="8")",
             "<objectgroup name=\"g\" y=\"-1e30\">" + object + "</objectgroup>"),
         "size or tile size"},
        {"an infinite tile width", map(R"(width="2" height="2" tilewidth="inf" tileheight="8")", ""), "size or tile size"},
        {"a map height that is not a number", map(R"(width="2" height="nan" tilewidth="8" tileheight="8")", ""),
         "size or tile size"},
        {"an object group far away", map(small, "<objectgroup name=\"g\" x=\"1\" y=\"-1e30\">" + object + "</objectgroup>"),
         "object group \"g\" has an offset"},
        {"a layer of 1e30 x 0", map(small, R"(<layer name="l" width="1e30" height="0"/>)"), "unusable size"},
        {"a layer of 0 x infinity", map(small, R"(<layer name="l" width="0" height="inf"/>)"), "unusable size"},
        {"a layer 2^24 + 2 wide", map(small, R"(<layer name="l" width="16777218" height="0"/>)"), "unusable size"},
        {"a layer offset far away", map(small, R"(<layer name="l" width="0" height="0" x="3e38"/>)"), "has an offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStdout();
        EXPECT_EQ(read("far.tmx", c.xml), nullptr);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("refused"), std::string::npos) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
    }

    // At the bounds everything is still exact: y = 2^48 - (INT_MIN - 2^48) - INT_MAX = 2^49 + 1.
    CCTMXMapInfo* info =
        read("edge.tmx", map(R"(width="2" height="16777216" tilewidth="8" tileheight="16777216")",
                             R"(<objectgroup name="g" y="-16777216">)"
                             R"(<object name="o" x="2147483647" y="-2147483648" height="2147483647"/></objectgroup>)"));
    ASSERT_NE(info, nullptr);
    auto* group = at<CCTMXObjectGroup>(info->getObjectGroups(), 0);
    auto* o = at<CCDictionary>(group->getObjects(), 0);
    EXPECT_EQ(str(o->objectForKey("y")), "562949953421313");
    EXPECT_EQ(str(o->objectForKey("x")), "2147483647");
}
