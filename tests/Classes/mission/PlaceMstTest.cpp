// The world table read from its encrypted master file: kinds, repeated ids, names, and the
// world-type answer the player's places ask for.

#include "Classes/data/DataMstManager.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/MstFileTable.h"
#include "Classes/data/WritableFiles.h"
#include "Classes/mission/WorldMstList.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/UserState.h"

#include "engine/CCAutoreleasePool.h"
#include "engine/platform/WritableDataRoot.h"

#include "tests/support/MstFileWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class WorldMstTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::CCPoolManager::sharedPoolManager()->push();
        engine::platform::setWritableDataRoot(dir.path());
        ASSERT_TRUE(writer.loadKeys(dir.path(), {"F_WORLD_MST"}));
        WorldMstList::shared()->clear();
        WorldMstList::registerTable();
        DataMstManager::shared()->registerLoaders();
    }
    void TearDown() override
    {
        WorldMstList::shared()->clear();
        UserState::setWorldTypeLookup(nullptr);
        MstFileTable::unregisterTable("F_WORLD_MST");
        DataMstManager::shared()->registerLoaders();
        KeyTable::clear();
        WorldMstList::shared()->setVersion(0);
        engine::platform::setWritableDataRoot("");
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    // Writes the table's file of version 1 where the manager looks for it and loads it.
    int loadText(const std::string& bytes)
    {
        testsupport::MstFileWriter::write(getWritableDirectory() + MstDataLoader::makeMstFileName("JLxQW68j", 1),
                                          bytes);
        WorldMstList::shared()->setVersion(1);
        return WorldMstList::shared()->load();
    }
    int loadRows(const std::vector<std::string>& rows) { return loadText(writer.file("F_WORLD_MST", rows)); }

    testsupport::TempDir dir;
    testsupport::MstFileWriter writer;
};

TEST_F(WorldMstTest, RowsFillTheTableByIdAndALaterFileReplacesIt)
{
    ASSERT_EQ(loadRows({
                  R"({"9Pb24aSy":"1","G4L0YIB2":"Plain","dw2nvP3r":"1","juA0Z4m7":"4,5","7DTnc2Lt":"world_a.png"})",
                  R"({"9Pb24aSy":"2","G4L0YIB2":"Other","zzzzzzzz":"9"})",
                  R"({"9Pb24aSy":"3","dw2nvP3r":"x"})",
                  R"({"9Pb24aSy":"3","dw2nvP3r":"2","7DTnc2Lt":"later.png"})",
              }),
              0);
    WorldMstList* worlds = WorldMstList::shared();
    ASSERT_EQ(worlds->count(), 3u);
    WorldMst* main = worlds->get(1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getKind(), 1);
    EXPECT_EQ(main->getSwitchList(), "4,5");
    EXPECT_EQ(main->imagePath, "world_a.png");
    EXPECT_EQ(main->getName(), "MST_DUNGEONS_NAME_1") << "the row's name is dropped; a missing text shows its key";
    EXPECT_EQ(worlds->get(3)->imagePath, "later.png") << "two rows of one id keep the second";
    EXPECT_EQ(worlds->get(3)->getName(), "MST_DUNGEONS_NAME_3");

    EXPECT_TRUE(isWorldKind1(1));
    EXPECT_FALSE(isWorldKind1(2)) << "a row without a kind has kind 0";
    EXPECT_TRUE(isWorldKind1(9)) << "an unknown world counts as kind 1";

    WorldMstList::installWorldTypeLookup();
    EXPECT_TRUE(UserState::isMainWorld(1));
    EXPECT_FALSE(UserState::isMainWorld(3));
    EXPECT_TRUE(UserState::isMainWorld(9));

    ASSERT_EQ(loadRows({R"({"9Pb24aSy":"5"})"}), 0);
    EXPECT_EQ(worlds->count(), 1u) << "a new file replaces the table";
}

TEST_F(WorldMstTest, TheManagerReachesTheTableOnceRegistered)
{
    const MstFileRow* row = MstFileTable::find("F_WORLD_MST");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(MstFileTable::loaderFor(*row), static_cast<MstDataLoader*>(WorldMstList::shared()));
    EXPECT_EQ(DataMstManager::shared()->getLoader("F_WORLD_MST"), static_cast<MstDataLoader*>(WorldMstList::shared()));
    EXPECT_STREQ(MstFileTable::loaderFor(*row)->getFileName(), "JLxQW68j");
    MstFileTable::unregisterTable("F_WORLD_MST");
    EXPECT_NE(MstFileTable::loaderFor(*row), static_cast<MstDataLoader*>(WorldMstList::shared()));
}

TEST_F(WorldMstTest, AnUndecryptableLineIsRefused)
{
    EXPECT_NE(loadText(writer.line("F_WORLD_MST", R"({"9Pb24aSy":"1"})") + "\nnot-base64!\n"), 0);
}

} // namespace
