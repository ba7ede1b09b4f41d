#include "engine/tilemap_parallax_nodes/CCTMXTiledMap.h"

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCImage.h"
#include "engine/CCString.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/textures/CCTextureAtlas.h"
#include "engine/textures/CCTextureCache.h"
#include "engine/tilemap_parallax_nodes/CCTMXLayer.h"
#include "engine/tilemap_parallax_nodes/CCTMXLayerInfo.h"
#include "engine/tilemap_parallax_nodes/CCTMXMapInfo.h"
#include "engine/tilemap_parallax_nodes/CCTMXTilesetInfo.h"
#include "platform/ResourceRoot.h"
#include "tests/support/DataFixtures.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/PixelProjection.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using testsupport::RGBA;

namespace {

constexpr RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr RGBA kClear{0, 0, 0, 0};

class TiledMapTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // Names inside a map must stay inside the resource folders: the maps live there.
        platform::setResourceRoot(dir.path());
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->push();
        CCDirector::sharedDirector();
        ccGLInvalidateStateCache();
        testsupport::loadPixelProjection(kWidth, kHeight, -1024, 1024);
        testsupport::clearTransparent();
        // One 8 x 8 tile in quarters: red top left, green top right, blue bottom left, white
        // bottom right (image rows run from the top).
        writeTileImage("quarters.png", {kRed, kGreen, kBlue, kWhite});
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

    // An 8 x 8 PNG whose quarters (top left, top right, bottom left, bottom right) have the
    // given colours.
    void writeTileImage(const std::string& name, const std::vector<RGBA>& quarters)
    {
        std::vector<unsigned char> pixels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const RGBA c = quarters[(y < 4 ? 0 : 2) + (x < 4 ? 0 : 1)];
                pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
            }
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFormatRawData, 8, 8, 8));
        ASSERT_TRUE(image.saveToFile(dir.file(name).c_str(), false));
    }

    // A map of `w` x `h` cells of `tw` x `th` pixels with one tileset (first id 1) and one
    // layer per id list. `layerExtra` ends each layer's start tag (attributes, then ">" and
    // any properties).
    std::string writeMap(const std::string& orientation, int w, int h, int tw, int th,
                         const std::vector<std::vector<std::uint32_t>>& layers, const std::string& layerExtra = ">",
                         const std::string& image = "quarters.png")
    {
        const std::string W = std::to_string(w), H = std::to_string(h);
        std::string xml = "<map version=\"1.0\" orientation=\"" + orientation + "\" width=\"" + W + "\" height=\"" + H +
                          "\" tilewidth=\"" + std::to_string(tw) + "\" tileheight=\"" + std::to_string(th) + "\">\n" +
                          " <properties><property name=\"music\" value=\"town\"/></properties>\n" +
                          " <tileset firstgid=\"1\" name=\"q\" tilewidth=\"" + std::to_string(tw) + "\" tileheight=\"" +
                          std::to_string(th) + "\"><image source=\"" + image + "\"/></tileset>\n";
        int n = 0;
        for (const auto& gids : layers) {
            xml += " <layer name=\"l" + std::to_string(n++) + "\" width=\"" + W + "\" height=\"" + H + "\"" + layerExtra +
                   "<data encoding=\"base64\" compression=\"zlib\">" +
                   testsupport::base64Encode(testsupport::zlibBytes(testsupport::tileBytes(gids))) + "</data></layer>\n";
        }
        xml += " <objectgroup name=\"spots\"><object name=\"door\" x=\"8\" y=\"0\" width=\"8\" height=\"8\"/></objectgroup>\n";
        xml += "</map>\n";
        dir.write("map.tmx", xml);
        return "map.tmx";
    }

    static CCTMXLayer* layerOf(CCTMXTiledMap* map, int tag) { return static_cast<CCTMXLayer*>(map->getChildByTag(tag)); }

    // The four quarters of the 8 x 8 cell whose bottom-left screen pixel is (x0, y0).
    static void expectCell(int x0, int y0, RGBA tl, RGBA tr, RGBA bl, RGBA br)
    {
        EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(x0 + 2, y0 + 6), tl, 2)) << "top left";
        EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(x0 + 6, y0 + 6), tr, 2)) << "top right";
        EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(x0 + 2, y0 + 2), bl, 2)) << "bottom left";
        EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(x0 + 6, y0 + 2), br, 2)) << "bottom right";
    }

    testsupport::TempDir dir;
};

