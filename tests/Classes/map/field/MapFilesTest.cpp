// The map files of a map resource through bound archives: common images, the map pack with its
// images and texts, and event packs, with their textures loaded under a headless GL context.

#include "tests/Classes/data/files/FileFixture.h"
#include "tests/Classes/map/field/MapPackFixture.h"

#include "Classes/data/text/TextManager.h"
#include "Classes/map/field/AppendEventData.h"
#include "Classes/map/field/MapChipData.h"
#include "Classes/map/field/MapData.h"
#include "Classes/map/field/MapEventData.h"
#include "engine/textures/CCTexture2D.h"
#include "platform/cri_fs/CriFsArchiveFormat.h"


using namespace mapfixture;

namespace {

// An event pack for map 7 of the fixture's source: its cell attributes are 4 x 2 (two bytes
// more than the 3 x 2 map), one event, and an image that names the pack's chip sheet again.
std::string eventSource(const std::string& start = R"({"direction": 2})")
{
    return R"({"start": )" + start + R"(,
  "images": [{"id": 20, "file": "image/map/mapchip_a.png"}],
  "maps": [{"id": 3, "width": 1, "height": 1, "areas": ["9"]},
           {"id": 7, "width": 4, "height": 2, "areas": ["5 6 7 8", "9 4 3 2"],
            "events": [{"id": 60, "type": 0, "x": 116, "y": 58, "width": 58, "height": 58, "scale": 100,
                        "pages": [{"graphic": 1, "image": 20, "ownHit": 1, "trigger": 1, "script": "01"}]}]}]})";
}

std::string eventPack(int version, const std::string& json = eventSource())
{
    std::string bytes, error;
    EXPECT_TRUE(server::writeEventPackBytes(parse(json), version, bytes, error)) << error;
    return bytes;
}

