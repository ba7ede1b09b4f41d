#include "tests/Classes/net/requests/RequestFixture.h"

#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMapVersionMstLocalizeList.h"
#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/net/requests/GetUserInfoRequest.h"
#include "engine/CCDictionary.h"

#include <filesystem>
#include <fstream>
#include <map>

class MapResourceQueueTest : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        DownloadResourceList::shared()->clear();
        ResourceMapVersionMstLocalizeList::shared()->clearData();
        ResourceLocale::setLanguageFolderSource([] { return std::string("fr"); });
        ResourceLocale::setHDSource([] { return true; });
        addResource(1, 10, "field.cpk", {{"fr", {3, 4}}});                    // only in the language folder
        addResource(2, 400, "song.acb", {{"common_lang", {5, 6}}});            // sound: common, "sd"
        addResource(3, 10, "cave.cpk", {{"common_lang", {2, 7}}, {"fr", {9, 9}}});
        addResource(4, 10, "absent.cpk", {});                                 // no version row
        MapResourceSource source;
        source.hasRows = [this] { return !records.empty(); };
        source.find = [this](int id) -> ResourceMstBase* {
            const auto it = records.find(id);
            return it == records.end() ? nullptr : it->second;
        };
        source.requiredIds = [this] { return required; };
        source.gameSceneRunning = [this] { return gameScene; };
        BaseRequest::setMapResourceSource(source);
    }
    void TearDown() override
    {
        BaseRequest::setMapResourceSource(MapResourceSource());
        for (auto& [id, record] : records) record->release();
        ResourceLocale::setLanguageFolderSource(nullptr);
        ResourceLocale::setHDSource(nullptr);
        ResourceMapVersionMstLocalizeList::shared()->clearData();
        DownloadResourceList::shared()->clear();
        RequestFixture::TearDown();
    }

    void addResource(int id, int type, const std::string& name, std::map<std::string, std::pair<int, int>> versions)
    {
        MapResourceMst* record = MapResourceMst::create();
        record->retain();
        record->setId(id);
        record->setType(type);
        record->setFileName(name);
        record->setSubFolder("map");
        records[id] = record;
        if (versions.empty()) return;
        ResourceVersionMstLocalizeBase* row = ResourceMapVersionMstLocalizeList::shared()->createRecord();
        for (const auto& [folder, pair] : versions) row->setVersions(folder, pair.first, pair.second);
        ResourceMapVersionMstLocalizeList::shared()->setObject(row, id);
    }
    static void placeFile(const std::string& relative)
    {
        const std::string path = getWritableDirectory() + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << "x";
    }
    std::vector<int> queued() const
    {
        std::vector<int> ids;
        for (int id = 1; id <= 4; ++id)
            if (DownloadResourceList::shared()->getMapPending()->objectForIntKey(id)) ids.push_back(id);
        return ids;
    }
    void prepare()
    {
        GetUserInfoRequest* request = new GetUserInfoRequest();
        request->prepareParams();
        request->release();
    }

    std::map<int, MapResourceMst*> records;
    std::vector<int> required = {1, 2, 3, 4, 99};
    bool gameScene = true;
};

TEST_F(MapResourceQueueTest, MissingFilesAreQueuedFromTheirFolderAndQuality)
{
    prepare();
    EXPECT_EQ(queued(), (std::vector<int>{1, 2, 3}));
}

TEST_F(MapResourceQueueTest, PresentFilesAreNotQueued)
{
    placeFile("fr/hd/map/Ver4_field.cpk");            // language folder, HD
    placeFile("common_lang/map/ios/Ver5_song.acb");   // sound: common folder, "sd" version
    placeFile("common_lang/hd/map/Ver7_cave.cpk");    // a common version wins over the language's
    prepare();
    EXPECT_EQ(queued(), std::vector<int>{});
}

TEST_F(MapResourceQueueTest, NothingIsQueuedOutsideAGameSceneOrWithoutIds)
{
    gameScene = false;
    prepare();
    EXPECT_EQ(queued(), std::vector<int>{});
    gameScene = true;
    required.clear();
    prepare();
    EXPECT_EQ(queued(), std::vector<int>{});
}
