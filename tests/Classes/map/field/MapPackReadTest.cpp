#include "tests/Classes/map/field/MapPackFixture.h"

#include "Classes/map/field/MapChipData.h"
#include "Classes/map/field/MapData.h"
#include "Classes/map/field/MapEventData.h"
#include "Classes/map/field/MapEventPage.h"
#include "Classes/net/UserState.h"
#include "platform/crash_reporter/CrashReporter.h"

#include <algorithm>

using namespace mapfixture;

namespace {

class MapPackReadTest : public MapPackFixture {};

MapChipData* chip(MapData* map, int x, int y) { return map->getChip(x, y); }

// One source at every version gate reads back the same model, with exactly the sections each
// version adds.
TEST_F(MapPackReadTest, OneSourceReadsBackAtEveryVersionGate)
{
    for (int version : {1014, 1015, 1019, 1022, 1024, 1025, 1033, 1034, 1040, 1045, 1046}) {
        SCOPED_TRACE(version);
        MapManager* manager = open(pack(version));
        ASSERT_TRUE(manager->loadMap(7)) << manager->getLastError();
        MapData* map = manager->getMapData();
        EXPECT_TRUE(manager->isNewMap());
        EXPECT_EQ(map->getId(), 7);
        EXPECT_EQ(map->getNameId(), 9001);
        EXPECT_EQ(map->getOption(), 3);
        ASSERT_EQ(map->getWidth(), 3);
        ASSERT_EQ(map->getHeight(), 2);
        ASSERT_EQ(map->getChipCount(), 6);

        // Layers: 0 and 2 present; 1 and 3 absent yet present as images of index -1.
        EXPECT_EQ(chip(map, 1, 0)->getLayerImage(0)->getImageIndex(), 0);
        EXPECT_EQ(chip(map, 1, 0)->getLayerImage(0)->getChipNumber(), 1);
        EXPECT_EQ(chip(map, 1, 1)->getLayerImage(0)->getImageIndex(), 1);
        EXPECT_EQ(chip(map, 2, 1)->getLayerImage(0)->getImageIndex(), -1) << "an unknown image id";
        EXPECT_EQ(chip(map, 2, 1)->getLayerImage(0)->getChipNumber(), 1);
        EXPECT_EQ(chip(map, 0, 0)->getLayerImage(1)->getImageIndex(), -1);
        EXPECT_EQ(chip(map, 0, 0)->getLayerImage(2)->getImageIndex(), 1);
        EXPECT_EQ(chip(map, 0, 1)->getLayerImage(3)->getChipNumber(), -1);
        EXPECT_EQ(chip(map, 2, 1)->getCellIndex(), 5);

        // Ground from 1033.
        MapChipImage* ground = chip(map, 2, 1)->getBackgroundImage();
        if (version >= 1033) {
            ASSERT_NE(ground, nullptr);
            EXPECT_EQ(ground->getChipNumber(), 3);
        } else {
            EXPECT_EQ(ground, nullptr);
        }
        EXPECT_TRUE(chip(map, 1, 0)->getHitRectFlag());
        EXPECT_FALSE(chip(map, 0, 0)->getHitRectFlag());
        // Encounter areas from 1015, movement from 1019 (the entry off the grid skipped),
        // footprints from 1040 (the entry at x -1 skipped).
        EXPECT_EQ(chip(map, 2, 0)->getEncounterArea(), version >= 1015 ? 1 : -1);
        EXPECT_EQ(chip(map, 1, 0)->getMovementType(), version >= 1019 ? 2 : 0);
        EXPECT_EQ(chip(map, 2, 1)->getMovementType(), version >= 1019 ? 3 : 0);
        EXPECT_EQ(chip(map, 0, 1)->getFootprintKind(), version >= 1040 ? 4 : 0);
        EXPECT_EQ(chip(map, 0, 0)->getFootprintKind(), 0);

        // Objects sorted by bottom edge: (30, 0+58), (20, 20+58), (10, 100+40).
        ASSERT_EQ(map->getObjects()->count(), 3u);
        auto* first = static_cast<MapObject*>(map->getObjects()->objectAtIndex(0));
        auto* bare = static_cast<MapObject*>(map->getObjects()->objectAtIndex(1));
        auto* full = static_cast<MapObject*>(map->getObjects()->objectAtIndex(2));
        EXPECT_EQ(first->getPosition().x, 30);
        EXPECT_EQ(first->getImageIndex(), -1);
        EXPECT_FLOAT_EQ(first->getScale(), -1.0f);
        EXPECT_FALSE(bare->getGraphicFlag());
        EXPECT_TRUE(bare->getHitRectFlag());
        EXPECT_EQ(bare->getHitRect().size.width, 0) << "no hit rectangle without a graphic";
        EXPECT_EQ(full->getKind(), MAP_OBJ_OBJECT);
        EXPECT_EQ(full->getImageIndex(), 1);
        EXPECT_EQ(full->getSourceX(), 58);
        EXPECT_EQ(full->getFrameInterval(), 3);
        EXPECT_EQ(full->getMapLayer(), 1);
        EXPECT_TRUE(full->getFlipFlag());
        EXPECT_FLOAT_EQ(full->getScale(), 1.5f);
        EXPECT_EQ(full->getHitRect().origin.y, 2);
        EXPECT_EQ(full->getHitRect().size.height, 20);

        // Events: ids as shorts before 1024, ints from 1024 (the block lengths hold either way).
        ASSERT_EQ(map->getEvents()->count(), 2u);
        auto* plain = static_cast<MapEventData*>(map->getEvents()->objectAtIndex(0));
        EXPECT_EQ(plain->getEventName(), "4000");
        EXPECT_EQ(plain->getKind(), MAP_OBJ_EVENT);
        EXPECT_EQ(plain->getSaveAtStart(), version >= 1046 ? 0 : 1);
        EXPECT_EQ(plain->getSaveAtEnd(), 1);
        MapEventPage* page = plain->getActivePage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getImageId(), 11);
        EXPECT_EQ(plain->getImageIndex(), 1);
        EXPECT_EQ(plain->getDirection(), 2) << "code 3 is right";
        EXPECT_EQ(page->getFacesLeaderFlag(), version >= 1034);
        EXPECT_EQ(page->getPageFlag(), version < 1045);
        EXPECT_EQ(page->getOptionD(), 6);
        EXPECT_EQ(page->getLabelTable(), (std::vector<int>{0, 3, -1})) << "label 9 lies past a 3-byte script";
        ASSERT_EQ(page->getScript()->getLength(), 3);
        EXPECT_EQ(page->getScript()->data[2], 3);
        EXPECT_EQ(plain->getHitRect().origin.x, 4);

        auto* npc = static_cast<MapEventData*>(map->getEvents()->objectAtIndex(1));
        ASSERT_EQ(npc->getPages()->count(), 2u);
        auto* npcPage = static_cast<MapEventPage*>(npc->getPages()->objectAtIndex(0));
        EXPECT_EQ(npcPage->getNpcId(), 321);
        EXPECT_EQ(npc->getActivePage(), npcPage) << "the second page waits for an unknown switch";
        auto* conditioned = static_cast<MapEventPage*>(npc->getPages()->objectAtIndex(1));
        ASSERT_EQ(conditioned->getConditions()->count(), 1u);
        EXPECT_EQ(static_cast<MapEventPage::SwitchData*>(conditioned->getConditions()->objectAtIndex(0))->getSwitchId(),
                  123456);
        EXPECT_EQ(conditioned->getScript()->getLength(), 1);
    }
}

