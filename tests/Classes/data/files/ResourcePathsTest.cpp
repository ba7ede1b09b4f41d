#include "Classes/data/GameSettingInfo.h"
#include "Classes/data/ResourceLocale.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/data/files/ResourcePaths.h"
#include "engine/platform/WritableDataRoot.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class ResourcePathsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::platform::setWritableDataRoot(root.path()); }
    void TearDown() override
    {
        ResourceLocale::setLanguageFolderSource(nullptr);
        ResourceLocale::setHDSource(nullptr);
        GameSettingInfo::clear();
        engine::platform::setWritableDataRoot("");
    }
    testsupport::TempDir root;
};

TEST_F(ResourcePathsTest, BannerFoldersFillLanguageAndQuality)
{
    ResourceLocale::setLanguageFolderSource([] { return std::string("fr"); });
    ResourceLocale::setHDSource([] { return true; });
    std::string path;
    ASSERT_TRUE(getResourcePath(true, 3, path));
    EXPECT_EQ(getWritableDirectory() + "fr/hd/static_banner/bundle/", path);

    ResourceLocale::setHDSource([] { return false; });
    GameSettingInfo::set("P_GS_NOTICE_STATIC", "https://static.example.test/");
    const struct {
        int index;
        const char* expected;
    } cases[] = {
        {0, "https://static.example.test/fr/sd/static_banner/gacha/main/"},
        {1, "https://static.example.test/fr/sd/static_banner/gacha/sub/"},
        {2, "https://static.example.test/fr/sd/static_banner/login/"},
        {4, "https://static.example.test/common_lang/sd/static_banner/bundle/"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(getResourcePath(false, c.index, path));
        EXPECT_EQ(c.expected, path) << c.index;
    }
    EXPECT_FALSE(getResourcePath(true, 5, path));
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(getResourcePath(true, -1, path));
}

TEST_F(ResourcePathsTest, AssetNames)
{
    EXPECT_EQ("monster_anime_40712.png", getMonsterAnimeImageName(40712));
    EXPECT_EQ("monster_cgg_40712.csv", getMonsterAnimeLayoutName(40712));
    EXPECT_EQ("MST_TICKER_77", getTickerText("77"));
    EXPECT_EQ("image/ui/fill.png", concatPath("image/ui/", "fill.png"));
}

TEST_F(ResourcePathsTest, WriteTextFileReplacesWholeFile)
{
    ASSERT_TRUE(writeTextFile("debug.html", "<p>first page, long enough</p>"));
    ASSERT_TRUE(writeTextFile("debug.html", "<p>second</p>"));
    std::ifstream in(getWritableFilePath("debug.html"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ("<p>second</p>", text.str());
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(getWritableDirectory())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(1, files);
}

TEST_F(ResourcePathsTest, WriteTextFileTakesOnlyAPlainName)
{
    const std::string parent = std::filesystem::path(getWritableDirectory()).parent_path().parent_path().string();
    for (const char* name : {"../escape.html", "sub/page.html", "", "..", "a\\b.html"})
        EXPECT_FALSE(writeTextFile(name, "<p>x</p>")) << name;
    EXPECT_FALSE(std::filesystem::exists(parent + "/escape.html"));
    EXPECT_FALSE(std::filesystem::exists(getWritableFilePath("sub")));
}

}  // namespace
