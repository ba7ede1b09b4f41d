// The field map's master tables loaded from enciphered master files: teleports by town and
// image replacements by target through their group indexes (and the index cache), extra map
// resources chosen by switches, map objects and routes.

#include "Classes/data/MstFileTable.h"
#include "Classes/data/mst/SwitchMstList.h"
#include "Classes/map/field/MapMasterTables.h"
#include "Classes/net/ResponseData.h"
#include "Classes/net/UserSwitchInfo.h"
#include "tests/Classes/data/MstFixture.h"

#include <cstdio>

namespace {

class MapMasterTablesTest : public MstFixture {
protected:
    void SetUp() override
    {
        registerMapMasterTables();
        MstFixture::SetUp();
        const std::vector<std::string> keys = {"F_TELEPO_MST", "F_IMAGE_SWITCHING_MST", "F_MAP_EXT_RESOURCE_MST",
                                               "F_MAP_OBJECT_MST", "F_MAP_ROUTE_MST"};
        ASSERT_TRUE(writer.loadKeys(root.path(), keys));
        for (const std::string& key : keys) DataMstManager::shared()->setLoaderVersion(key, 1);
        UserSwitchInfo::shared()->clearAll();
        // Switches 100..103 are bits 0..3 of group 7.
        for (int i = 0; i < 4; ++i) SwitchMstList::shared()->setSwitch(100 + i, 7, static_cast<std::uint16_t>(i));
    }
    void TearDown() override
    {
        TelepoMstList::shared()->resetIndex();
        MapImageReplaceMstList::shared()->resetIndex();
        MapExtResourceMstList::shared()->clear();
        MapObjectMstList::shared()->removeAllObjects();
        MapRouteMstList::shared()->removeAllObjects();
        UserSwitchInfo::shared()->clearAll();
        SwitchMstList::shared()->clearData();
        MstFixture::TearDown();
    }
    void putTable(const char* fileKey, const char* fileName, const std::vector<std::string>& rows)
    {
        put(std::string("Ver1_") + fileName + ".dat", writer.file(fileKey, rows));
    }
    static std::vector<int> telepoIds(GenericArray<TelepoMst*>* rows)
    {
        std::vector<int> ids;
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i)
            ids.push_back(rows->objectAtIndex(i)->getTelepoId());
        return ids;
    }
    static bool feed(ResponseData* part, const std::string& json)
    {
        picojson::value value;
        EXPECT_TRUE(picojson::parse(value, json).empty()) << json;
        const bool ok = ResponseData::parseTagValue(part, value);
        part->release();
        return ok;
    }
};

TEST_F(MapMasterTablesTest, TeleportsOfATownComeInFileOrderAndTheirCacheReadsBack)
{
    putTable("F_TELEPO_MST", "hl5ma8Py",
             {R"({"49DH3lnx":"5","Gh92V3Tx":2,"G4L0YIB2":"dropped","1XRtI2d9":"dest:5","juA0Z4m7":"100"})",
              R"({"49DH3lnx":"3","Gh92V3Tx":2,"1XRtI2d9":"dest:3"})", R"({"49DH3lnx":"8","Gh92V3Tx":4})"});
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_TELEPO_MST"), static_cast<MstDataLoader*>(TelepoMstList::shared()));
    std::string cache;
    for (int pass = 0; pass < 2; ++pass) {
        TelepoMstList* list = TelepoMstList::shared();
        ASSERT_EQ(list->load(), 0) << pass;
        EXPECT_EQ(telepoIds(list->getTelepoListByTown(2)), (std::vector<int>{5, 3})) << pass;
        EXPECT_EQ(list->getTelepoListByTown(9), nullptr) << pass;
        TelepoMst* first = list->getTelepoListByTown(2)->objectAtIndex(0);
        EXPECT_EQ(first->getDestination(), "dest:5");
        EXPECT_EQ(first->getSwitchIds(), "100");
        EXPECT_EQ(first->getName(), "MST_TELEPO_NAME_5") << "the key when the text table lacks it";
        if (pass == 0) cache = testsupport::TempDir::read(writable("hl5ma8Py.i"));
        // The second pass reads index and groups from the cache, which stays as written.
        EXPECT_EQ(testsupport::TempDir::read(writable("hl5ma8Py.i")), cache) << pass;
    }
    // A group naming an id the index lacks, and a cache that ends early, are indexed anew.
    std::string wrong = cache;
    wrong[wrong.size() - 8] = 99;  // the last member of the last group, before the trailer
    for (const std::string& damaged : {wrong, cache.substr(0, cache.size() - 6) + cache.substr(cache.size() - 4)}) {
        put("hl5ma8Py.i", damaged);
        ASSERT_EQ(TelepoMstList::shared()->load(), 0);
        EXPECT_EQ(testsupport::TempDir::read(writable("hl5ma8Py.i")), cache);
        EXPECT_EQ(telepoIds(TelepoMstList::shared()->getTelepoListByTown(4)), std::vector<int>{8});
    }
}

