#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/game_center/GameCenter.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/system_info/SystemInfo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using engine::platform::PlatformUserDefaults;

namespace {

class PlatformHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::platform::setWritableDataRoot(root.path());
        PlatformUserDefaults::resetStandard();
    }
    void TearDown() override
    {
        PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
        setSocialBindStateSource(nullptr);
        platform::SystemInfo::shared().reset();
        platform::Pasteboard::general().reset();
        LogSink::setListener(nullptr);
        platform::GameCenter::shared().reset();
    }
    testsupport::TempDir root;
};

TEST_F(PlatformHelpersTest, SettingsSurviveARestart)
{
    EXPECT_FALSE(loadUserDefault("never_written").has_value());
    saveUserDefault("empty", "");
    saveUserDefault("server_url", "https://example.test/\xE6\x97\xA5");
    setSocialBindStateSource([] { return 1; });
    saveSocialBindState();

    PlatformUserDefaults::resetStandard();  // what a new process would read from the file
    ASSERT_TRUE(loadUserDefault("empty").has_value());
    EXPECT_EQ(*loadUserDefault("empty"), "");
    EXPECT_EQ(loadUserDefault("server_url").value_or("?"), "https://example.test/\xE6\x97\xA5");
    EXPECT_EQ(loadUserDefault("facebook_bind").value_or("?"), "1");

    setSocialBindStateSource([] { return 7; });
    saveSocialBindState();
    EXPECT_EQ(loadUserDefault("facebook_bind").value_or("?"), "0");
    // A number under a key is not a text.
    PlatformUserDefaults::standard().setInt("count", 3);
    EXPECT_FALSE(loadUserDefault("count").has_value());
}

TEST_F(PlatformHelpersTest, BundleValuesComeFromThePropertyList)
{
    const std::string plist = root.write("Info.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>CFBundleShortVersionString</key><string>2.4.1</string>
<key>Build</key><integer>77</integer>
<key>List</key><array><string>x</string></array>
</dict></plist>)");
    ASSERT_TRUE(platform::SystemInfo::shared().loadBundleInfo(plist));
    EXPECT_EQ(getInfoPlistValue("CFBundleShortVersionString"), "2.4.1");
    EXPECT_EQ(getInfoPlistValue("Build"), "77");
    EXPECT_EQ(getInfoPlistValue("List"), "");
    EXPECT_EQ(getInfoPlistValue("Missing"), "");
    EXPECT_EQ(getInfoPlistValue(nullptr), "");
    platform::SystemInfo::shared().setLocalizedInfoValue("CFBundleDisplayName", "Lumo");
    platform::SystemInfo::shared().setInfoValue("CFBundleDisplayName", "lumo");
    EXPECT_EQ(getLocalizedInfoPlistValue("CFBundleDisplayName"), "Lumo");
    EXPECT_EQ(getLocalizedInfoPlistValue("Build"), "77");

    EXPECT_FALSE(platform::SystemInfo::shared().loadBundleInfo(root.write("bad.plist", "<plist><dict><key>")));
    EXPECT_EQ(getInfoPlistValue("Build"), "77");
}

TEST_F(PlatformHelpersTest, PasteboardTextIsNeverLogged)
{
    std::vector<std::string> lines;
    LogSink::setListener([&lines](const std::string& line) { lines.push_back(line); });
    copyToPasteboard("invite-code-4471");
    EXPECT_EQ(platform::Pasteboard::general().value("public.utf8-plain-text"), "invite-code-4471");
    EXPECT_TRUE(lines.empty());
}

TEST_F(PlatformHelpersTest, AFailedAchievementResetLogsTheDescription)
{
    std::vector<std::string> lines;
    LogSink::setListener([&lines](const std::string& line) { lines.push_back(line); });
    platform::GameCenter& center = platform::GameCenter::shared();

    resetGameCenterAchievements();
    center.step();
    EXPECT_TRUE(lines.empty());  // success is silent

    center.failNextReset("The requested operation could not be completed: 100% busy");
    resetGameCenterAchievements();
    EXPECT_TRUE(lines.empty());  // nothing until the service answers
    center.step();
    ASSERT_EQ(lines.size(), 1u);
    // The description itself: a "%" in it is not read as a format.
    EXPECT_EQ(lines[0], "The requested operation could not be completed: 100% busy");
    EXPECT_EQ(center.resetRequestCount(), 2);
}