TEST_F(MapPackReadTest, HeaderFieldsFollowTheirGates)
{
    for (int version : {1014, 1015, 1021, 1022}) {
        SCOPED_TRACE(version);
        ByteArray* bytes = byteArray(pack(version));
        MapPackHeader header;
        std::string error;
        ASSERT_TRUE(readMapPackHeader(bytes, header, true, error)) << error;
        EXPECT_EQ(header.startMapId, 7);
        EXPECT_EQ(header.startDirection, version >= 1022 ? 5 : 0);
        EXPECT_EQ(header.encountFieldIds, version >= 1015 ? (std::vector<int>{501, 502}) : std::vector<int>{});
        ASSERT_EQ(header.images.size(), 2u);
        EXPECT_EQ(header.images[1].second, "image/map/obj_b.png");
        EXPECT_EQ(header.mapCount, 2);
    }
}

// Exact block lengths: a block of length 6 is an empty block the walk steps over.
TEST_F(MapPackReadTest, EmptyBlockIsSteppedOver)
{
    std::string bytes = pack(1046);
    MapPackHeader header;
    std::string error;
    ByteArray* probe = byteArray(bytes);
    ASSERT_TRUE(readMapPackHeader(probe, header, false, error));
    const size_t at = static_cast<size_t>(probe->getPosition());
    // Map count + 1, an empty block of map 3 in front.
    bytes[at - 1] = 3;
    bytes.insert(at, std::string("\x00\x00\x00\x06\x00\x03", 6));
    MapManager* manager = open(bytes);
    ASSERT_TRUE(manager->loadMap(12)) << manager->getLastError();
    EXPECT_EQ(manager->getMapData()->getNameId(), 9002);
    EXPECT_FALSE(manager->loadMap(3)) << "an empty block holds no map";
    EXPECT_EQ(manager->getMapData()->getId(), 12);
}

