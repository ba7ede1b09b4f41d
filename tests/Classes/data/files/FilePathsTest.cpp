#include "Classes/data/UString.h"
#include "Classes/data/files/FilePaths.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/CCArray.h"
#include "tests/Classes/data/files/FileFixture.h"

#include <mbedtls/base64.h>

namespace {

using FilePathsTest = FileFixture;

TEST_F(FilePathsTest, PathPieces)
{
    EXPECT_EQ("c.png", getFileBaseName("a/b/c.png"));
    EXPECT_EQ("plain", getFileBaseName("plain"));
    const struct {
        const char* path;
        const char* directory;
        const char* file;
    } cases[] = {
        {"image/ui/top.csb", "image/ui/", "top.csb"},
        {"layout\\sub\\top.csb", "layout\\sub\\", "top.csb"},
        {"top.csb", "", "top.csb"},
    };
    for (const auto& c : cases) {
        std::string directory = "x", file = "y";
        splitPath(directory, file, c.path);
        EXPECT_EQ(c.directory, directory) << c.path;
        EXPECT_EQ(c.file, file) << c.path;
    }
    EXPECT_EQ(5u, getUIntAtOrDefault({4, 5}, 1, 9));
    EXPECT_EQ(9u, getUIntAtOrDefault({4, 5}, 2, 9));
    engine::CCArray* owned = nullptr;
    newCCArrayInto(owned);
    ASSERT_NE(nullptr, owned);
    EXPECT_EQ(0u, owned->count());
    owned->release();
}

TEST_F(FilePathsTest, ReloadFilesAndWritableNames)
{
    appendReloadFile(7);
    appendReloadFile(7);
    EXPECT_EQ("7,7,", loadUserDefault("reload_files").value_or(""));
    EXPECT_FALSE(fileExistsInWritablePath("here.dat"));
    downloaded("here.dat", "x");
    EXPECT_TRUE(fileExistsInWritablePath("here.dat"));
}

TEST_F(FilePathsTest, Base64DecodesIntoABufferPerCall)
{
    // 40,000 characters decode to 30,000 bytes: past the first 16 KiB buffer.
    std::string bytes(30000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    std::string text(40001, '\0');
    std::size_t written = 0;
    ASSERT_EQ(0, mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &written,
                                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    text.resize(written);
    ASSERT_EQ(40000u, text.size());
    UString* decoded = UString::createFromBase64(text.data(), text.size());
    ASSERT_EQ(bytes.size(), decoded->getLength());
    EXPECT_EQ(0, std::memcmp(bytes.data(), decoded->getData(), bytes.size()));
    UString* small = UString::createFromBase64("YWJj", 4);
    EXPECT_EQ("abc", std::string(reinterpret_cast<const char*>(small->getData()), small->getLength()));
    EXPECT_EQ(0u, UString::createFromBase64("not base64!", 11)->getLength());
}

TEST_F(FilePathsTest, EffectFileValue)
{
    auto effect = [](std::uint32_t tag, std::uint32_t version, std::size_t size) {
        std::string bytes(size, '\0');
        for (int i = 0; i < 4; ++i) {
            bytes[i] = static_cast<char>(tag >> (8 * i));
            bytes[4 + i] = static_cast<char>(version >> (8 * i));
            if (size >= 76) bytes[72 + i] = static_cast<char>(0x01020304u >> (8 * i));
        }
        return bytes;
    };
    crifs::ArchiveWriter w;
    w.addFile("effect/good.bmb", effect(0x424D4249u, 81, 80));
    w.addFile("effect/tag.bmb", effect(0x424D4248u, 81, 80));
    w.addFile("effect/version.bmb", effect(0x424D4249u, 80, 80));
    w.addFile("effect/short.bmb", effect(0x424D4249u, 81, 40));
    FileManager::shared()->bindArchive(downloaded("fx.cpk", w.bytes()));
    ASSERT_TRUE(FileManager::shared()->checkCpkBind());
    EXPECT_EQ(0x01020304, getEffectFileValue("effect/good"));
    EXPECT_EQ(0, getEffectFileValue("effect/tag"));
    EXPECT_EQ(0, getEffectFileValue("effect/version"));
    EXPECT_EQ(0, getEffectFileValue("effect/short"));
    EXPECT_EQ(0, getEffectFileValue("effect/none"));
}

}  // namespace
