#include "engine/support/CCUserDefault.h"

#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using engine::CCUserDefault;
using engine::platform::PlatformUserDefaults;
using Status = engine::CCUserDefault::LegacyFileStatus;
using testsupport::TempDir;

namespace {

class CCUserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(dir.path().empty());
        engine::platform::setWritableDataRoot(dir.path());
        PlatformUserDefaults::resetStandard();
        CCUserDefault::purgeSharedUserDefault();
        ud = CCUserDefault::sharedUserDefault();
    }
    void TearDown() override
    {
        CCUserDefault::purgeSharedUserDefault();
        PlatformUserDefaults::resetStandard();
        engine::platform::setWritableDataRoot("");
    }
    // The legacy file lies in the caches folder under the data root.
    std::string xmlPath() const { return dir.file("Library/Caches/UserDefault.xml"); }
    void writeXml(const std::string& text) const { dir.write("Library/Caches/UserDefault.xml", text); }
    bool xmlExists() const { return std::filesystem::exists(xmlPath()); }
    std::string storePath() const { return dir.file(PlatformUserDefaults::kStandardFileName); }

    TempDir dir;
    CCUserDefault* ud = nullptr;
};

TEST_F(CCUserDefaultTest, SharedInstanceAndLegacyPath)
{
    EXPECT_EQ(CCUserDefault::sharedUserDefault(), ud);
    EXPECT_EQ(CCUserDefault::xmlFilePath(), xmlPath());
    CCUserDefault::purgeSharedUserDefault();
    EXPECT_EQ(CCUserDefault::xmlFilePath(), "");
    EXPECT_NE(CCUserDefault::sharedUserDefault(), nullptr);
    EXPECT_EQ(CCUserDefault::xmlFilePath(), xmlPath());
}

TEST_F(CCUserDefaultTest, BoolOfANeverStoredKeyIsTheDefaultAndASetValueIsSeenWithoutFlush)
{
    EXPECT_FALSE(ud->getBoolForKey("sound", false));
    EXPECT_TRUE(ud->getBoolForKey("sound", true));
    ud->setBoolForKey("sound", true);
    EXPECT_TRUE(ud->getBoolForKey("sound", false));
    EXPECT_FALSE(std::filesystem::exists(storePath()));  // not written before a flush
    ud->setBoolForKey("sound", false);
    EXPECT_FALSE(ud->getBoolForKey("sound", true));
}

TEST_F(CCUserDefaultTest, FlushPersistsTheValues)
{
    ud->setBoolForKey("b", true);
    ud->setStringForKey("s", std::string("h\xc3\xa9llo\nworld", 13));
    EXPECT_TRUE(ud->flush());
    PlatformUserDefaults::resetStandard();
    CCUserDefault::purgeSharedUserDefault();
    ud = CCUserDefault::sharedUserDefault();
    EXPECT_TRUE(ud->getBoolForKey("b", false));
    EXPECT_EQ(ud->getStringForKey("s"), std::string("h\xc3\xa9llo\nworld", 13));
}

TEST_F(CCUserDefaultTest, StringOfAMissingKeyIsTheDefaultOrEmpty)
{
    EXPECT_EQ(ud->getStringForKey("name"), "");
    EXPECT_EQ(ud->getStringForKey("name", "guest"), "guest");
    ud->setStringForKey("name", "Mossel");
    EXPECT_EQ(ud->getStringForKey("name", "guest"), "Mossel");
}

TEST_F(CCUserDefaultTest, NullKeysAnswerTheDefaultAndStoreNothing)
{
    EXPECT_TRUE(ud->getBoolForKey(nullptr, true));
    EXPECT_EQ(ud->getStringForKey(nullptr, "d"), "d");
    ud->setBoolForKey(nullptr, true);
    ud->setStringForKey(nullptr, "x");
    EXPECT_TRUE(PlatformUserDefaults::standard().keys().empty());
}

TEST_F(CCUserDefaultTest, ABooleanMigratesOutOfTheXmlFileWhichThenDisappears)
{
    writeXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userDefaultRoot><key>true</key></userDefaultRoot>\n");
    EXPECT_TRUE(ud->getBoolForKey("key", false));
    EXPECT_EQ(CCUserDefault::legacyFileStatus(), Status::Ok);
    EXPECT_TRUE(PlatformUserDefaults::standard().getBool("key", false));
    // The getter flushed: the value is on disk.
    EXPECT_TRUE(PlatformUserDefaults(storePath()).getBool("key", false));
    // The file is left with a root without children ...
    ASSERT_TRUE(xmlExists());
    const std::string left = TempDir::read(xmlPath());
    EXPECT_NE(left.find("userDefaultRoot"), std::string::npos);
    EXPECT_EQ(left.find("<key>"), std::string::npos);
    // ... and the next lookup of any key removes it.
    EXPECT_FALSE(ud->getBoolForKey("other", false));
    EXPECT_FALSE(xmlExists());
    EXPECT_TRUE(ud->getBoolForKey("key", false));
}