class MapFilesTest : public TextureFileFixture {
protected:
    void SetUp() override
    {
        TextureFileFixture::SetUp();
        engine::CCPoolManager::sharedPoolManager()->push();
        LogSink::setListener([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override
    {
        LogSink::setListener(nullptr);
        MapManager::purgeShared();
        EncountFieldIndexList::shared()->clear();
        TextManager::shared()->clearMapTexts();
        TextManager::shared()->clearMapTellerTexts();
        engine::CCPoolManager::sharedPoolManager()->pop();
        TextureFileFixture::TearDown();
    }

    // The map archive of the fixture's source at `version`, with the common files beside it:
    // "common_image.txt" lists the pack's chip sheet again under id 2.
    void bindMapArchive(int version, const std::string& extraName = "", const std::string& extraBytes = "")
    {
        std::string archive, error;
        ASSERT_TRUE(server::writeMapArchiveBytes(parse(source()), version, archive, error)) << error;
        crifs::ArchiveWriter common;
        common.addFile("common_image.txt", "1,image/map/mapchip_common.png\n2,image/map/mapchip_a.png\r\n");
        common.addFile("image/map/mapchip_common.png", server::chipSheetPng(2, 10, 20, 30));
        common.addFile("emotion_icon.png", server::chipSheetPng(3, 90, 90, 90));
        common.addFile("common_teller_zv.txt", "77^Heron^Heron\n");
        if (!extraName.empty()) common.addFile(extraName, extraBytes);
        // Bound last, so that its "common_image.txt" wins over the one the map writer packs.
        FileManager::shared()->bindArchive(downloaded("map/field.cpk", archive));
        FileManager::shared()->bindArchive(downloaded("map/common.cpk", common.bytes()));
        ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    }

    int countLines(const std::string& part) const
    {
        int n = 0;
        for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
        return n;
    }

    std::vector<std::string> logLines;
};

TEST_F(MapFilesTest, CommonImagesThenThePackLoadFromTheBoundArchives)
{
    bindMapArchive(1040);
    MapManager* manager = MapManager::shared();
    manager->loadCommonImages();
    ASSERT_TRUE(manager->loadMapFiles());

    // Common ids first, then the pack's; every image found and drawn from its archive.
    EXPECT_EQ(manager->getImageIds(), (std::vector<int>{1, 2, 10, 11}));
    const auto& textures = manager->getTextures();
    ASSERT_EQ(textures.size(), 4u);
    for (engine::CCTexture2D* texture : textures) ASSERT_NE(texture, nullptr);
    EXPECT_EQ(textures[0]->getPixelsWide(), 116u);
    EXPECT_EQ(textures[3]->getPixelsWide(), 116u);  // obj_b: two chips
    // The chip sheet listed in two lists: twice among the textures, once among the chip sheets.
    EXPECT_EQ(textures[1], textures[2]);
    EXPECT_EQ(manager->getAliasedTextures(),
              (std::vector<engine::CCTexture2D*>{textures[0], textures[1]}));

    ASSERT_NE(manager->getEmotionIconTexture(), nullptr);
    EXPECT_EQ(manager->getEmotionIconTexture()->getPixelsWide(), 174u);

    EXPECT_EQ(manager->getStartMapId(), 7);
    EXPECT_EQ(manager->getStartX(), 1);
    EXPECT_EQ(manager->getStartDirection(), 5);
    ASSERT_EQ(EncountFieldIndexList::shared()->count(), 2u);
    EXPECT_EQ(EncountFieldIndexList::shared()->at(1)->getEncountFieldId(), 502);
    EXPECT_EQ(TextManager::shared()->getMapText("9001"), "Pebble Road");
    EXPECT_EQ(TextManager::shared()->getMapTellerText("5"), "Wren");
    EXPECT_EQ(TextManager::shared()->getMapTellerText("77"), "Heron");

    ASSERT_TRUE(manager->loadMap(7)) << manager->getLastError();
    // Cell (1, 1) of layer 0 names image 11: its index counts the common images before it.
    EXPECT_EQ(manager->getMapData()->getChip(1, 1)->getLayerImage(0)->getImageIndex(), 3);

    // Starting again empties the lists before the common images enter them.
    manager->loadCommonImages();
    EXPECT_EQ(manager->getImageIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(TextManager::shared()->getMapText("9001"), "MAP_TEXT_9001");
}

TEST_F(MapFilesTest, MissingOrRefusedPackIsReportedAndReleased)
{
    MapManager* manager = MapManager::shared();
    manager->setMapFileData(byteArray(pack(1040)));
    EXPECT_FALSE(manager->loadMapFiles());  // nothing bound
    EXPECT_EQ(manager->getMapFileData(), nullptr);

    std::string bad = pack(1040);
    bad.resize(40);
    crifs::ArchiveWriter w;
    w.addFile("map.bin", bad);
    FileManager::shared()->bindArchive(downloaded("map/bad.cpk", w.bytes()));
    EXPECT_FALSE(manager->loadMapFiles());
    EXPECT_EQ(manager->getMapFileData(), nullptr);
    EXPECT_EQ(countLines("map.bin: image entry"), 1);
}

TEST_F(MapFilesTest, EventPackAddsImagesAfterThePacksAndItsEventsToTheMap)
{
    bindMapArchive(1040, "story_event.bin", eventPack(1040));
    MapManager* manager = MapManager::shared();
    manager->loadCommonImages();
    ASSERT_TRUE(manager->loadMapFiles());
    ASSERT_TRUE(manager->loadEventPack("event/story.cpk"));

    EXPECT_EQ(manager->getImageIds(), (std::vector<int>{1, 2, 10, 11, 20}));
    EXPECT_EQ(manager->getTextures()[4], manager->getTextures()[2]);
    EXPECT_EQ(manager->getAliasedTextures().size(), 2u);
    // Start x -1: the start cell stays the map pack's; the direction is applied from 1022.
    EXPECT_EQ(manager->getStartMapId(), 7);
    EXPECT_EQ(manager->getStartX(), 1);
    EXPECT_EQ(manager->getStartDirection(), 2);
    ASSERT_EQ(manager->getAppendedEvents().size(), 1u);
    EXPECT_EQ(manager->getAppendedEvents()[0]->getName(), "event/story.cpk");

    ASSERT_TRUE(manager->loadMap(7));
    manager->readAllAppendedEvents(7);
    MapData* map = manager->getMapData();
    ASSERT_EQ(map->getEvents()->count(), 3u);
    MapEventData* added = map->findEventByName("story60");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getX(), 116);
    // The attribute bytes fill the cells in order; the two beyond the 3 x 2 map are dropped.
    std::vector<int> areas;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) areas.push_back(map->getChip(x, y)->getEncounterArea());
    EXPECT_EQ(areas, (std::vector<int>{5, 6, 7, 8, 9, 4}));

    // A map the pack does not hold gains nothing.
    ASSERT_TRUE(manager->loadMap(12));
    EXPECT_FALSE(manager->readAppendedEvents(manager->getAppendedEvents()[0], 12));
    EXPECT_EQ(manager->getMapData()->getEvents()->count(), 0u);
    EXPECT_EQ(logLines.size(), 0u);
}

TEST_F(MapFilesTest, EventPackStartFieldsFollowTheirGates)
{
    struct Case {
        int version;
        std::string start;
        int mapId, x, y, direction;
    };
    // The map pack's own start is map 7 at (1, 1) facing 5.
    const Case cases[] = {
        {1008, R"({"map": 3, "x": 4, "y": 5, "direction": 6})", 7, 1, 1, 5},
        {1014, R"({"map": 3, "x": 4, "y": 5, "direction": 6})", 3, 4, 5, 5},
        {1022, R"({"map": 3, "x": 4, "y": 5, "direction": 6})", 3, 4, 5, 6},
        {1022, R"({"map": 3, "x": -1, "y": 5, "direction": 6})", 7, 1, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + c.start);
        MapManager::purgeShared();
        FileManager::purgeShared();
        crifs::finalizeLibrary();
        crifs::testControl().reset();
        ASSERT_TRUE(FileManager::shared()->initializeFileSystem());
        bindMapArchive(1040, "story_event.bin", eventPack(c.version, eventSource(c.start)));
        MapManager* manager = MapManager::shared();
        ASSERT_TRUE(manager->loadMapFiles());
        ASSERT_TRUE(manager->loadEventPack("story.cpk"));
        EXPECT_EQ(manager->getStartMapId(), c.mapId);
        EXPECT_EQ(manager->getStartX(), c.x);
        EXPECT_EQ(manager->getStartY(), c.y);
        EXPECT_EQ(manager->getStartDirection(), c.direction);
        // Before 1015 the block has no cell attributes; the event reads at every version.
        ASSERT_TRUE(manager->loadMap(7));
        EXPECT_TRUE(manager->readAppendedEvents(manager->getAppendedEvents()[0], 7));
        EXPECT_EQ(manager->getMapData()->getEvents()->count(), 3u);
    }
}

// Every truncation of an event pack, and a block whose length or attribute size lies, adds
// nothing to the map: its areas and events stay as the map pack made them.
TEST_F(MapFilesTest, ShortOrLyingEventPackChangesNothing)
{
    MapManager* manager = MapManager::shared();
    manager->setMapFileData(byteArray(pack(1040)));
    ASSERT_TRUE(manager->loadMap(7));
    MapData* map = manager->getMapData();
    const std::string whole = eventPack(1040);

    std::vector<std::string> bad;
    for (size_t n = 0; n < whole.size(); ++n) bad.push_back(whole.substr(0, n));
    // Map 7's block starts after the header (24 bytes), the image count and entry (4 + 2 + 2 +
    // 23), the map count and map 3's 17-byte block: its columns follow its 6-byte head.
    const size_t block7 = 24 + 4 + 27 + 2 + 17;
    std::string lyingColumns = whole;
    lyingColumns[block7 + 6] = 0x7F;
    bad.push_back(lyingColumns);
    std::string longBlock = whole;
    longBlock[block7 + 3] = static_cast<char>(longBlock[block7 + 3] + 1);
    bad.push_back(longBlock + "x");

    for (const std::string& bytes : bad) {
        SCOPED_TRACE(bytes.size());
        AppendEventData* file = AppendEventData::create("story.cpk", byteArray(bytes));
        EXPECT_FALSE(manager->readAppendedEvents(file, 7));
        EXPECT_EQ(map->getEvents()->count(), 2u);
        EXPECT_EQ(map->getChip(0, 0)->getEncounterArea(), 0);
        EXPECT_EQ(map->getChip(2, 0)->getEncounterArea(), 1);
    }
}

}  // namespace
