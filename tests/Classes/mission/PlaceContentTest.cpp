// The place tables (lands, areas, dungeons) read from masters the content builder writes from
// the demo content's readable tables: lookups, edge lists, the area's optional texts, the
// dungeon rows read on demand and the dungeon index cache with its land and area sections.

#include "Classes/data/DataMstManager.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/MstFileTable.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/data/RowFileName.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/mission/AreaMstList.h"
#include "Classes/mission/DungeonMstList.h"
#include "Classes/mission/LandMstList.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UserSwitchInfo.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/platform/WritableDataRoot.h"

#include "server/ContentBuilder.h"
#include "server/ServerKeys.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <type_traits>
#include <vector>

namespace {

const std::string kDemoMst = std::string(TEST_DATA_DIR) + "/../../server/content/mst/";

struct PlaceTable {
    const char* key;
    const char* fileName;
    const char* source;
    MstDataLoader* loader;
};

std::vector<PlaceTable> placeTables()
{
    return {{"F_LAND_MST", "23yVcGpH", "land.jsonl", LandMstList::shared()},
            {"F_AREA_MST", "Fvix6V0n", "area.jsonl", AreaMstList::shared()},
            {"F_DUNGEON_MST", "1Bj4oy5Q", "dungeon.jsonl", DungeonMstList::shared()}};
}

template <class Array>
std::vector<int> idsOf(Array* array, int (std::remove_pointer_t<typename Array::Element>::*id)() const)
{
    std::vector<int> ids;
    for (unsigned int i = 0; i < array->count(); ++i) ids.push_back((array->objectAtIndex(i)->*id)());
    return ids;
}

class PlaceContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::platform::setWritableDataRoot(dir.path());
        // The demo tables and a manifest of their rows, built as the content builder builds
        // the served tree, under made-up keys the client's key table shares.
        std::string manifest, keyRows;
        for (const PlaceTable& table : placeTables()) {
            std::filesystem::copy_file(kDemoMst + table.source, dir.file(table.source));
            manifest += std::string("mst ") + table.key + " " + table.fileName + " 1 " + table.source + "\n";
            keyRows += std::string("file\t") + table.key + "\tplace" + table.fileName + "\n";
        }
        dir.write("manifest.txt", manifest);
        ASSERT_TRUE(KeyTable::loadForTesting(dir.write("keys.tsv", keyRows)));
        ASSERT_TRUE(keys.load(dir.file("keys.tsv")));
        std::string error;
        ASSERT_TRUE(server::buildContentTree(dir.file("manifest.txt"), keys, dir.file("tree"), error)) << error;
        for (const PlaceTable& table : placeTables()) {
            std::filesystem::copy_file(server::masterFilePath(dir.file("tree"), false, table.fileName, 1),
                                       getWritableDirectory() + MstDataLoader::makeMstFileName(table.fileName, 1));
        }
        LandMstList::registerTable();
        AreaMstList::registerTable();
        DungeonMstList::registerTable();
        DataMstManager::shared()->registerLoaders();
        for (const PlaceTable& table : placeTables()) table.loader->setVersion(1);
        UserSwitchInfo::shared()->clearAll();
    }
    void TearDown() override
    {
        LandMstList::shared()->removeAllObjects();
        AreaMstList::shared()->removeAllObjects();
        DungeonMstList::shared()->clear();
        for (const PlaceTable& table : placeTables()) {
            MstFileTable::unregisterTable(table.key);
            table.loader->setVersion(0);
        }
        DataMstManager::shared()->registerLoaders();
        KeyTable::clear();
        engine::platform::setWritableDataRoot("");
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    std::string cachePath() const { return getWritableDirectory() + "1Bj4oy5Q.i"; }
    // The builder's dungeon index cache of the demo table.
    std::string builtCache() const { return testsupport::TempDir::read(dir.file("tree/mst/1Bj4oy5Q.i")); }

    testsupport::TempDir dir;
    server::ServerKeys keys;
};

TEST_F(PlaceContentTest, TheManagerReachesEachPlaceTableOnceRegistered)
{
    for (const PlaceTable& table : placeTables()) {
        const MstFileRow* row = MstFileTable::find(table.key);
        ASSERT_NE(row, nullptr) << table.key;
        EXPECT_EQ(MstFileTable::loaderFor(*row), table.loader) << table.key;
        EXPECT_STREQ(table.loader->getFileName(), table.fileName);
        EXPECT_EQ(DataMstManager::shared()->getLoader(table.key), table.loader) << table.key;
    }
}

