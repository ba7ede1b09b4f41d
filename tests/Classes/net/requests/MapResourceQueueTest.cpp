#include "tests/Classes/net/requests/RequestFixture.h"

#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/MapResourceMstList.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMapVersionMstLocalizeList.h"
#include "Classes/data/ResourceMstBase.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/net/TextCipher.h"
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
        DataMstManager::shared()->registerLoaders();
        DataMstManager::shared()->setLoaderVersion("F_RESOURCE_MAP_MST", 1);
        addResource(1, 10, "field.cpk", {{"fr", {3, 4}}});                    // only in the language folder
        addResource(2, 400, "song.acb", {{"common_lang", {5, 6}}});            // sound: common, "sd"
        addResource(3, 10, "cave.cpk", {{"common_lang", {2, 7}}, {"fr", {9, 9}}});
        addResource(4, 10, "absent.cpk", {});                                 // no version row
        writeMapTable();
        MapResourceSource source;
        source.requiredIds = [this] { return required; };
        source.gameSceneRunning = [this] { return gameScene; };
        BaseRequest::setMapResourceSource(source);
    }
    void TearDown() override
    {
        BaseRequest::setMapResourceSource(MapResourceSource());
        MapResourceMstList::shared()->resetIndex();
        ResourceLocale::setLanguageFolderSource(nullptr);
        ResourceLocale::setHDSource(nullptr);
        ResourceMapVersionMstLocalizeList::shared()->clearData();
        DownloadResourceList::shared()->clear();
        RequestFixture::TearDown();
    }

    void addResource(int id, int type, const std::string& name, std::map<std::string, std::pair<int, int>> versions)
    {
        rows.push_back(picojson::value(picojson::object{{"Xtg01gcC", picojson::value(static_cast<double>(id))},
                                                        {"dX0SkK3j", picojson::value(std::to_string(type))},
                                                        {"pJ56sAEo", picojson::value(name)},
                                                        {"3LHdc6Qa", picojson::value("map")}})
                           .serialize());
        if (versions.empty()) return;
        ResourceVersionMstLocalizeBase* row = ResourceMapVersionMstLocalizeList::shared()->createRecord();
        for (const auto& [folder, pair] : versions) row->setVersions(folder, pair.first, pair.second);
        ResourceMapVersionMstLocalizeList::shared()->setObject(row, id);
    }
    // The map-resource table's master file, enciphered as the content server writes it, loaded.
    void writeMapTable()
    {
        std::string text, line;
        for (const std::string& row : rows) {
            encryptAes256Base64(row.c_str(), kMapResourceTestKey, line);
            text += line + "\n";
        }
        std::filesystem::create_directories(getWritableDirectory());
        std::ofstream(getWritableDirectory() + "Ver1_C0HjE5OB.dat", std::ios::binary) << text;
        ASSERT_EQ(MapResourceMstList::shared()->load(), 0);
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

    std::vector<std::string> rows;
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
    // Nor while the map-resource table has no rows.
    required = {1, 2, 3};
    MapResourceMstList::shared()->resetIndex();
    prepare();
    EXPECT_EQ(queued(), std::vector<int>{});
}
