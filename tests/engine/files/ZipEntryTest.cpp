// Single entries of zip archives, including archives whose headers lie or whose bytes are cut
// or damaged.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "FileUtilsFixture.h"
#include "tests/support/ZipWriter.h"

using filestest::FileUtilsTest;

namespace {

using Entry = testsupport::ZipEntry;
using testsupport::writeZip;

std::string compressible(std::size_t n)
{
    std::string s;
    for (std::size_t i = 0; s.size() < n; ++i) s += "line " + std::to_string(i % 97) + " of the entry\n";
    s.resize(n);
    return s;
}

void putLE32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Sets the uncompressed size of every entry in both the local headers and the central
// directory, so that the claim is consistent everywhere and only the data can contradict it.
std::string withClaimedSize(std::string zip, std::uint32_t size)
{
    for (std::size_t at = 0; at + 30 <= zip.size(); ++at) {
        if (zip.compare(at, 4, "PK\x03\x04") == 0) putLE32(zip, at + 22, size);
        if (zip.compare(at, 4, "PK\x01\x02") == 0) putLE32(zip, at + 24, size);
    }
    return zip;
}

class ZipEntryTest : public FileUtilsTest {
protected:
    void SetUp() override
    {
        FileUtilsTest::SetUp();
        big = compressible(200000);
        ASSERT_TRUE(writeZip(data.file("pack.zip"), {{"a.txt", "hello zip", Z_DEFLATED},
                                                     {"Dir/big.bin", big, Z_DEFLATED},
                                                     {"stored.bin", "plain bytes", 0},
                                                     {"empty", "", Z_DEFLATED}}));
        ASSERT_TRUE(writeZip(data.file("one.zip"), {{"big.bin", big, Z_DEFLATED}}));
        ASSERT_TRUE(writeZip(data.file("stored.zip"), {{"s.bin", compressible(5000), 0}}));
        archive = testsupport::TempDir::read(data.file("pack.zip"));
        one = testsupport::TempDir::read(data.file("one.zip"));
    }

    // The entry's bytes, or "<null>" (and a size check) when the read is refused.
    std::string read(const std::string& zipPath, const char* entry)
    {
        unsigned long size = 77;
        unsigned char* bytes = fu->getFileDataFromZip(zipPath.c_str(), entry, &size);
        if (bytes == nullptr) {
            EXPECT_EQ(size, 0u);
            return "<null>";
        }
        std::string text(reinterpret_cast<const char*>(bytes), size);
        delete[] bytes;
        return text;
    }

    std::string big;
    std::string archive;
    std::string one;
};

} // namespace

TEST_F(ZipEntryTest, ReadsEntriesByExactName)
{
    const std::string zip = data.file("pack.zip");
    EXPECT_EQ(read(zip, "a.txt"), "hello zip");
    EXPECT_EQ(read(zip, "Dir/big.bin"), big);
    EXPECT_EQ(read(zip, "stored.bin"), "plain bytes");
    EXPECT_EQ(read(zip, "A.TXT"), "<null>");
    EXPECT_EQ(read(zip, "dir/big.bin"), "<null>");
    EXPECT_EQ(read(zip, "missing"), "<null>");

    unsigned long size = 5;
    unsigned char* empty = fu->getFileDataFromZip(zip.c_str(), "empty", &size);
    EXPECT_NE(empty, nullptr);  // an empty entry is read, not failed
    EXPECT_EQ(size, 0u);
    delete[] empty;
}

TEST_F(ZipEntryTest, BadArgumentsAndMissingArchives)
{
    unsigned long size = 9;
    EXPECT_EQ(fu->getFileDataFromZip(nullptr, "a.txt", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(read("", "a.txt"), "<null>");
    EXPECT_EQ(fu->getFileDataFromZip(data.file("pack.zip").c_str(), nullptr, &size), nullptr);
    EXPECT_EQ(read(data.file("none.zip"), "a.txt"), "<null>");
    EXPECT_EQ(read(data.path(), "a.txt"), "<null>");
    EXPECT_EQ(read(data.write("garbage.zip", compressible(3000)), "a.txt"), "<null>");
}

TEST_F(ZipEntryTest, HeaderSizeThatDisagreesWithTheDataIsRefused)
{
    struct Case {
        const char* what;
        std::uint32_t claimed;
    };
    const std::uint32_t real = static_cast<std::uint32_t>(big.size());
    for (const Case& c : {Case{"one byte more", real + 1}, Case{"far more", real * 8}, Case{"one byte less", real - 1},
                          Case{"half", real / 2}, Case{"zero", 0u}, Case{"above the cap", 0xFFFFFFF0u}}) {
        const std::string path = data.write("lying.zip", withClaimedSize(one, c.claimed));
        testing::internal::CaptureStdout();
        EXPECT_EQ(read(path, "big.bin"), "<null>") << c.what;
        const std::string log = testing::internal::GetCapturedStdout();
        // Each refusal says why, in one line.
        EXPECT_NE(log.find(c.claimed > 256u << 20 ? "over the limit" : "is damaged"), std::string::npos)
            << c.what << ": " << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what << ": " << log;
    }
    const std::string honest = data.write("honest.zip", withClaimedSize(one, real));
    EXPECT_EQ(read(honest, "big.bin"), big);
}

TEST_F(ZipEntryTest, StoredEntryClaimingMoreThanTheArchiveHoldsIsRefused)
{
    const std::string stored = testsupport::TempDir::read(data.file("stored.zip"));
    EXPECT_EQ(read(data.write("s1.zip", withClaimedSize(stored, 5001)), "s.bin"), "<null>");
    EXPECT_EQ(read(data.write("s2.zip", withClaimedSize(stored, 4999)), "s.bin"), "<null>");
    EXPECT_EQ(read(data.file("stored.zip"), "s.bin"), compressible(5000));
}

TEST_F(ZipEntryTest, DamagedCompressedBytesAreRefused)
{
    // Flip bytes inside the deflate stream of the only entry; whatever zlib makes of it, the
    // checksum (or the size) no longer agrees.
    const std::size_t dataStart = 30 + std::strlen("big.bin");
    for (std::size_t offset : {std::size_t{0}, std::size_t{17}, std::size_t{200}, std::size_t{900}}) {
        std::string damaged = one;
        damaged[dataStart + offset] = static_cast<char>(damaged[dataStart + offset] ^ 0x5A);
        EXPECT_EQ(read(data.write("damaged.zip", damaged), "big.bin"), "<null>") << offset;
    }
}

TEST_F(ZipEntryTest, TruncatedArchivesFailCleanly)
{
    for (std::size_t length = 0; length < archive.size(); length += 1 + length / 16) {
        const std::string path = data.write("cut.zip", archive.substr(0, length));
        EXPECT_EQ(read(path, "a.txt"), "<null>") << length;
        EXPECT_EQ(read(path, "Dir/big.bin"), "<null>") << length;
    }
}
