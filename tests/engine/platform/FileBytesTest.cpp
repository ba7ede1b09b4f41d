#include "engine/platform/FileBytes.h"

#include "tests/support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::platform::ReadStatus;
using engine::platform::readFileBytes;
using engine::platform::writeFileAtomically;
using testsupport::TempDir;

namespace {

TEST(FileBytes, ReadsWholeFilesAndTellsEmptyFromMissingAndUnreadable)
{
    TempDir dir;
    std::vector<unsigned char> out{1, 2, 3};
    const std::string bytes("a\0b\xff", 4);
    EXPECT_EQ(readFileBytes(dir.write("f", bytes), out), ReadStatus::Ok);
    EXPECT_EQ(std::string(out.begin(), out.end()), bytes);

    EXPECT_EQ(readFileBytes(dir.write("empty", std::string()), out), ReadStatus::Ok);
    EXPECT_TRUE(out.empty());

    out = {1};
    EXPECT_EQ(readFileBytes(dir.file("missing"), out), ReadStatus::Missing);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(readFileBytes(dir.file("f/below-a-file"), out), ReadStatus::Missing);
    EXPECT_EQ(readFileBytes("", out), ReadStatus::Missing);
    EXPECT_EQ(readFileBytes(dir.path(), out), ReadStatus::Unreadable);
    EXPECT_STREQ(engine::platform::toString(ReadStatus::Unreadable), "unreadable");
}

TEST(FileBytes, RefusesFilesOverTheLimit)
{
    TempDir dir;
    std::vector<unsigned char> out;
    const std::string path = dir.write("f", std::string(100, 'x'));
    EXPECT_EQ(readFileBytes(path, out, 99), ReadStatus::TooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(readFileBytes(path, out, 100), ReadStatus::Ok);
    EXPECT_EQ(out.size(), 100u);
}

TEST(FileBytes, AtomicWriteReplacesTheFileAndLeavesNothingElse)
{
    TempDir dir;
    const std::string path = dir.write("f", std::string("old contents"));
    EXPECT_TRUE(writeFileAtomically(path, "new", 3));
    EXPECT_EQ(TempDir::read(path), "new");
    EXPECT_TRUE(writeFileAtomically(path, nullptr, 0));
    EXPECT_EQ(TempDir::read(path), "");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(FileBytes, AtomicWriteFailsCleanlyWhenTheFolderIsMissing)
{
    TempDir dir;
    EXPECT_FALSE(writeFileAtomically(dir.file("no/such/folder/f"), "x", 1));
    EXPECT_FALSE(writeFileAtomically("", "x", 1));
}

}  // namespace