TEST_F(CCUserDefaultTest, OnlyTheExactTextTrueIsTrue)
{
    writeXml("<r><a>TRUE</a><b>1</b><c>true</c><keep>x</keep></r>");
    EXPECT_FALSE(ud->getBoolForKey("a", true));
    EXPECT_FALSE(ud->getBoolForKey("b", true));
    EXPECT_TRUE(ud->getBoolForKey("c", false));
    EXPECT_TRUE(PlatformUserDefaults::standard().hasKey("a"));
    EXPECT_FALSE(PlatformUserDefaults::standard().getBool("a", true));
    EXPECT_TRUE(xmlExists());
    EXPECT_NE(TempDir::read(xmlPath()).find("<keep>"), std::string::npos);
}

TEST_F(CCUserDefaultTest, AStringMigratesWithItsTextAndTheOtherKeysStay)
{
    writeXml("<r><name>Mossel &amp; Tarvik</name><level>12</level></r>");
    EXPECT_EQ(ud->getStringForKey("name", "none"), "Mossel & Tarvik");
    EXPECT_EQ(PlatformUserDefaults::standard().getString("name"), "Mossel & Tarvik");
    EXPECT_EQ(ud->getStringForKey("name", "none"), "Mossel & Tarvik");  // now from the store
    const std::string left = TempDir::read(xmlPath());
    EXPECT_EQ(left.find("<name>"), std::string::npos);
    EXPECT_NE(left.find("<level>12</level>"), std::string::npos);
    EXPECT_EQ(ud->getStringForKey("level"), "12");
}

TEST_F(CCUserDefaultTest, AnElementWithoutAChildIsDroppedAndTheStoreAnswers)
{
    PlatformUserDefaults::standard().setString("empty", "from store");
    PlatformUserDefaults::standard().setBool("flag", true);
    writeXml("<r><empty/><flag></flag><other>v</other></r>");
    EXPECT_EQ(ud->getStringForKey("empty", "d"), "from store");
    EXPECT_TRUE(ud->getBoolForKey("flag", false));
    const std::string left = TempDir::read(xmlPath());
    EXPECT_EQ(left.find("empty"), std::string::npos);
    EXPECT_EQ(left.find("flag"), std::string::npos);
    EXPECT_NE(left.find("<other>v</other>"), std::string::npos);
}

TEST_F(CCUserDefaultTest, SettersDeleteTheKeysXmlElement)
{
    writeXml("<r><a>true</a><b>old</b><c>keep</c></r>");
    ud->setBoolForKey("a", false);
    ud->setStringForKey("b", "new");
    EXPECT_FALSE(ud->getBoolForKey("a", true));
    EXPECT_EQ(ud->getStringForKey("b"), "new");
    const std::string left = TempDir::read(xmlPath());
    EXPECT_EQ(left.find("<a>"), std::string::npos);
    EXPECT_EQ(left.find("<b>"), std::string::npos);
    EXPECT_NE(left.find("<c>keep</c>"), std::string::npos);
}

TEST_F(CCUserDefaultTest, AMalformedXmlFileIsReportedAndLeftAlone)
{
    for (const std::string& text : std::vector<std::string>{"<r><a>true</a>", "<r><a>true</b></r>", "garbage", "<!-- only a comment -->"}) {
        writeXml(text);
        PlatformUserDefaults::standard().setBool("a", false);
        // The platform log, on standard error.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ud->getBoolForKey("a", true)) << text;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "CCUserDefault: read root node error\n") << text;
        EXPECT_EQ(CCUserDefault::legacyFileStatus(), Status::Malformed) << text;
        EXPECT_EQ(TempDir::read(xmlPath()), text);  // untouched
        ud->setStringForKey("s", "v");
        EXPECT_EQ(ud->getStringForKey("s"), "v");
    }
}

TEST_F(CCUserDefaultTest, TruncatedXmlFilesNeverCrashOrMigrateHalfValues)
{
    const std::string full = "<?xml version=\"1.0\"?><root><alpha>true</alpha><beta>text &amp; more</beta></root>";
    for (std::size_t n = 1; n < full.size(); ++n) {
        writeXml(full.substr(0, n));
        EXPECT_EQ(ud->getStringForKey("beta", "none"), "none") << n;
        EXPECT_EQ(CCUserDefault::legacyFileStatus(), Status::Malformed) << n;
    }
}

TEST_F(CCUserDefaultTest, AnUnreadableXmlFileIsReportedAndTheStoreStillWorks)
{
    std::filesystem::create_directory(xmlPath());  // opens for reading, cannot be read
    testing::internal::CaptureStderr();
    EXPECT_EQ(ud->getStringForKey("k", "d"), "d");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "CCUserDefault: can not read xml file\n");
    EXPECT_EQ(CCUserDefault::legacyFileStatus(), Status::Unreadable);
    ud->setStringForKey("k", "v");
    EXPECT_EQ(ud->getStringForKey("k", "d"), "v");
    EXPECT_TRUE(std::filesystem::is_directory(xmlPath()));
}

TEST_F(CCUserDefaultTest, AnEmptyXmlFileHoldsNothingAndIsRemoved)
{
    writeXml("");
    EXPECT_EQ(ud->getStringForKey("k", "d"), "d");
    EXPECT_EQ(CCUserDefault::legacyFileStatus(), Status::Empty);
    EXPECT_FALSE(xmlExists());
    EXPECT_EQ(ud->getStringForKey("k", "d"), "d");
    EXPECT_EQ(CCUserDefault::legacyFileStatus(), Status::Absent);
}

}  // namespace
