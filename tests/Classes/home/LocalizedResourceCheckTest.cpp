// The localised-resource check after a master reload, gated by the scene really running: the
// title flow's start-up and login scenes hold it back, the title screen lets it queue the file
// of a raised language version that is missing, and nothing runs before any scene.

#include "tests/Classes/app/SceneStepFixture.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/app/StartupScene.h"
#include "Classes/data/AppVersionInfo.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/DownloadMstFileList.h"
#include "Classes/data/DownloadResourceList.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/ResourceMstList.h"
#include "Classes/data/ResourceVersionMstLocalize.h"
#include "Classes/data/ResourceVersionMstLocalizeList.h"
#include "Classes/home/HomeFeature.h"
#include "Classes/home/LoginScene.h"
#include "Classes/home/TitleScene.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/UrlSettings.h"
#include "tests/support/UnusedPort.h"

#include <picojson.h>

#include <string>

namespace {

constexpr const char* kVersionTable = "F_RESOURCE_VERSION_MST_LOCALIZE";

class LocalizedResourceCheckTest : public scenestep::SceneStepFixture<layertest::LayerScreenTest> {
protected:
    int m_tableVersion = 0;

    void SetUp() override
    {
        SceneStepFixture::SetUp();
        registerHomeFeature();
        // The scenes' own requests go nowhere.
        UrlSettings::setGameServerHost("127.0.0.1:" + std::to_string(testsupport::unusedLoopbackPort()));
        setResourceRefreshGate(nullptr);
        m_tableVersion = DataMstManager::shared()->getLoaderVersion(kVersionTable);
        ResourceLocale::setLanguageFolderSource([] { return std::string("fr"); });
        DownloadResourceList::shared()->clear();
        // One resource whose French version the reload raised to 4, its file not on the device.
        readRow(ResourceMstList::shared(), {{"9ZCEWn0z", "7"}, {"dX0SkK3j", "10"}, {"pJ56sAEo", "town.cpk"},
                                            {"3LHdc6Qa", "resources"}, {"drE35YcF", ""}});
        picojson::object versions{{"9ZCEWn0z", picojson::value("7")}};
        std::size_t count = 0;
        const LocalizedVersionKeys* keys = localizedVersionKeys(count);
        for (std::size_t i = 0; i < count; ++i)
            if (std::string(keys[i].folder) == "fr") {
                versions[keys[i].sdKey] = picojson::value("4");
                versions[keys[i].hdKey] = picojson::value("4");
            }
        ResourceVersionMstLocalizeList::shared()->readRecord(versions);
    }
    void TearDown() override
    {
        HttpConnector::shared()->cancelAll();
        // The reload took the table's new version for the loader: the next test's start finds it as before.
        DataMstManager::shared()->setLoaderVersion(kVersionTable, m_tableVersion);
        DownloadMstFileList::shared()->clear(false);
        DownloadResourceList::shared()->clear();
        ResourceMstList::shared()->clearData();
        ResourceVersionMstLocalizeList::shared()->clearData();
        ResourceLocale::setLanguageFolderSource(nullptr);
        setResourceRefreshGate(nullptr);
        UrlSettings::reset();
        AppVersionInfo::shared()->reset();
        SceneStepFixture::TearDown();
    }

    static void readRow(ResourceMstList* list, std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        picojson::object row;
        for (const auto& [key, value] : fields) row[key] = picojson::value(value);
        list->readRecord(row);
    }
    // The master reload of the title's download step, with the resource-version table among
    // the downloaded files; answers how many resources were queued.
    static unsigned int reloadAndCount()
    {
        DownloadMstFileList* list = DownloadMstFileList::shared();
        list->clear(false);
        list->addFile(kVersionTable, 5, 4, false);
        list->reloadDownloaded(false);
        list->clear(false);
        return DownloadResourceList::shared()->getPending()->count();
    }
    // Runs the scene until it is the director's running scene.
    void enter(engine::CCScene* scene)
    {
        engine::CCDirector* director = engine::CCDirector::sharedDirector();
        if (director->getRunningScene() == nullptr)
            director->runWithScene(scene);
        else
            director->replaceScene(scene);
        framesUntil([scene] { return running() == scene; }, 10);
        HttpConnector::shared()->cancelAll();
    }
};

}  // namespace

TEST_F(LocalizedResourceCheckTest, TheRunningTitleFlowSceneDecidesWhetherAMasterReloadQueuesMissingFiles)
{
    // Before any scene the check holds back.
    EXPECT_EQ(reloadAndCount(), 0u);

    auto* startup = StartupScene::create();
    enter(startup);
    ASSERT_EQ(running(), startup);
    EXPECT_EQ(reloadAndCount(), 0u) << "the start-up scene";

    // A login on a device that must update first: it goes no further than its entry, so the
    // process-wide store observer that its own tests count is not made here.
    AppVersionInfo::shared()->setUpdateRequired(true);
    engine::CCScene* login = createSceneById(LoginScene::kSceneId);
    ASSERT_NE(dynamic_cast<LoginScene*>(login), nullptr);
    enter(login);
    ASSERT_EQ(running(), login);
    EXPECT_EQ(reloadAndCount(), 0u) << "the login scene";
    AppVersionInfo::shared()->setUpdateRequired(false);
    // Its change to the update screen goes through before the title comes.
    framesUntil([login] { return running() != login; }, 10);

    engine::CCScene* title = createSceneById(TitleScene::kSceneId);
    ASSERT_NE(dynamic_cast<TitleScene*>(title), nullptr);
    enter(title);
    ASSERT_EQ(running(), title);
    ASSERT_EQ(reloadAndCount(), 1u) << "the title screen";
    auto* queued =
        dynamic_cast<ResourceVersionMstBase*>(DownloadResourceList::shared()->getPending()->objectForIntKey(7));
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getVersion(), 4);
    EXPECT_EQ(queued->getPath(), "");
}