TEST_F(PlaceContentTest, LandsAndAreasAnswerTheirListsInFileOrderAndNeverNull)
{
    ASSERT_EQ(LandMstList::shared()->load(), 0);
    ASSERT_EQ(AreaMstList::shared()->load(), 0);

    EXPECT_EQ(idsOf(LandMstList::shared()->getLandsOfWorld(1), &LandMst::getLandId), (std::vector<int>{10, 11}));
    EXPECT_EQ(idsOf(LandMstList::shared()->getLandsOfWorld(2), &LandMst::getLandId), (std::vector<int>{20}));
    ASSERT_NE(LandMstList::shared()->getLandsOfWorld(9), nullptr);
    EXPECT_EQ(LandMstList::shared()->getLandsOfWorld(9)->count(), 0u);

    LandMst* reeds = LandMstList::shared()->getLandMst(10);
    ASSERT_NE(reeds, nullptr);
    EXPECT_EQ(reeds->getName(), "MST_LAND_NAME_10") << "the row's name is dropped";
    EXPECT_EQ(reeds->getWorldId(), 1);
    EXPECT_EQ(reeds->getSortValue(), 1);
    EXPECT_EQ(reeds->imagePath, "land_reeds.png");
    EXPECT_EQ(reeds->getPlatePosition(), "120:200");
    EXPECT_EQ(reeds->getNextMarkPosition(), "130:210");
    EXPECT_EQ(reeds->getTouchRects(), "100:180:60:40");
    EXPECT_EQ(reeds->getOpenAnimation(), "reeds_open");
    EXPECT_EQ(reeds->getOpenAnimationPosition(), "120,200");
    EXPECT_EQ(reeds->getSeenSwitches(), "10000101");
    EXPECT_EQ(LandMstList::shared()->getLandMst(12), nullptr);

    AreaMstList* areas = AreaMstList::shared();
    EXPECT_EQ(idsOf(areas->getAreasOfLand(10), &AreaMst::getAreaId), (std::vector<int>{100, 101}));
    EXPECT_EQ(idsOf(areas->getAreasOfWorld(1), &AreaMst::getAreaId), (std::vector<int>{100, 101, 110, 111}));
    ASSERT_NE(areas->getAreasOfLand(99), nullptr);
    EXPECT_EQ(areas->getAreasOfLand(99)->count(), 0u);
    EXPECT_EQ(areas->getAreasOfWorld(99)->count(), 0u);

    AreaMst* pond = areas->getAreaMst(100);
    ASSERT_NE(pond, nullptr);
    EXPECT_EQ(pond->getName(), "MST_AREA_NAME_100");
    EXPECT_EQ(pond->getLandId(), 10);
    EXPECT_EQ(pond->getWorldId(), 1);
    EXPECT_EQ(pond->mapImages, "area_pond_a.png,area_pond_b.png");
    EXPECT_EQ(pond->getTileGrid(), "2:1");
    EXPECT_EQ(pond->getPlatePosition(), "40:60");
    EXPECT_EQ(pond->resourceIds, std::optional<std::string>("5,6"));
    EXPECT_FALSE(pond->townLink.has_value()) << "an empty optional text stays absent";
    AreaMst* bank = areas->getAreaMst(101);
    EXPECT_EQ(bank->townLink, std::optional<std::string>("1,3,4,10:12"));
    EXPECT_FALSE(bank->resourceIds.has_value()) << "a missing optional text stays absent";

    // The gate screen's order: ascending display order.
    std::vector<AreaMst*> ofLand{pond, bank};
    std::sort(ofLand.begin(), ofLand.end(), compareAreaDisplayOrder);
    EXPECT_EQ(ofLand.front(), bank);
    EXPECT_FALSE(compareAreaDisplayOrder(pond, pond)) << "strict";

    // Open areas: land 10 has two whose list is "0" (no condition); land 11 one open and one
    // with an empty list (never on); land 99 none.
    EXPECT_TRUE(landHasSeveralOpenAreas(10));
    EXPECT_FALSE(landHasSeveralOpenAreas(11));
    EXPECT_FALSE(landHasSeveralOpenAreas(99));

    // A second file replaces both tables.
    ASSERT_EQ(AreaMstList::shared()->load(), 0);
    EXPECT_EQ(areas->count(), 5u);
}

TEST(AreaOptionalText, EmptyValuesLeaveItAbsentAndLaterValuesReplaceIt)
{
    std::optional<std::string> text;
    struct Step {
        const char* value;
        std::optional<std::string> expected;
    };
    for (const Step& step : {Step{"", std::nullopt}, Step{"4,5", "4,5"}, Step{"6", "6"}, Step{"", std::nullopt},
                             Step{nullptr, std::nullopt}}) {
        AreaMst::setOptionalText(text, step.value);
        EXPECT_EQ(text, step.expected) << (step.value ? step.value : "(null)");
    }
}