TEST_F(PlatformHelpersTest, DeviceValuesComeFromThePlatformSettings)
{
    engine::PlatformSettings::setSystemVersion(9.3f);
    engine::PlatformSettings::setScreenSize(engine::CCSize(375, 667));
    EXPECT_FLOAT_EQ(getSystemVersion(), 9.3f);
    EXPECT_EQ(getMainScreenSize().width, 375);
    EXPECT_EQ(getMainScreenSize().height, 667);
    engine::PlatformSettings::reset();
}

TEST_F(PlatformHelpersTest, RemovingStaysInsideTheDataRootAndNeverFollowsLinks)
{
    testsupport::TempDir outside;
    const std::string precious = outside.write("precious.txt", "keep");
    const std::string docs = engine::platform::documentsFolder();
    ASSERT_TRUE(engine::platform::ensureFolder(docs + "sub"));
    root.write("Documents/sub/a.txt", "x");
    fs::create_directory_symlink(outside.path(), docs + "link");
    fs::create_symlink(precious, docs + "filelink");

    removeFile(docs + "link/precious.txt");                 // through a link: refused
    removeFile(docs + "../../" + fs::path(outside.path()).filename().string());  // climbs out: refused
    removeFile(outside.path());                              // outside: refused
    removeFile(root.path());                                 // the root itself: refused
    EXPECT_TRUE(fs::exists(precious));
    EXPECT_TRUE(fs::exists(root.path()));

    removeFile(docs + "filelink");  // the link goes, its target stays
    EXPECT_FALSE(fs::exists(fs::symlink_status(docs + "filelink")));
    EXPECT_TRUE(fs::exists(precious));
    removeFile(docs + "link");
    EXPECT_TRUE(fs::exists(precious));
    removeFile(docs + "sub");
    EXPECT_FALSE(fs::exists(docs + "sub"));
    removeFile(docs + "missing");  // ignored
}

TEST_F(PlatformHelpersTest, ClearingTheCachesKeepsTheFolderAndWhatLinksPointTo)
{
    const std::string caches = engine::platform::cachesFolder();
    clearCachesDirectory();  // no folder yet: nothing happens
    ASSERT_TRUE(engine::platform::ensureFolder(caches + "deep/er"));
    root.write("Library/Caches/deep/er/f.bin", "x");
    root.write("Library/Caches/top.bin", "x");
    testsupport::TempDir outside;
    const std::string precious = outside.write("precious.txt", "keep");
    fs::create_directory_symlink(outside.path(), caches + "link");

    clearCachesDirectory();
    EXPECT_TRUE(fs::is_directory(caches));
    EXPECT_TRUE(fs::is_empty(caches));
    EXPECT_TRUE(fs::exists(precious));
    clearCachesDirectory();
    EXPECT_TRUE(fs::is_directory(caches));
}

TEST_F(PlatformHelpersTest, EngineDictionariesKeepStringsArraysAndDictionariesOnly)
{
    engine::CCDictionary* dict = engine::CCDictionary::create();
    dict->setObjectForKey(engine::CCString::create("text"), "s");
    dict->setObjectForKey(engine::CCInteger::create(5), "n");
    engine::CCDictionary* inner = engine::CCDictionary::create();
    inner->setObjectForKey(engine::CCString::create("deep"), "d");
    dict->setObjectForKey(inner, "inner");
    dict->setObjectForKey(engine::CCArray::create(engine::CCString::create("a"), engine::CCInteger::create(1),
                                                  engine::CCString::create("b")),
                          "list");

    plist_t out = ccDictionaryToNSDictionary(dict);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(plist_dict_get_size(out), 3u);
    EXPECT_EQ(plist_dict_get_item(out, "n"), nullptr);
    char* text = nullptr;
    plist_get_string_val(plist_dict_get_item(out, "s"), &text);
    EXPECT_STREQ(text, "text");
    std::free(text);
    plist_t list = plist_dict_get_item(out, "list");
    ASSERT_EQ(plist_array_get_size(list), 2u);
    plist_get_string_val(plist_array_get_item(list, 1), &text);
    EXPECT_STREQ(text, "b");
    std::free(text);
    plist_get_string_val(plist_dict_get_item(plist_dict_get_item(out, "inner"), "d"), &text);
    EXPECT_STREQ(text, "deep");
    std::free(text);
    plist_free(out);

    plist_t empty = ccDictionaryToNSDictionary(nullptr);
    EXPECT_EQ(plist_dict_get_size(empty), 0u);
    plist_free(empty);
}

}  // namespace