TEST_F(TiledMapTest, RendersFlippedTiles)
{
    // Top row: plain, flipped horizontally; bottom row: flipped vertically, flipped diagonally.
    CCTMXTiledMap* map = CCTMXTiledMap::create(writeMap("orthogonal", 2, 2, 8, 8,
        {{1, 1 | kCCTMXTileHorizontalFlag, 1 | kCCTMXTileVerticalFlag, 1 | kCCTMXTileDiagonalFlag}}).c_str());
    ASSERT_NE(map, nullptr);
    map->visit();

    {
        SCOPED_TRACE("plain");
        expectCell(0, 8, kRed, kGreen, kBlue, kWhite);
    }
    {
        SCOPED_TRACE("horizontal");
        expectCell(8, 8, kGreen, kRed, kWhite, kBlue);
    }
    {
        SCOPED_TRACE("vertical");
        expectCell(0, 0, kBlue, kWhite, kRed, kGreen);
    }
    {
        SCOPED_TRACE("diagonal: mirrored across the top-left to bottom-right diagonal");
        expectCell(8, 0, kRed, kBlue, kGreen, kWhite);
    }
    EXPECT_EQ(testsupport::readPixel(20, 20), kClear);
    EXPECT_EQ(testsupport::readPixel(4, 20), kClear);

    // With the horizontal bit as well the diagonal tile is turned a quarter clockwise.
    glClear(GL_COLOR_BUFFER_BIT);
    CCTMXTiledMap* turned = CCTMXTiledMap::create(
        writeMap("orthogonal", 1, 1, 8, 8, {{1 | kCCTMXTileDiagonalFlag | kCCTMXTileHorizontalFlag}}).c_str());
    ASSERT_NE(turned, nullptr);
    turned->visit();
    expectCell(0, 0, kBlue, kRed, kWhite, kGreen);
}

TEST_F(TiledMapTest, PlacesCellsByOrientation)
{
    const std::vector<std::uint32_t> full(100, 1);
    struct Case {
        const char* orientation;
        int tw, th;
        CCPoint cell, position;
    } cases[] = {
        {"orthogonal", 32, 32, CCPoint(0, 0), CCPoint(0, 288)},
        {"orthogonal", 32, 32, CCPoint(9, 9), CCPoint(288, 0)},
        {"isometric", 64, 32, CCPoint(0, 0), CCPoint(288, 288)},
        {"isometric", 64, 32, CCPoint(9, 0), CCPoint(576, 144)},
        {"hexagonal", 32, 32, CCPoint(0, 0), CCPoint(0, 288)},
        {"hexagonal", 32, 32, CCPoint(1, 0), CCPoint(24, 272)},  // odd columns half a tile lower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orientation) + " " + std::to_string(c.cell.x));
        CCTMXTiledMap* map = CCTMXTiledMap::create(writeMap(c.orientation, 10, 10, c.tw, c.th, {full}).c_str());
        ASSERT_NE(map, nullptr);
        CCTMXLayer* layer = layerOf(map, 0);
        ASSERT_NE(layer, nullptr);
        const CCPoint at = layer->positionAt(c.cell);
        EXPECT_TRUE(at.equals(c.position)) << at.x << ", " << at.y;
        EXPECT_TRUE(layer->getContentSize().equals(CCSize(10.0f * c.tw, 10.0f * c.th)));
        EXPECT_TRUE(map->getContentSize().equals(CCSize(10.0f * c.tw, 10.0f * c.th)));
        // One quad a cell, in row order, each with its bottom-left corner at its cell's place.
        ASSERT_EQ(layer->getAtlasIndexArray()->num, 100u);
        ASSERT_EQ(layer->getTextureAtlas()->getTotalQuads(), 100u);
        const unsigned int index = static_cast<unsigned int>(c.cell.x + c.cell.y * 10);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(layer->getAtlasIndexArray()->arr[index]), index);
        const ccVertex3F bl = layer->getTextureAtlas()->getQuads()[index].bl.vertices;
        EXPECT_TRUE(CCPoint(bl.x, bl.y).equals(c.position)) << bl.x << ", " << bl.y;
    }
}