TEST(ColonPoint, MissingOrUnreadablePartsReadZeroAndExtraPartsAreIgnored)
{
    struct Case {
        const char* text;
        float x, y;
    };
    for (const Case& c : {Case{"12:34", 12, 34}, Case{"40", 40, 0}, Case{"", 0, 0}, Case{":7", 0, 7},
                          Case{"a:b", 0, 0}, Case{"5:6:7", 5, 6}, Case{"-3:9", -3, 9}}) {
        const engine::CCPoint point = pointFromColonText(c.text);
        EXPECT_EQ(point.x, c.x) << c.text;
        EXPECT_EQ(point.y, c.y) << c.text;
    }
}

TEST_F(PlaceContentTest, DungeonsAreReadOnDemandAndOnlyPlacedOnesAreListed)
{
    DungeonMstList* dungeons = DungeonMstList::shared();
    ASSERT_EQ(dungeons->load(), 0);
    EXPECT_EQ(dungeons->cacheSize(), 0u) << "no row is read while indexing";

    EXPECT_EQ(idsOf(dungeons->getDungeonsOfLand(10), &DungeonMst::getDungeonId), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(idsOf(dungeons->getDungeonsOfArea(100), &DungeonMst::getDungeonId), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(idsOf(dungeons->getDungeonsOfLand(20), &DungeonMst::getDungeonId), (std::vector<int>{2001}));
    // The gate dungeon (placement 2) is found by id but lies in no list.
    DungeonMst* gate = dungeons->getObject(1003);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getPlacement(), 2);
    EXPECT_EQ(gate->getWarpTarget(), "1,3,4,10:12");
    EXPECT_EQ(dungeons->getDungeonsOfArea(101)->count(), 0u);
    for (GenericArray<DungeonMst*>* none : {dungeons->getDungeonsOfArea(999), dungeons->getDungeonsOfLand(999)}) {
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->count(), 0u);
    }

    DungeonMst* lily = dungeons->getObject(1001);
    ASSERT_NE(lily, nullptr);
    EXPECT_EQ(lily, dungeons->getObject(1001)) << "a read row is kept";
    EXPECT_EQ(lily->getName(), "MST_DUNGEONS_NAME_1001");
    EXPECT_EQ(lily->getMapPosition().x, 120);
    EXPECT_EQ(lily->getMapPosition().y, 80);
    EXPECT_EQ(lily->getIconId(), 3);
    EXPECT_EQ(lily->getRouteId(), 7);
    EXPECT_EQ(lily->getDisplaySwitches(), "0");
    EXPECT_EQ(lily->getMapImage(), "dungeon_lily.png");
    EXPECT_EQ(lily->getWorldId(), 1);
    EXPECT_EQ(dungeons->getObject(1002)->getMapPosition().y, 0) << "a missing part reads 0";
    DungeonMst* summit = dungeons->getObject(1004);
    EXPECT_EQ(summit->getMapPosition().x, 0) << "no position stands at (0, 0)";
    EXPECT_EQ(summit->getMapPosition().y, 0);
    EXPECT_EQ(summit->getSortValue(), 0) << "a number that does not parse reads 0";
    EXPECT_EQ(summit->getRouteId(), 0);
    EXPECT_EQ(dungeons->getObject(2001)->getMapPosition().x, 5);
    EXPECT_EQ(dungeons->getObject(9999), nullptr);
    EXPECT_FALSE(dungeons->hasKey(9999));

    // A read row keeps its index entry: the manager's cache clearing never makes it unreadable.
    EXPECT_TRUE(dungeons->hasKey(1001));
    DataMstManager::shared()->clearAllCaches();
    EXPECT_EQ(dungeons->cacheSize(), 0u);
    EXPECT_TRUE(dungeons->hasKey(1001));
    ASSERT_NE(dungeons->getObject(1001), nullptr);
    EXPECT_EQ(dungeons->getObject(1001)->getRouteId(), 7);
}

TEST_F(PlaceContentTest, DungeonsHeldWithoutAFileAreListedAndClearedLikeReadOnes)
{
    DungeonMstList* dungeons = DungeonMstList::shared();
    DungeonMst* placed = DungeonMst::create(30, 4, 2, 1);
    placed->setPlacement(1);
    dungeons->add(placed);
    dungeons->add(DungeonMst::create(31, 4, 2, 1));
    EXPECT_TRUE(dungeons->hasKey(31));
    EXPECT_EQ(idsOf(dungeons->getDungeonsOfArea(4), &DungeonMst::getDungeonId), (std::vector<int>{30}));
    EXPECT_EQ(idsOf(dungeons->getDungeonsOfLand(2), &DungeonMst::getDungeonId), (std::vector<int>{30}));
    dungeons->add(placed);
    EXPECT_EQ(dungeons->getDungeonsOfArea(4)->count(), 1u) << "a record held again joins its lists once";
    dungeons->clear();
    EXPECT_FALSE(dungeons->hasKey(30));
    EXPECT_EQ(dungeons->getDungeonsOfArea(4)->count(), 0u);
}

