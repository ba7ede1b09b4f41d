// Name resolution: search paths crossed with resolution directories, the full-path cache, the
// lookup table, relative names and their confined form.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileUtilsFixture.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/TypeInfo.h"

using engine::CCDictionary;
using engine::CCFileUtils;
using engine::CCString;
using filestest::FileUtilsTest;
using Paths = std::vector<std::string>;

namespace {

std::string lookupPlist(const std::string& version, const std::string& filenames)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>metadata</key><dict><key>version</key><integer>" + version + "</integer></dict>"
           "<key>filenames</key><dict>" + filenames + "</dict></dict></plist>";
}

} // namespace

TEST_F(FileUtilsTest, InitialConfigurationAndClassId)
{
    EXPECT_EQ(fu->getSearchPaths(), Paths({""}));
    EXPECT_EQ(fu->getSearchResolutionsOrder(), Paths({""}));
    EXPECT_EQ(fu->getClassTypeInfo(), engine::getHashCodeByString("N6engine11CCFileUtilsE"));
    EXPECT_TRUE(fu->isPopupNotify());
    fu->setPopupNotify(false);
    EXPECT_FALSE(fu->isPopupNotify());
    fu->setPopupNotify(true);
}

TEST_F(FileUtilsTest, PackageFileResolvesAndIsCachedUnderItsName)
{
    const std::string full = resFile("images/hero.png");
    EXPECT_EQ(fu->fullPathForFilename("images/hero.png"), full);

    // The second answer comes from the cache, even once the file is gone.
    std::filesystem::remove(full);
    EXPECT_EQ(fu->fullPathForFilename("images/hero.png"), full);
    fu->purgeCachedEntries();
    EXPECT_EQ(fu->fullPathForFilename("images/hero.png"), "images/hero.png");
}

TEST_F(FileUtilsTest, MissingNameAnswersItselfAndIsNotCached)
{
    EXPECT_EQ(fu->fullPathForFilename("late.png"), "late.png");
    const std::string full = resFile("late.png");
    EXPECT_EQ(fu->fullPathForFilename("late.png"), full);
    EXPECT_EQ(fu->fullPathForFilename(nullptr), "");
}

TEST_F(FileUtilsTest, AbsoluteNameIsAnsweredAsItIs)
{
    EXPECT_EQ(fu->fullPathForFilename("/no/such/file.png"), "/no/such/file.png");
}

TEST_F(FileUtilsTest, TriesEverySearchPathWithEveryResolutionDirectoryInOrder)
{
    // Search paths [S1, S2] and resolutions [hd/, ""] try S1/d/hd/b, S1/d/b, S2/d/hd/b, S2/d/b.
    const std::string s1 = data.path() + "/dl";
    fu->setSearchPaths({s1, "pack"});
    fu->setSearchResolutionsOrder({"hd"});
    const std::vector<std::string> tries = {
        dataFile("dl/ui/hd/b.png"),
        dataFile("dl/ui/b.png"),
        resFile("pack/ui/hd/b.png"),
        resFile("pack/ui/b.png"),
        resFile("ui/hd/b.png"),  // the root, appended last
    };
    for (const std::string& expected : tries) {
        fu->purgeCachedEntries();
        EXPECT_EQ(fu->fullPathForFilename("ui/b.png"), expected);
        std::filesystem::remove(expected);
    }
}

