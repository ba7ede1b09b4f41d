#include "platform/keychain/Keychain.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

using platform::Keychain;

namespace {

class KeychainTest : public ::testing::Test {
protected:
    void SetUp() override { keychain.setRootFolder(root.path()); }
    void TearDown() override { keychain.reset(); }
    testsupport::TempDir root;
    Keychain& keychain = Keychain::shared();
};

TEST_F(KeychainTest, ValuesPersistPerServiceInAPrivateFile)
{
    ASSERT_EQ(keychain.write("game.save", "zeta", "v1"), Keychain::Status::Ok);
    ASSERT_EQ(keychain.write("game.save", "alpha", std::string("b\0in", 4), "WhenUnlocked"), Keychain::Status::Ok);
    ASSERT_EQ(keychain.write("other/svc", "alpha", "o"), Keychain::Status::Ok);

    std::string value;
    EXPECT_EQ(keychain.read("game.save", "alpha", value), Keychain::Status::Ok);
    EXPECT_EQ(value, std::string("b\0in", 4));
    EXPECT_EQ(keychain.read("other/svc", "alpha", value), Keychain::Status::Ok);
    EXPECT_EQ(value, "o");
    EXPECT_EQ(keychain.read("game.save", "nobody", value), Keychain::Status::NotFound);
    EXPECT_EQ(keychain.read("no.service", "alpha", value), Keychain::Status::NotFound);
    EXPECT_EQ(keychain.accounts("game.save"), (std::vector<std::string>{"alpha", "zeta"}));
    EXPECT_EQ(keychain.accessibility("game.save", "alpha"), "WhenUnlocked");
    EXPECT_EQ(keychain.accessibility("game.save", "zeta"), Keychain::kAccessibleAfterFirstUnlock);

    struct stat st {};
    ASSERT_EQ(::stat(keychain.filePath("game.save").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((root.path() + "/Keychain").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Only the two service files: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path() + "/Keychain"),
                            std::filesystem::directory_iterator()),
              2);

    ASSERT_EQ(keychain.write("game.save", "zeta", "v2"), Keychain::Status::Ok);
    EXPECT_EQ(keychain.read("game.save", "zeta", value), Keychain::Status::Ok);
    EXPECT_EQ(value, "v2");
    EXPECT_EQ(keychain.remove("game.save", "zeta"), Keychain::Status::Ok);
    EXPECT_EQ(keychain.remove("game.save", "zeta"), Keychain::Status::NotFound);
    EXPECT_EQ(keychain.accounts("game.save"), (std::vector<std::string>{"alpha"}));
}

TEST_F(KeychainTest, InjectedAndRealFailuresAreReported)
{
    ASSERT_EQ(keychain.write("svc", "a", "1"), Keychain::Status::Ok);
    std::string value = "untouched";
    keychain.failNextReads(2);
    EXPECT_EQ(keychain.read("svc", "a", value), Keychain::Status::ReadFailed);
    EXPECT_EQ(keychain.read("svc", "a", value), Keychain::Status::ReadFailed);
    EXPECT_EQ(value, "untouched");
    EXPECT_EQ(keychain.read("svc", "a", value), Keychain::Status::Ok);

    keychain.failNextWriteReadBack();
    EXPECT_EQ(keychain.write("svc", "b", "2"), Keychain::Status::VerifyFailed);
    EXPECT_EQ(keychain.write("svc", "b", "2"), Keychain::Status::Ok);

    // A damaged file is an error, never an empty keychain that a write would then replace.
    const std::string path = keychain.filePath("svc");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
    EXPECT_EQ(keychain.read("svc", "a", value), Keychain::Status::ReadFailed);
    EXPECT_EQ(keychain.write("svc", "c", "3"), Keychain::Status::ReadFailed);

    keychain.reset();
    EXPECT_EQ(keychain.write("svc", "a", "1"), Keychain::Status::WriteFailed);  // no folder set
}

}  // namespace
