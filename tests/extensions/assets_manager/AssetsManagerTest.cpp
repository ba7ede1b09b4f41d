#include "extensions/assets_manager/AssetsManager.h"

#include "engine/CCDirector.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScheduler.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "engine/support/CCUserDefault.h"
#include "platform/ResourceRoot.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace engine;
using engine::extension::AssetsManager;
using engine::extension::AssetsManagerDelegate;
using testsupport::LoopbackServer;
using testsupport::TempDir;
using testsupport::waitUntil;
using testsupport::ZipEntry;

namespace {

class Recorder : public AssetsManagerDelegate {
public:
    void onError(AssetsManager::ErrorCode code) override { errors.push_back(code); }
    void onProgress(int percent) override { progress.push_back(percent); }
    void onSuccess() override { ++successes; }
    bool finished() const { return successes > 0 || !errors.empty(); }

    std::vector<int> errors;
    std::vector<int> progress;
    int successes = 0;
};

class AssetsManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setResourceRoot(res.path());
        platform::setWritableDataRoot(data.path());
        platform::PlatformUserDefaults::resetStandard();
        CCUserDefault::purgeSharedUserDefault();
        CCFileUtils::purgeFileUtils();
        storage = data.file("storage");
        std::filesystem::create_directory(storage);

        server.server().Get("/version", [this](const httplib::Request&, httplib::Response& res) {
            ++versionFetches;
            std::lock_guard<std::mutex> lock(mutex);
            res.set_content(versionBody, "text/plain");
        });
        server.server().Get("/pack.zip", [this](const httplib::Request&, httplib::Response& res) {
            ++packageFetches;
            std::lock_guard<std::mutex> lock(mutex);
            res.set_content(packageBytes, "application/zip");
        });
        server.server().Get("/endless.zip", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/zip", [](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return sink.write("xxxxxxxx", 8);
            });
        });
        server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("9", "text/plain");  // an error page that reads like a version
        });
        server.server().Get("/missing.zip", [this](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            std::lock_guard<std::mutex> lock(mutex);
            res.set_content(packageBytes, "application/zip");
        });
        ASSERT_TRUE(server.start());
    }

    void TearDown() override
    {
        manager.reset();
        CCFileUtils::purgeFileUtils();
        CCUserDefault::purgeSharedUserDefault();
        platform::PlatformUserDefaults::resetStandard();
        platform::setWritableDataRoot("");
        platform::setResourceRoot("");
    }

    void serve(const std::string& version, const std::vector<ZipEntry>& entries)
    {
        const std::string zip = res.file("made.zip");
        ASSERT_TRUE(testsupport::writeZip(zip, entries));
        std::lock_guard<std::mutex> lock(mutex);
        versionBody = version;
        packageBytes = TempDir::read(zip);
    }

    AssetsManager* make(const std::string& packagePath, const std::string& versionUrl = "")
    {
        manager = std::make_unique<AssetsManager>(server.url(packagePath).c_str(),
                                                  (versionUrl.empty() ? server.url("/version") : versionUrl).c_str(),
                                                  storage.c_str());
        manager->setDelegate(&recorder);
        return manager.get();
    }

    void frame() { CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60.0f); }

    // Steps frames until the delegate heard the end of the cycle.
    void runToEnd()
    {
        ASSERT_TRUE(waitUntil([&] {
            frame();
            return recorder.finished();
        }));
        // Later messages of the same cycle (none are expected) would show up here.
        for (int i = 0; i < 3; ++i)
            frame();
    }

    static std::string defaults(const char* key) { return CCUserDefault::sharedUserDefault()->getStringForKey(key); }
    static void setDefaults(const char* key, const std::string& v)
    {
        CCUserDefault::sharedUserDefault()->setStringForKey(key, v);
    }

    TempDir res, data;
    std::string storage;
    LoopbackServer server;
    std::mutex mutex;
    std::string versionBody = "1";
    std::string packageBytes;
    std::atomic<int> versionFetches{0}, packageFetches{0};
    Recorder recorder;
    std::unique_ptr<AssetsManager> manager;
};

TEST_F(AssetsManagerTest, StoragePathEndsWithASlashUnlessEmpty)
{
    const std::pair<const char*, const char*> cases[] = {{"a/b", "a/b/"}, {"a/", "a/"}, {"", ""}};
    AssetsManager m;
    for (const auto& [in, out] : cases) {
        m.setStoragePath(in);
        EXPECT_STREQ(m.getStoragePath(), out);
    }
    EXPECT_STREQ(AssetsManager("p.zip", "v", "s").getStoragePath(), "s/");
}