TEST_F(FileUtilsTest, SearchConfigurationLists)
{
    fu->addSearchPath("cache");
    EXPECT_EQ(fu->getSearchPaths(), Paths({"", "cache/"}));
    fu->setSearchPaths({"/abs/dir", "rel"});
    EXPECT_EQ(fu->getSearchPaths(), Paths({"/abs/dir/", "rel/", ""}));
    fu->setSearchPaths({"a/", "", "b"});
    EXPECT_EQ(fu->getSearchPaths(), Paths({"a/", "", "b/"}));
    fu->removeSearchPath("a");
    fu->removeSearchPath("missing");
    EXPECT_EQ(fu->getSearchPaths(), Paths({"", "b/"}));

    fu->setSearchResolutionsOrder({"hd", ""});
    EXPECT_EQ(fu->getSearchResolutionsOrder(), Paths({"hd/", ""}));
    fu->setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(fu->getSearchResolutionsOrder(), Paths({"hd/", ""}));
    fu->addSearchResolutionsOrder("sd");
    EXPECT_EQ(fu->getSearchResolutionsOrder(), Paths({"hd/", "", "sd"}));
}

TEST_F(FileUtilsTest, RootIsSearchedBeforeAnAddedPath)
{
    const std::string inRoot = resFile("a.png");
    resFile("cache/a.png");
    fu->addSearchPath("cache");
    EXPECT_EQ(fu->fullPathForFilename("a.png"), inRoot);
}

TEST_F(FileUtilsTest, AddingAndRemovingKeepCachedAnswersWhileSettersDropThem)
{
    fu->setSearchPaths({"pack"});
    const std::string packed = resFile("pack/a.png");
    const std::string inRoot = resFile("a.png");
    EXPECT_EQ(fu->fullPathForFilename("a.png"), packed);
    fu->removeSearchPath("pack");
    EXPECT_EQ(fu->getSearchPaths(), Paths({""}));
    EXPECT_EQ(fu->fullPathForFilename("a.png"), packed);  // stale, by design
    fu->purgeCachedEntries();
    EXPECT_EQ(fu->fullPathForFilename("a.png"), inRoot);

    std::filesystem::remove(inRoot);
    const std::string hd = resFile("hd/a.png");
    fu->addSearchResolutionsOrder("hd/");
    fu->addSearchPath("extra");
    EXPECT_EQ(fu->fullPathForFilename("a.png"), inRoot);
    fu->setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(fu->fullPathForFilename("a.png"), hd);

    std::filesystem::remove(hd);
    const std::string extra = resFile("extra/a.png");
    EXPECT_EQ(fu->fullPathForFilename("a.png"), hd);
    fu->setSearchPaths({"extra"});
    EXPECT_EQ(fu->fullPathForFilename("a.png"), extra);
}

TEST_F(FileUtilsTest, LookupTableRenamesTheTriesButNotTheCacheKey)
{
    const std::string target = resFile("real/b.png");
    CCDictionary* table = CCDictionary::create();
    table->setObjectForKey(CCString::create("real/b.png"), "a.png");
    table->setObjectForKey(CCString::create(""), "empty.png");
    fu->setFilenameLookupDictionary(table);

    EXPECT_EQ(fu->fullPathForFilename("a.png"), target);
    EXPECT_EQ(fu->fullPathForFilename("real/b.png"), target);
    resFile("empty.png");
    EXPECT_EQ(fu->fullPathForFilename("empty.png"), res.file("empty.png"));  // empty value: no renaming

    // Setting the table empties the cache: without the table, a.png is missing again.
    fu->setFilenameLookupDictionary(nullptr);
    EXPECT_EQ(fu->fullPathForFilename("a.png"), "a.png");
}

TEST_F(FileUtilsTest, LookupTableFileIsTakenOnlyAtVersionOne)
{
    const std::string target = resFile("new.png");
    resFile("v2.plist", lookupPlist("2", "<key>old.png</key><string>new.png</string>"));
    resFile("v1.plist", lookupPlist("1", "<key>old.png</key><string>new.png</string>"));
    resFile("broken.plist", lookupPlist("1", "<key>old.png</key><string>new.png</string>").substr(0, 90));
    resFile("old.png");
    const std::string old = res.file("old.png");

    for (const char* ignored : {"v2.plist", "broken.plist", "missing.plist"}) {
        fu->loadFilenameLookupDictionaryFromFile(ignored);
        EXPECT_EQ(fu->fullPathForFilename("old.png"), old) << ignored;
    }
    fu->loadFilenameLookupDictionaryFromFile("v1.plist");
    EXPECT_EQ(fu->fullPathForFilename("old.png"), target);  // the cached answer was dropped
}