TEST_F(TiledMapTest, LayerOffsetsMoveOrthogonalAndIsometricLayersOnly)
{
    struct Case {
        const char* orientation;
        CCPoint position;
    } cases[] = {
        {"orthogonal", CCPoint(8, -16)},
        {"isometric", CCPoint(-4, -12)},  // (8/2 x (1 - 2), 8/2 x (-1 - 2))
        {"hexagonal", CCPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        CCTMXTiledMap* map = CCTMXTiledMap::create(writeMap(c.orientation, 2, 2, 8, 8, {{1, 1, 1, 1}}, " x=\"1\" y=\"2\">").c_str());
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(layerOf(map, 0)->getPosition().equals(c.position))
            << layerOf(map, 0)->getPosition().x << ", " << layerOf(map, 0)->getPosition().y;
    }
}

TEST_F(TiledMapTest, VertexZAndAlphaTestFollowTheLayerProperties)
{
    const std::vector<std::uint32_t> full(100, 1);
    auto props = [](const std::string& inner) { return "><properties>" + inner + "</properties>"; };
    const std::string automatic = props("<property name=\"cc_vertexz\" value=\"automatic\"/>"
                                        "<property name=\"cc_alpha_func\" value=\"0.5\"/>");

    CCTMXTiledMap* ortho = CCTMXTiledMap::create(writeMap("orthogonal", 10, 10, 8, 8, {full}, automatic).c_str());
    ASSERT_NE(ortho, nullptr);
    CCTMXLayer* layer = layerOf(ortho, 0);
    EXPECT_TRUE(layer->isUsingAutomaticVertexZ());
    EXPECT_EQ(layer->vertexZForPos(CCPoint(3, 0)), -10);
    EXPECT_EQ(layer->vertexZForPos(CCPoint(3, 9)), -1);
    EXPECT_FLOAT_EQ(layer->getTextureAtlas()->getQuads()[0].tl.vertices.z, -10.0f);   // row 0
    EXPECT_FLOAT_EQ(layer->getTextureAtlas()->getQuads()[99].br.vertices.z, -1.0f);   // row 9
    CCGLProgram* alphaTest = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColorAlphaTest);
    ASSERT_EQ(layer->getShaderProgram(), alphaTest);
    GLfloat reference = -1;
    glGetUniformfv(alphaTest->getProgram(), glGetUniformLocation(alphaTest->getProgram(), kCCUniformAlphaTestValue), &reference);
    EXPECT_FLOAT_EQ(reference, 0.5f);

    CCTMXTiledMap* iso = CCTMXTiledMap::create(writeMap("isometric", 10, 10, 16, 8, {full}, automatic).c_str());
    ASSERT_NE(iso, nullptr);
    EXPECT_EQ(layerOf(iso, 0)->vertexZForPos(CCPoint(0, 0)), -20);
    EXPECT_EQ(layerOf(iso, 0)->vertexZForPos(CCPoint(9, 9)), -2);
    CCTMXTiledMap* hex = CCTMXTiledMap::create(writeMap("hexagonal", 10, 10, 8, 8, {full}, automatic).c_str());
    ASSERT_NE(hex, nullptr);
    EXPECT_EQ(layerOf(hex, 0)->vertexZForPos(CCPoint(4, 4)), 0);

    CCTMXTiledMap* fixed =
        CCTMXTiledMap::create(writeMap("orthogonal", 2, 2, 8, 8, {{1, 1, 1, 1}}, props("<property name=\"cc_vertexz\" value=\"-7\"/>")).c_str());
    ASSERT_NE(fixed, nullptr);
    EXPECT_FALSE(layerOf(fixed, 0)->isUsingAutomaticVertexZ());
    EXPECT_EQ(layerOf(fixed, 0)->vertexZForPos(CCPoint(1, 1)), -7);
    EXPECT_FLOAT_EQ(layerOf(fixed, 0)->getTextureAtlas()->getQuads()[3].tr.vertices.z, -7.0f);
    EXPECT_EQ(layerOf(fixed, 0)->getShaderProgram(),
              CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
}

TEST_F(TiledMapTest, AlphaTestDiscardsFaintPixels)
{
    // The right half of the tile is faint (alpha 64 of 255): below a reference of 0.5 it is
    // discarded, without the alpha test it is blended in.
    const RGBA faint{0, 64, 0, 64};
    writeTileImage("faint.png", {kRed, faint, kRed, faint});
    const std::string alphaTest = "><properties><property name=\"cc_vertexz\" value=\"automatic\"/>"
                                  "<property name=\"cc_alpha_func\" value=\"0.5\"/></properties>";
    for (bool tested : {true, false}) {
        SCOPED_TRACE(tested);
        glClear(GL_COLOR_BUFFER_BIT);
        CCTMXTiledMap* map = CCTMXTiledMap::create(
            writeMap("orthogonal", 1, 1, 8, 8, {{1}}, tested ? alphaTest : std::string(">"), "faint.png").c_str());
        ASSERT_NE(map, nullptr);
        map->visit();
        EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(2, 4), kRed, 2));
        if (tested) EXPECT_EQ(testsupport::readPixel(6, 4), kClear);
        else EXPECT_FALSE(testsupport::readPixel(6, 4) == kClear);
        CCTextureCache::sharedTextureCache()->removeAllTextures();
    }
}