TEST_F(MapPackReadTest, MissingMapLogsOnceAndKeepsTheCurrentMap)
{
    platform::CrashReporter::shared().reset();
    MapManager* manager = open(pack(1046));
    ASSERT_TRUE(manager->loadMap(7));
    MapData* current = manager->getMapData();
    UserMapInfo::shared()->setMapKind(2);
    UserState::shared()->setTownId(3);
    EXPECT_FALSE(manager->loadMap(99));
    EXPECT_FALSE(manager->loadMap(99));
    EXPECT_EQ(manager->getMapData(), current);
    const auto& lines = platform::CrashReporter::shared().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "loadMapId:99 not found. townId:3"), 1);
    UserState::shared()->setTownId(0);
}

// Lying or short packs are refused with a reason and the map being played stays.
TEST_F(MapPackReadTest, LyingPacksAreRefusedAndTheMapStays)
{
    const std::string good = pack(1046);
    MapPackHeader header;
    std::string error;
    ByteArray* probe = byteArray(good);
    ASSERT_TRUE(readMapPackHeader(probe, header, false, error));
    const size_t block = static_cast<size_t>(probe->getPosition());
    const size_t body = block + 6;
    auto patched = [&](size_t at, const std::string& bytes) {
        std::string copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"block longer than the pack", patched(block, std::string("\x00\x10\x00\x00", 4))},
        {"block shorter than its fields", patched(block, std::string("\x00\x00\x00\x20", 4))},
        {"block under 6 bytes", patched(block, std::string("\x00\x00\x00\x05", 4))},
        {"30000 x 30000 cells", patched(body + 4, std::string("\x75\x30\x75\x30", 4))},
        {"negative width", patched(body + 4, std::string("\xFF\xFD", 2))},
        {"cut inside the map", good.substr(0, block + 40)},
        {"negative image count", patched(7 * 4 + 4, std::string("\xFF\xFF\xFF\xFF", 4))},
        {"image count past the bytes", patched(7 * 4 + 4, std::string("\x00\x01\x00\x00", 4))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapManager* manager = open(good);
        ASSERT_TRUE(manager->loadMap(12));
        MapData* current = manager->getMapData();
        manager->setMapFileData(byteArray(c.bytes));
        EXPECT_FALSE(manager->loadMap(7));
        EXPECT_NE(manager->getLastError(), "");
        EXPECT_EQ(manager->getMapData(), current);
    }
}

// Every cut of the pack ends in a whole map or a clear refusal.
TEST_F(MapPackReadTest, EveryTruncationEndsInAMapOrAnError)
{
    const std::string good = pack(1046);
    for (size_t size = 0; size < good.size(); ++size) {
        MapManager* manager = open(good.substr(0, size));
        const bool loaded = manager->loadMap(7);
        if (loaded) {
            EXPECT_EQ(manager->getMapData()->getChipCount(), 6);
        } else {
            EXPECT_NE(manager->getLastError(), "") << size;
        }
    }
}

TEST_F(MapPackReadTest, DuplicateAndUnsafeImageNamesAreRefusedOnce)
{
    MapManager* manager = MapManager::shared();
    EXPECT_TRUE(manager->addImage(3, "image/map/a.png"));
    EXPECT_FALSE(manager->addImage(3, "image/map/b.png"));
    EXPECT_FALSE(manager->addImage(3, "image/map/b.png"));
    EXPECT_FALSE(manager->addImage(4, "../a.png"));
    EXPECT_FALSE(manager->addImage(5, "/etc/a.png"));
    EXPECT_FALSE(manager->addImage(6, std::string("a\0.png", 6)));
    EXPECT_EQ(manager->getImageIds(), std::vector<int>{3});
    EXPECT_EQ(manager->getTextures().size(), 1u);
    EXPECT_EQ(countLines("listed twice"), 1);
    EXPECT_EQ(manager->findImageIndex(3), 0);
    EXPECT_EQ(manager->findImageIndex(4), -1);
}

TEST_F(MapPackReadTest, WriterRefusesWhatThePackCannotHold)
{
    std::string bytes, error;
    EXPECT_FALSE(server::writeMapPackBytes(
        parse(R"({"images": [{"id": 1, "file": "a"}, {"id": 1, "file": "b"}], "maps": []})"), 1046, bytes, error));
    EXPECT_NE(error.find("twice"), std::string::npos);
    EXPECT_FALSE(server::writeMapPackBytes(
        parse(R"({"maps": [{"id": 1, "width": 2, "height": 1, "layers": [["1:0"]], "collision": ["0 0"]}]})"), 1046,
        bytes, error));
    EXPECT_FALSE(server::writeMapPackBytes(
        parse(R"({"maps": [{"id": 1, "width": 1, "height": 1, "events": [{"id": 70000}]}]})"), 1023, bytes, error));
    EXPECT_TRUE(server::writeMapPackBytes(
        parse(R"({"maps": [{"id": 1, "width": 1, "height": 1, "events": [{"id": 70000}]}]})"), 1024, bytes, error));
}

}  // namespace