TEST_F(MapMasterTablesTest, ReplacementIsTheHighestPriorityWhoseSwitchesAreOn)
{
    putTable("F_IMAGE_SWITCHING_MST", "T1nfc87f",
             {R"({"E0kNly1S":1,"89EvGKHx":2,"6uIYE15X":7,"w7VR6ypY":10,"7DTnc2Lt":"low.png","juA0Z4m7":"100"})",
              R"({"E0kNly1S":2,"89EvGKHx":2,"6uIYE15X":7,"w7VR6ypY":20,"7DTnc2Lt":"high.png","juA0Z4m7":"101"})",
              R"({"E0kNly1S":3,"89EvGKHx":1,"6uIYE15X":7,"w7VR6ypY":5,"7DTnc2Lt":"always.png","juA0Z4m7":"0"})",
              R"({"E0kNly1S":4,"89EvGKHx":1,"6uIYE15X":7,"w7VR6ypY":9,"7DTnc2Lt":"never.png","juA0Z4m7":""})"});
    MapImageReplaceMstList* list = MapImageReplaceMstList::shared();
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_EQ(list->load(), 0) << pass;
        UserSwitchInfo::shared()->clearAll();
        EXPECT_EQ(list->findReplacement(kReplaceArea, 7), nullptr) << pass;
        ASSERT_TRUE(UserSwitchInfo::shared()->turnOnSwitch(100));
        ASSERT_NE(list->findReplacement(kReplaceArea, 7), nullptr);
        EXPECT_EQ(list->findReplacement(kReplaceArea, 7)->getPriority(), 10) << pass;
        ASSERT_TRUE(UserSwitchInfo::shared()->turnOnSwitch(101));
        EXPECT_EQ(list->findReplacement(kReplaceArea, 7)->getImageName(), "high.png") << pass;
        // "0" applies whenever nothing higher does; "" never.
        ASSERT_NE(findMapImageReplacement(kReplaceLand, 7), nullptr);
        EXPECT_EQ(findMapImageReplacement(kReplaceLand, 7)->getImageName(), "always.png") << pass;
    }
    // Rows once read stay cached; a target outside the index answers null without the file.
    MapImageReplaceMst* cached = list->findReplacement(kReplaceArea, 7);
    ASSERT_EQ(std::remove(writable("Ver1_T1nfc87f.dat").c_str()), 0);
    EXPECT_EQ(list->findReplacement(kReplaceArea, 7), cached);
    EXPECT_EQ(list->findReplacement(kReplaceWorld, 7), nullptr);
    EXPECT_EQ(list->findReplacement(kReplaceArea, 8), nullptr);
}

