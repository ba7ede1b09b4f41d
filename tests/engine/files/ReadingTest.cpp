// Whole-file reads, directories and the platform's answers (package lookups, writable path).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FileUtilsFixture.h"
#include "engine/CCImage.h"

using engine::platform::ReadStatus;
using filestest::FileUtilsTest;

namespace {

struct Buffer {
    unsigned char* data = nullptr;
    unsigned long size = 1234;
    ~Buffer() { delete[] data; }
    std::string text() const { return std::string(reinterpret_cast<const char*>(data), size); }
};

} // namespace

TEST_F(FileUtilsTest, GetFileDataReadsResolvedNamesAndTellsEmptyFromMissing)
{
    resFile("data/a.bin", std::string("ab\0cd", 5));
    resFile("empty.txt", "");
    std::filesystem::create_directories(res.file("folder.bin"));

    Buffer whole;
    whole.data = fu->getFileData("data/a.bin", "rb", &whole.size);
    ASSERT_NE(whole.data, nullptr);
    EXPECT_EQ(whole.text(), std::string("ab\0cd", 5));

    Buffer empty;
    empty.data = fu->getFileData("empty.txt", "rt", &empty.size);
    EXPECT_NE(empty.data, nullptr);
    EXPECT_EQ(empty.size, 0u);

    for (const char* bad : {"missing.bin", "folder.bin"}) {
        Buffer none;
        none.data = fu->getFileData(bad, "rb", &none.size);
        EXPECT_EQ(none.data, nullptr) << bad;
        EXPECT_EQ(none.size, 0u) << bad;
    }
    Buffer noName;
    noName.data = fu->getFileData(nullptr, "rb", &noName.size);
    EXPECT_EQ(noName.data, nullptr);
    EXPECT_EQ(noName.size, 0u);
}

TEST_F(FileUtilsTest, ReadFileDataGivesTheReason)
{
    resFile("a.txt", "hello");
    const std::string locked = resFile("locked.txt", "secret");
    ::chmod(locked.c_str(), 0);
    std::vector<unsigned char> out;
    EXPECT_EQ(fu->readFileData("a.txt", out), ReadStatus::Ok);
    EXPECT_EQ(std::string(out.begin(), out.end()), "hello");
    EXPECT_EQ(fu->readFileData("missing.txt", out), ReadStatus::Missing);
    EXPECT_TRUE(out.empty());
    if (::geteuid() != 0) {
        EXPECT_EQ(fu->readFileData("locked.txt", out), ReadStatus::Unreadable);
    }
}

TEST_F(FileUtilsTest, ImagesResolveThroughTheFileUtilities)
{
    // A 1x1 PNG written by the engine itself, then read back by a short name and by full path.
    engine::CCImage pixel;
    unsigned char rgba[4] = {255, 0, 0, 255};
    ASSERT_TRUE(pixel.initWithImageData(rgba, 4, engine::CCImage::kFormatRawData, 1, 1, 8));
    std::filesystem::create_directories(res.file("img"));
    ASSERT_TRUE(pixel.saveToFile(res.file("img/red.png").c_str(), false));

    engine::CCImage byName;
    EXPECT_TRUE(byName.initWithImageFile("img/red.png"));
    engine::CCImage byPath;
    EXPECT_TRUE(byPath.initWithImageFile(res.file("img/red.png").c_str()));
    engine::CCImage missing;
    EXPECT_FALSE(missing.initWithImageFile("img/none.png"));
}

TEST_F(FileUtilsTest, CreateDirectoryMakesEveryMissingParent)
{
    const std::string base = data.path() + "/";
    std::filesystem::create_directories(base + "a");
    EXPECT_TRUE(fu->createDirectory(base + "a/b/c"));
    EXPECT_TRUE(fu->isDirectoryExist(base + "a/b"));
    EXPECT_TRUE(fu->isDirectoryExist(base + "a/b/c"));
    EXPECT_TRUE(fu->createDirectory(base + "a/b/c"));  // already there
    EXPECT_TRUE(fu->createDirectory(base + "x\\y/"));  // both separators, trailing one
    EXPECT_TRUE(fu->isDirectoryExist(base + "x\\y"));

    // A file in the way is not a folder, at the end or on the way.
    dataFile("file", "x");
    EXPECT_FALSE(fu->createDirectory(base + "file"));
    EXPECT_FALSE(fu->createDirectory(base + "file/below"));
    EXPECT_FALSE(fu->isDirectoryExist(base + "file"));
    EXPECT_FALSE(fu->isDirectoryExist(""));
    EXPECT_FALSE(fu->createDirectory(""));
}

TEST_F(FileUtilsTest, PlatformExistenceAndPackageLookups)
{
    resFile("top.png");
    resFile("sub/inner.png");
    const std::string onDisk = dataFile("disk.png");

    EXPECT_FALSE(fu->isFileExist(""));
    EXPECT_TRUE(fu->isFileExist("top.png"));
    EXPECT_TRUE(fu->isFileExist("sub/inner.png"));
    EXPECT_FALSE(fu->isFileExist("inner.png"));
    EXPECT_TRUE(fu->isFileExist(onDisk));
    EXPECT_FALSE(fu->isFileExist(data.file("none.png")));
    EXPECT_TRUE(fu->isAbsolutePath("/x"));
    EXPECT_FALSE(fu->isAbsolutePath("x/y"));
    EXPECT_FALSE(fu->isAbsolutePath(""));

    // An absolute search path is not looked up in the package.
    fu->setSearchPaths({data.path()});
    fu->removeSearchPath("");
    EXPECT_EQ(fu->fullPathForFilename("top.png"), "top.png");
    EXPECT_EQ(fu->fullPathForFilename("disk.png"), onDisk);
}

TEST_F(FileUtilsTest, WritablePathIsTheCachesFolderUnderTheDataRoot)
{
    const std::string writable = fu->getWritablePath();
    EXPECT_EQ(writable, data.path() + "/Library/Caches/");
    EXPECT_TRUE(fu->isDirectoryExist(writable));
}