TEST_F(TiledMapTest, RemovingATileSpriteEmptiesItsCellAndQuad)
{
    CCTMXTiledMap* map = CCTMXTiledMap::create(writeMap("orthogonal", 2, 1, 8, 8, {{1, 1 | kCCTMXTileHorizontalFlag}}).c_str());
    ASSERT_NE(map, nullptr);
    CCTMXLayer* layer = layerOf(map, 0);
    ASSERT_EQ(layer->getTextureAtlas()->getTotalQuads(), 2u);

    // A tile sprite of this layer names its quad by its atlas index.
    CCSprite* tile = CCSprite::createWithTexture(layer->getTexture(), CCRect(0, 0, 8, 8));
    tile->setBatchNode(layer);
    tile->setAtlasIndex(0);
    layer->removeChild(tile, true);
    EXPECT_EQ(layer->getTiles()[0], 0u);
    EXPECT_EQ(layer->getTiles()[1], 1u | kCCTMXTileHorizontalFlag);
    EXPECT_EQ(layer->getTextureAtlas()->getTotalQuads(), 1u);
    ASSERT_EQ(layer->getAtlasIndexArray()->num, 1u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(layer->getAtlasIndexArray()->arr[0]), 1u);
    EXPECT_EQ(tile->getBatchNode(), nullptr);

    layer->removeChild(tile, true);  // spent: nothing more goes
    layer->removeChild(nullptr, true);
    EXPECT_EQ(layer->getTextureAtlas()->getTotalQuads(), 1u);

    map->visit();
    EXPECT_EQ(testsupport::readPixel(2, 6), kClear);
    expectCell(8, 0, kGreen, kRed, kWhite, kBlue);

    // A layer takes no children.
    layer->addChild(CCSprite::createWithTexture(layer->getTexture()), 0, 5);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(TiledMapTest, InvisibleLayersAreSkippedAndEmptyLayersDrawNothing)
{
    dir.write("m.tmx", R"(<map orientation="orthogonal" width="2" height="1" tilewidth="8" tileheight="8">
 <tileset firstgid="5" name="q" tilewidth="8" tileheight="8"><image source="quarters.png"/></tileset>
 <layer name="hidden" width="2" height="1" visible="0"><data encoding="base64">BQAAAAUAAAA=</data></layer>
 <layer name="low" width="2" height="1"><data encoding="base64">AQAAAAIAAAA=</data></layer>
 <layer name="csv" width="2" height="1"><data encoding="csv">5,5</data></layer>
 <layer name="shown" width="2" height="1"><data encoding="base64">BQAAAAAAAAA=</data></layer>
</map>)");
    testing::internal::CaptureStdout();
    CCTMXTiledMap* map = CCTMXTiledMap::create("m.tmx");
    testing::internal::GetCapturedStdout();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getChildrenCount(), 3u);
    CCTMXLayer* low = layerOf(map, 0);
    EXPECT_EQ(low->getLayerName(), "low");
    EXPECT_EQ(low->getTileSet(), nullptr);  // ids below every tileset's first id
    EXPECT_EQ(low->getTexture(), nullptr);
    EXPECT_EQ(low->getAtlasIndexArray()->num, 0u);
    CCTMXLayer* csv = layerOf(map, 1);
    EXPECT_EQ(csv->getLayerName(), "csv");
    EXPECT_EQ(csv->getTiles()[1], 0u);  // its data is not read: an empty layer
    CCTMXLayer* shown = layerOf(map, 2);
    EXPECT_EQ(shown->getLayerName(), "shown");
    EXPECT_EQ(shown->getAtlasIndexArray()->num, 1u);
    EXPECT_EQ(shown->getMinGID(), 5u);
    EXPECT_EQ(shown->getMaxGID(), 5u);
    EXPECT_EQ(shown->getTileSet()->m_tImageSize.width, 8.0f);  // filled in from the texture
    map->visit();
    expectCell(0, 0, kRed, kGreen, kBlue, kWhite);
    EXPECT_EQ(testsupport::readPixel(12, 4), kClear);

    // A tileset image that cannot be loaded leaves its layer blank, the map standing.
    testing::internal::CaptureStdout();
    CCTMXTiledMap* blank = CCTMXTiledMap::create(writeMap("orthogonal", 1, 1, 8, 8, {{1}}, ">", "absent.png").c_str());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("could not be loaded"), std::string::npos);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(layerOf(blank, 0)->getTextureAtlas()->getTotalQuads(), 0u);
}