TEST_F(PlaceContentTest, TheBuildersIndexCacheIsTheClientsAndAShortOrCorruptOneIsRebuiltFromTheFile)
{
    DungeonMstList* dungeons = DungeonMstList::shared();
    // Indexing the file writes the client's own cache: the builder writes the same bytes.
    ASSERT_EQ(dungeons->load(), 0);
    ASSERT_EQ(testsupport::TempDir::read(cachePath()), builtCache());

    const server::DungeonIndexSections sections = [&] {
        std::string key, error;
        keys.find("file", "F_DUNGEON_MST", key);
        server::MasterFileWriter writer(key);
        EXPECT_TRUE(server::addJsonLinesSource(kDemoMst + "dungeon.jsonl", writer, error)) << error;
        return server::dungeonIndexSections(writer);
    }();
    ASSERT_EQ(server::indexCacheBytes(1, sections.all()), builtCache());

    std::string corruptLands = sections.lands;
    corruptLands[0] = '\xFF';  // a land count past the entries that follow
    struct Case {
        const char* what;
        std::string tableBytes;
    };
    for (const Case& c : {Case{"whole", sections.all()},
                          Case{"land section cut", sections.keys + sections.lands.substr(0, sections.lands.size() - 3)},
                          Case{"area section missing", sections.keys + sections.lands},
                          Case{"land count past its entries", sections.keys + corruptLands + sections.areas},
                          Case{"index cut", sections.keys.substr(0, 9)}}) {
        SCOPED_TRACE(c.what);
        dungeons->clear();
        ASSERT_TRUE(server::writeIndexCache(getWritableDirectory(), "1Bj4oy5Q", 1, c.tableBytes));
        ASSERT_EQ(dungeons->load(), 0);
        EXPECT_EQ(idsOf(dungeons->getDungeonsOfLand(10), &DungeonMst::getDungeonId), (std::vector<int>{1001, 1002}));
        EXPECT_EQ(idsOf(dungeons->getDungeonsOfArea(200), &DungeonMst::getDungeonId), (std::vector<int>{2001}));
        EXPECT_NE(dungeons->getObject(1004), nullptr);
        EXPECT_EQ(testsupport::TempDir::read(cachePath()), builtCache()) << "a refused cache is written again";
    }
}

} // namespace

namespace {

TEST(RowFileNames, NamesThatLeaveTheResourceRootAreRefused)
{
    struct Case {
        const char* text;
        bool plain;
    };
    for (const Case& c : {Case{"", true}, Case{"map.png", true}, Case{"a.png,b.png", true}, Case{"a.png,", true},
                          Case{"sub/map.png", false}, Case{"../map.png", false}, Case{"a.png,..", false},
                          Case{"a..b.png", false}, Case{"back\\slash.png", false}, Case{"/root.png", false}})
        EXPECT_EQ(isPlainRowFileList(c.text), c.plain) << c.text;
}

TEST(RowFileNames, PlaceRowsNamingAPathDrawNothing)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    auto feed = [](ResponseData* part, const std::string& lines) {
        EXPECT_TRUE(feedResponseLines(part, lines));
        part->release();
    };
    feed(new LandMstResponse(), "{\"Esxe71j3\":\"5\",\"7DTnc2Lt\":\"../up.png\"}\n"
                                "{\"Esxe71j3\":\"6\",\"7DTnc2Lt\":\"plain.png\"}\n");
    EXPECT_EQ(LandMstList::shared()->getLandMst(5)->imagePath, "");
    EXPECT_EQ(LandMstList::shared()->getLandMst(6)->imagePath, "plain.png");
    feed(new AreaMstResponse(), "{\"uv60hgDW\":\"7\",\"7DTnc2Lt\":\"a.png,sub/b.png\"}\n"
                                "{\"uv60hgDW\":\"8\",\"7DTnc2Lt\":\"a.png,b.png\"}\n");
    EXPECT_EQ(AreaMstList::shared()->getAreaMst(7)->mapImages, "") << "one bad tile refuses the list";
    EXPECT_EQ(AreaMstList::shared()->getAreaMst(8)->mapImages, "a.png,b.png");

    picojson::value row;
    ASSERT_TRUE(picojson::parse(row, R"({"U9iHsau3":"9","7DTnc2Lt":"..\\x.png"})").empty());
    DungeonMst* dungeon = DungeonMst::create(0, 0, 0, 0);
    DungeonMstList::shared()->setupObject(dungeon, row.get<picojson::object>());
    EXPECT_EQ(dungeon->getMapImage(), "");

    LandMstList::shared()->removeAllObjects();
    AreaMstList::shared()->removeAllObjects();
    engine::CCPoolManager::sharedPoolManager()->pop();
}

} // namespace
