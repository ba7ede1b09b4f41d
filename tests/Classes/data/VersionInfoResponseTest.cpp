#include "Classes/data/DataResponseParts.h"
#include "Classes/data/DownloadMstFile.h"
#include "Classes/net/ResponseTagTable.h"
#include "tests/Classes/data/DownloadFixture.h"

namespace {

class VersionInfoResponseTest : public DownloadFixture {
protected:
    void SetUp() override
    {
        DownloadFixture::SetUp();
        registerDataResponseParts();
    }

    // Parses `json` (the answer body) through the tag table.
    static bool parse(const char* tag, const std::string& json, bool versionInfoFlag = false)
    {
        picojson::value body;
        EXPECT_EQ(picojson::parse(body, json), "") << json;
        return parseBodyTag(body.get<picojson::object>(), tag, false, versionInfoFlag);
    }
};

TEST_F(VersionInfoResponseTest, QueuesKnownFilesSetsSetVersionsAndLoadersTakeNewVersionsAtTheEnd)
{
    DataMstManager* manager = DataMstManager::shared();
    manager->setLoaderVersion("F_UNIT_MST", 7);
    manager->setLoaderVersion("F_AREA_MST", 3);
    ASSERT_TRUE(parse("v9eXq07H", R"({"v9eXq07H":[
        {"a4hXTIm0":"F_UNIT_MST","wM9AfX6I":"7"},
        {"a4hXTIm0":"F_AREA_MST","wM9AfX6I":4},
        {"a4hXTIm0":"F_RSC_VERSION","wM9AfX6I":"12"},
        {"a4hXTIm0":"F_MST_VERSION","wM9AfX6I":"30"},
        {"a4hXTIm0":"F_MATERIA_LIMIT_MST","wM9AfX6I":"2"},
        {"a4hXTIm0":"F_SOMETHING_ELSE","wM9AfX6I":"5","zzzzzzzz":"x"}]})"));

    DownloadMstFileList* list = DownloadMstFileList::shared();
    ASSERT_EQ(list->getFileCount(false), 3u);
    EXPECT_EQ(list->getFileCount(true), 0u);
    // An equal version is queued too: the list decides what is fetched.
    const DownloadMstFile* unit = list->getFile(0, false);
    EXPECT_EQ(unit->getKey(), "F_UNIT_MST");
    EXPECT_EQ(unit->getNewVersion(), 7);
    EXPECT_EQ(unit->getOldVersion(), 7);
    EXPECT_EQ(list->getFile(1, false)->getOldVersion(), 3);
    EXPECT_EQ(list->getFile(2, false)->getKey(), "F_MATERIA_LIMIT_MST");
    EXPECT_EQ(list->getFile(2, false)->getOldVersion(), 0);
    EXPECT_FALSE(list->contains("F_SOMETHING_ELSE", false));

    EXPECT_EQ(manager->getResourceVersion(), 12u);
    EXPECT_EQ(manager->getMstVersion(), 30u);
    EXPECT_EQ(manager->getLoaderVersion("F_AREA_MST"), 4);
    EXPECT_EQ(manager->getLoaderVersion("F_UNIT_MST"), 7);
}

TEST_F(VersionInfoResponseTest, SetVersionsAreReadUnsignedUpToThirtyTwoBits)
{
    DataMstManager* manager = DataMstManager::shared();
    ASSERT_TRUE(parse("v9eXq07H", R"({"v9eXq07H":[
        {"a4hXTIm0":"F_RSC_VERSION","wM9AfX6I":"3000000000"},
        {"a4hXTIm0":"F_MST_VERSION","wM9AfX6I":"4294967295"}]})"));
    EXPECT_EQ(manager->getResourceVersion(), 3000000000u);
    EXPECT_EQ(manager->getMstVersion(), 4294967295u);
    // Past 32 bits, or a file version past the list's range: refused, nothing changes.
    EXPECT_FALSE(parse("v9eXq07H", R"({"v9eXq07H":[{"a4hXTIm0":"F_MST_VERSION","wM9AfX6I":"4294967296"}]})"));
    EXPECT_EQ(manager->getMstVersion(), 4294967295u);
    EXPECT_FALSE(parse("v9eXq07H", R"({"v9eXq07H":[{"a4hXTIm0":"F_UNIT_MST","wM9AfX6I":"3000000000"}]})"));
    EXPECT_FALSE(DownloadMstFileList::shared()->contains("F_UNIT_MST", false));
    manager->setResourceVersion(0);
    manager->setMstVersion(0);
}

TEST_F(VersionInfoResponseTest, AVersionNotAboveZeroFailsAfterEarlierRecordsQueued)
{
    for (const char* bad : {R"("0")", R"("-2")", R"("")"}) {
        DownloadMstFileList::shared()->clear(false);
        const std::string json = std::string(R"({"v9eXq07H":[{"a4hXTIm0":"F_AREA_MST","wM9AfX6I":"4"},)") +
                                 R"({"a4hXTIm0":"F_UNIT_MST","wM9AfX6I":)" + bad + "}]}";
        EXPECT_FALSE(parse("v9eXq07H", json)) << bad;
        EXPECT_EQ(DownloadMstFileList::shared()->getFileCount(false), 1u) << bad;
    }
    EXPECT_FALSE(parse("v9eXq07H", R"({"v9eXq07H":[{"a4hXTIm0":"F_UNIT_MST"}]})"));
    // The loaders still took the version of the record read before the refusal.
    EXPECT_EQ(DataMstManager::shared()->getLoaderVersion("F_AREA_MST"), 4);
}

TEST_F(VersionInfoResponseTest, TheBackgroundFlagComesFromTheAnsweredRequest)
{
    ASSERT_TRUE(parse("v9eXq07H", R"({"v9eXq07H":[{"a4hXTIm0":"F_UNIT_MST","wM9AfX6I":"2"}]})", true));
    EXPECT_EQ(DownloadMstFileList::shared()->getFileCount(true), 1u);
    EXPECT_TRUE(DownloadMstFileList::shared()->getFile(0, true)->isBackground());
    EXPECT_EQ(DownloadMstFileList::shared()->getFileCount(false), 0u);
}

TEST_F(VersionInfoResponseTest, AppVersionPartKeepsOnlyAWebStoreAddress)
{
    AppVersionInfo* info = AppVersionInfo::shared();
    EXPECT_FALSE(info->isUpdateRequired());
    ASSERT_TRUE(parse("hcD0ej1v", R"({"hcD0ej1v":{"1X65WPLU":"https://store.example/app","Wk1v6upb":"Update now"}})"));
    EXPECT_TRUE(info->isUpdateRequired());
    EXPECT_EQ(info->getMessage(), "Update now");
    EXPECT_EQ(info->getStoreUrl(), "https://store.example/app");
    info->setStoreUrl("http://store.example/plain");
    EXPECT_EQ(info->getStoreUrl(), "http://store.example/plain");
    for (const char* refused : {"itms://x", "javascript:alert(1)", "store.example/http://x"}) {
        info->setStoreUrl(refused);
        EXPECT_EQ(info->getStoreUrl(), "") << refused;
    }
}

}  // namespace