TEST_F(TiledMapTest, LayersBeyondWhatOneAtlasHoldsShowTheFirstTiles)
{
    // 48400 cells: a third of them is already more than 16-bit indices address.
    const std::vector<std::uint32_t> full(220 * 220, 1);
    testing::internal::CaptureStdout();
    CCTMXTiledMap* map = CCTMXTiledMap::create(writeMap("orthogonal", 220, 220, 8, 8, {full}).c_str());
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(log.find("no room for more tiles than 16384"), std::string::npos) << log;
    CCTMXLayer* layer = layerOf(map, 0);
    EXPECT_EQ(layer->getTextureAtlas()->getTotalQuads(), CCTextureAtlas::kMaxQuads);
    EXPECT_EQ(layer->getAtlasIndexArray()->num, CCTextureAtlas::kMaxQuads);
}

TEST_F(TiledMapTest, MapKeepsItsPropertiesAndObjectGroups)
{
    CCTMXTiledMap* map = CCTMXTiledMap::create(writeMap("orthogonal", 2, 2, 8, 8, {{1, 0, 0, 1}}).c_str());
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->getMapSize().equals(CCSize(2, 2)));
    EXPECT_TRUE(map->getTileSize().equals(CCSize(8, 8)));
    EXPECT_EQ(map->getMapOrientation(), CCTMXOrientationOrtho);
    auto* music = dynamic_cast<CCString*>(map->getProperties()->objectForKey("music"));
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->m_sString, "town");
    ASSERT_EQ(map->getObjectGroups()->count(), 1u);
    EXPECT_NE(map->getTileProperties(), nullptr);
}

TEST_F(TiledMapTest, TruncatedOrCorruptedFilesGiveNoMap)
{
    writeMap("orthogonal", 2, 2, 8, 8, {{1, 1, 1, 1}});
    const std::string whole = testsupport::TempDir::read(dir.file("map.tmx"));
    ASSERT_NE(CCTMXTiledMap::create("map.tmx"), nullptr);
    std::vector<std::string> broken;
    for (std::size_t cut = 1; cut < whole.size(); cut += whole.size() / 9) broken.push_back(whole.substr(0, cut));
    std::string flipped = whole;
    const std::size_t data = flipped.find("compression=\"zlib\">") + 24;
    flipped[data] = flipped[data] == 'Q' ? 'R' : 'Q';
    broken.push_back(flipped);
    std::string outside = whole;
    outside.replace(outside.find("quarters.png"), 12, "../../x.png");
    broken.push_back(outside);
    for (const std::string& text : broken) {
        SCOPED_TRACE(text.size());
        dir.write("broken.tmx", text);
        testing::internal::CaptureStdout();
        EXPECT_EQ(CCTMXTiledMap::create("broken.tmx"), nullptr);
        testing::internal::GetCapturedStdout();
    }
}

}  // namespace