TEST_F(FileUtilsTest, RelativeFileKeepsTheFolderOfTheNamingFile)
{
    EXPECT_STREQ(fu->fullPathFromRelativeFile("a.png", "fonts/b.fnt"), "fonts/a.png");
    EXPECT_STREQ(fu->fullPathFromRelativeFile("a.png", "b.fnt"), "a.png");
    EXPECT_STREQ(fu->fullPathFromRelativeFile("a.png", "/abs/fonts/b.fnt"), "/abs/fonts/a.png");
}

TEST_F(FileUtilsTest, ConfinedRelativeNamesStayInsideTheRoots)
{
    const std::string sheet = resFile("sheets/s.plist");
    const std::string beside = resFile("sheets/t.png");
    const std::string above = resFile("t.png");
    const std::string download = dataFile("Library/Caches/dl/pack/s.plist");
    const std::string downloadImage = dataFile("Library/Caches/dl/pack/u.png");
    resFile("sheets/rel.png");
    resFile("sheets/..dots.png");

    struct Case {
        std::string name;
        std::string relativeTo;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"t.png", sheet, beside},
        {"./t.png", sheet, beside},
        {"../t.png", sheet, above},
        {"../sheets/../sheets/t.png", sheet, beside},
        {"u.png", download, downloadImage},
        {"not-there-yet.png", sheet, res.file("sheets/not-there-yet.png")},
        // Out of the roots, or absolute: refused.
        {"../../t.png", sheet, ""},
        {"a/../../../../etc/passwd", sheet, ""},
        {"../../../../../../../../etc/passwd", download, ""},
        {"/etc/passwd", sheet, ""},
        {res.file("t.png"), sheet, ""},
        {"", sheet, ""},
        // A relative naming file: resolved through the search paths once inside.
        {"rel.png", "sheets/s.plist", res.file("sheets/rel.png")},
        {"..dots.png", "sheets/s.plist", res.file("sheets/..dots.png")},
        {"../t.png", "sheets/s.plist", above},
        {"../../t.png", "sheets/s.plist", ""},
        {"missing.png", "sheets/s.plist", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fu->fullPathFromRelativeFileConfined(c.name.c_str(), c.relativeTo.c_str()), c.expected)
            << c.name << " relative to " << c.relativeTo;
}

TEST_F(FileUtilsTest, ConfinedNamesCannotEscapeThroughTheLookupTable)
{
    const std::string sheet = resFile("sheets/s.plist");
    CCDictionary* table = CCDictionary::create();
    table->setObjectForKey(CCString::create("../../../../../etc/passwd"), "evil.png");
    table->setObjectForKey(CCString::create("/etc/passwd"), "abs.png");
    fu->setFilenameLookupDictionary(table);
    EXPECT_EQ(fu->fullPathFromRelativeFileConfined("evil.png", sheet.c_str()), "");
    EXPECT_EQ(fu->fullPathFromRelativeFileConfined("abs.png", sheet.c_str()), "");
}

TEST_F(FileUtilsTest, PathsInsideRoots)
{
    EXPECT_TRUE(fu->isPathInsideRoots(res.file("a/b.png")));
    EXPECT_TRUE(fu->isPathInsideRoots(data.file("x")));
    EXPECT_FALSE(fu->isPathInsideRoots(res.path()));  // the root itself is no file inside it
    EXPECT_FALSE(fu->isPathInsideRoots(res.path() + "-sibling/a.png"));
    EXPECT_FALSE(fu->isPathInsideRoots(res.file("../a.png")));
    EXPECT_FALSE(fu->isPathInsideRoots(""));
}