TEST_F(MapMasterTablesTest, ExtraResourcesFollowTheirOnAndOffSwitches)
{
    putTable("F_MAP_EXT_RESOURCE_MST", "Ki17P6GJ",
             {R"({"Lxj5u3WB":1,"6uIYE15X":5,"a3u6d1re":"100,101","ECcDwp14":"100,101","Y4PER0gB":"11"})",
              R"({"Lxj5u3WB":1,"6uIYE15X":5,"a3u6d1re":"","ECcDwp14":"","Y4PER0gB":"12"})",
              R"({"Lxj5u3WB":1,"6uIYE15X":5,"a3u6d1re":"0","ECcDwp14":"","Y4PER0gB":"13,14"})",
              R"({"Lxj5u3WB":1,"6uIYE15X":5,"a3u6d1re":"100","ECcDwp14":"102","Y4PER0gB":"15"})",
              R"({"Lxj5u3WB":3,"6uIYE15X":5,"a3u6d1re":"0","Y4PER0gB":"16"})",
              R"({"Lxj5u3WB":2,"6uIYE15X":5,"a3u6d1re":"0","Y4PER0gB":"17"})"});
    MapExtResourceMstList* list = MapExtResourceMstList::shared();
    for (int pass = 0; pass < 2; ++pass) ASSERT_EQ(list->load(), 0);  // a reload replaces, never appends
    ASSERT_NE(list->getResources(MapExtResourceMstList::kMission, 5), nullptr);
    EXPECT_EQ(list->getResources(MapExtResourceMstList::kMission, 5)->count(), 4u);
    EXPECT_EQ(list->getResources(3, 5), nullptr) << "a kind-3 record is dropped";
    EXPECT_EQ(list->getResources(MapExtResourceMstList::kMission, 6), nullptr);
    EXPECT_EQ(list->getResourceIdsFor(MapExtResourceMstList::kTown, 5), std::vector<int>{17});
    EXPECT_EQ(list->getResourceIdsFor(MapExtResourceMstList::kMission, 5), (std::vector<int>{13, 14}));
    ASSERT_TRUE(UserSwitchInfo::shared()->turnOnSwitchList("100,101"));
    EXPECT_EQ(list->getResourceIdsFor(MapExtResourceMstList::kMission, 5), (std::vector<int>{13, 14, 15}));
    ASSERT_TRUE(UserSwitchInfo::shared()->turnOnSwitch(102));
    EXPECT_EQ(list->getResourceIdsFor(MapExtResourceMstList::kMission, 5), (std::vector<int>{13, 14}));
}

TEST_F(MapMasterTablesTest, MapObjectsAndRoutesByIdWithRoutesAppendedUnderOptionOne)
{
    putTable("F_MAP_OBJECT_MST", "5h01zxh3",
             {R"({"0KuEZj4h":4,"G4L0YIB2":"dropped","89EvGKHx":2,"25oxcKwN":"255:0:0:128"})"});
    putTable("F_MAP_ROUTE_MST", "T3v9VROu", {R"({"AVE2m0TD":1,"5BD2EqeT":"0:0,4:8","5IscaBG0":3})"});
    ASSERT_EQ(MapObjectMstList::shared()->load(), 0);
    MapObjectMst* object = MapObjectMstList::shared()->objectForKey(4);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getMinimapKind(), 2);
    EXPECT_EQ(object->getMinimapText(), "255:0:0:128");
    EXPECT_EQ(object->getName(), "MST_MAP_OBJECT_NAME_4");

    MapRouteMstList* routes = MapRouteMstList::shared();
    ASSERT_EQ(routes->load(), 0);
    ASSERT_NE(routes->objectForKey(1), nullptr);
    EXPECT_EQ(routes->objectForKey(1)->getRoute(), "0:0,4:8");
    EXPECT_EQ(routes->objectForKey(1)->getRouteValue(), 3);
    ASSERT_TRUE(feed(new MapRouteMstResponse(1), R"([{"AVE2m0TD":"2","5BD2EqeT":"1:1"}])"));
    EXPECT_EQ(routes->count(), 2u);
    ASSERT_TRUE(feed(new MapRouteMstResponse(0), R"([{"AVE2m0TD":"3","5BD2EqeT":"2:2"}])"));
    EXPECT_EQ(routes->count(), 1u);
    EXPECT_NE(routes->objectForKey(3), nullptr);
}

}  // namespace