TEST_F(AssetsManagerTest, NewPackageIsDownloadedExtractedAndRecorded)
{
    serve("2", {{"data/", ""}, {"data/a.png", "pixels"}, {"top.txt", "top", 0}});
    const mode_t mask = ::umask(022);
    make("/pack.zip")->update();
    runToEnd();
    EXPECT_EQ(::umask(mask), 022u);  // left as it was

    EXPECT_EQ(recorder.successes, 1);
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(TempDir::read(storage + "/data/a.png"), "pixels");
    EXPECT_EQ(TempDir::read(storage + "/top.txt"), "top");
    struct stat info {};
    ASSERT_EQ(::stat((storage + "/data").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    EXPECT_FALSE(std::filesystem::exists(storage + "/" + AssetsManager::kTempPackageFileName));
    EXPECT_EQ(defaults(AssetsManager::kKeyOfVersion), "2");
    EXPECT_EQ(defaults(AssetsManager::kKeyOfDownloadedVersion), "");
    EXPECT_EQ(manager->getVersion(), "2");
    EXPECT_EQ(CCFileUtils::sharedFileUtils()->getSearchPaths().front(), storage + "/");
    // Progress is reported once per change of percent, ending at 100.
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_EQ(recorder.progress.back(), 100);
    for (std::size_t i = 1; i < recorder.progress.size(); ++i)
        EXPECT_NE(recorder.progress[i], recorder.progress[i - 1]);

    // The same version again: nothing new.
    recorder = Recorder();
    manager->update();
    runToEnd();
    EXPECT_EQ(recorder.errors, std::vector<int>{AssetsManager::kErrorNoNewVersion});
    EXPECT_EQ(packageFetches.load(), 1);
}

TEST_F(AssetsManagerTest, EqualVersionPutsTheStorageFirstWithoutADownload)
{
    setDefaults(AssetsManager::kKeyOfVersion, "7");
    serve("7", {{"x.txt", "x"}});
    make("/pack.zip")->update();
    EXPECT_TRUE(recorder.errors.empty());  // reported on a frame, not at once
    EXPECT_EQ(CCFileUtils::sharedFileUtils()->getSearchPaths().front(), storage + "/");
    runToEnd();
    EXPECT_EQ(recorder.errors, std::vector<int>{AssetsManager::kErrorNoNewVersion});
    EXPECT_EQ(packageFetches.load(), 0);
}

TEST_F(AssetsManagerTest, FailuresAndRefusals)
{
    const std::string unreachable = "http://127.0.0.1:" + std::to_string(testsupport::unusedLoopbackPort()) + "/v";
    make("/pack.zip", unreachable)->update();
    runToEnd();
    EXPECT_EQ(recorder.errors, std::vector<int>{AssetsManager::kErrorNetwork});

    // A package URL without ".zip", or an empty one, makes update do nothing at all.
    for (const char* package : {"/pack.tar", ""}) {
        recorder = Recorder();
        AssetsManager* m = make("/pack.zip");
        m->setPackageUrl(package[0] ? server.url(package).c_str() : "");
        m->update();
        for (int i = 0; i < 5; ++i)
            frame();
        EXPECT_FALSE(recorder.finished());
        EXPECT_TRUE(recorder.progress.empty());
    }
    EXPECT_EQ(versionFetches.load(), 0);

    // A storage folder that does not exist cannot take the package.
    recorder = Recorder();
    serve("5", {{"x.txt", "x"}});
    storage = data.file("nowhere");
    make("/pack.zip")->update();
    runToEnd();
    EXPECT_EQ(recorder.errors, std::vector<int>{AssetsManager::kErrorCreateFile});
}

TEST_F(AssetsManagerTest, EntriesThatLeaveTheStorageFailTheExtraction)
{
    const std::vector<std::vector<ZipEntry>> packages = {
        {{"ok.txt", "fine"}, {"../evil.txt", "evil"}},
        {{"/evil.txt", "evil"}},
        {{"data/", ""}, {"data/../../evil.txt", "evil"}},
        {{std::string(600, 'n'), "long"}},
        {{"missing-folder/a.txt", "no parent entry"}},
    };
    int version = 10;
    for (const auto& package : packages) {
        SCOPED_TRACE(package.back().name.substr(0, 30));
        recorder = Recorder();
        serve(std::to_string(++version), package);
        make("/pack.zip")->update();
        runToEnd();
        EXPECT_EQ(recorder.errors, std::vector<int>{AssetsManager::kErrorUncompress});
        EXPECT_EQ(recorder.successes, 0);
        EXPECT_FALSE(std::filesystem::exists(data.file("evil.txt")));
        EXPECT_FALSE(std::filesystem::exists("/evil.txt"));
        // The package stays recorded as downloaded for another try.
        EXPECT_EQ(defaults(AssetsManager::kKeyOfDownloadedVersion), std::to_string(version));
        EXPECT_NE(defaults(AssetsManager::kKeyOfVersion), std::to_string(version));
    }
    // A package that is no zip at all.
    recorder = Recorder();
    {
        std::lock_guard<std::mutex> lock(mutex);
        versionBody = "99";
        packageBytes = "not a zip archive";
    }
    make("/pack.zip")->update();
    runToEnd();
    EXPECT_EQ(recorder.errors, std::vector<int>{AssetsManager::kErrorUncompress});
}

TEST_F(AssetsManagerTest, DownloadedPackageIsExtractedNextTimeWithoutATransfer)
{
    const std::string zip = storage + "/" + AssetsManager::kTempPackageFileName;
    ASSERT_TRUE(testsupport::writeZip(zip, {{"kept.txt", "from disk"}}));
    setDefaults(AssetsManager::kKeyOfDownloadedVersion, "3");
    serve("3", {{"kept.txt", "from the server"}});
    make("/pack.zip")->update();
    runToEnd();
    EXPECT_EQ(recorder.successes, 1);
    EXPECT_EQ(packageFetches.load(), 0);
    EXPECT_EQ(TempDir::read(storage + "/kept.txt"), "from disk");
    EXPECT_EQ(defaults(AssetsManager::kKeyOfVersion), "3");
}

TEST_F(AssetsManagerTest, DestroyingTheManagerEndsARunningDownload)
{
    serve("4", {});
    AssetsManager* m = make("/endless.zip");
    m->update();
    m->update();  // a cycle runs: nothing more happens
    ASSERT_TRUE(waitUntil([&] {
        frame();
        return !recorder.progress.empty();
    }));
    manager.reset();  // joins the worker, whose transfer gives up
    EXPECT_EQ(recorder.successes, 0);
}

}  // namespace

namespace {

TEST_F(AssetsManagerTest, MessagesOfADestroyedManagerAreNeverDelivered)
{
    setDefaults(AssetsManager::kKeyOfVersion, "6");
    serve("6", {});
    make("/pack.zip")->update();  // an answer is queued for the next frame
    manager.reset();
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_FALSE(recorder.finished());
}

}  // namespace

TEST_F(AssetsManagerTest, ErrorStatusesAndOversizedOrForeignAnswersAreNetworkErrors)
{
    serve("2", {{"x.txt", "x"}});
    const std::string bigVersion(5000, '7');
    struct Case {
        const char* what;
        std::string versionUrl;
        std::string package;
        std::size_t maxPackage;
    } cases[] = {
        {"a 404 version page", server.url("/missing"), "/pack.zip", 1u << 20},
        {"a 500 package", "", "/missing.zip", 1u << 20},
        {"a package over its limit", "", "/pack.zip", 16},
        {"a scheme other than http and https", "file:///etc/hostname", "/pack.zip", 1u << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recorder = Recorder();
        AssetsManager* m = make(c.package, c.versionUrl);
        m->setMaxPackageSize(c.maxPackage);
        m->update();
        runToEnd();
        EXPECT_EQ(recorder.errors, std::vector<int>{AssetsManager::kErrorNetwork});
        EXPECT_EQ(recorder.successes, 0);
        EXPECT_EQ(defaults(AssetsManager::kKeyOfVersion), "");
        EXPECT_EQ(defaults(AssetsManager::kKeyOfDownloadedVersion), "");
        EXPECT_FALSE(std::filesystem::exists(storage + "/x.txt"));
    }
    // A version file longer than any version string.
    recorder = Recorder();
    serve(bigVersion, {{"x.txt", "x"}});
    make("/pack.zip")->update();
    runToEnd();
    EXPECT_EQ(recorder.errors, std::vector<int>{AssetsManager::kErrorNetwork});
    EXPECT_EQ(packageFetches.load(), 1);  // only the 2xx package case that went over its limit
}
