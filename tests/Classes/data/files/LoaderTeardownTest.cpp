// The shared archive loader's teardown: safe twice, and the accessor then binds anew.

#include "Classes/data/files/CriUtilFileLoader.h"
#include "tests/Classes/data/files/FileFixture.h"

#include "Classes/util/LogSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class LoaderTeardownTest : public FileFixture {};

TEST_F(LoaderTeardownTest, TeardownIsSafeTwiceAndTheNextUseBindsAFreshLoader)
{
    CriUtilFileLoader::destroyInstance(); // none yet: nothing happens
    EXPECT_FALSE(CriUtilFileLoader::hasShared());
    EXPECT_TRUE(CriUtilFileLoader::shared()->getLastingBinds().empty());

    // An archive that appears later is bound only by a loader made after the teardown.
    inApp("cpk/en/sd/resources/resources_pretutorial.cpk", archiveOf("b.txt", "later"));
    CriUtilFileLoader::destroyInstance();
    CriUtilFileLoader::destroyInstance();
    EXPECT_FALSE(CriUtilFileLoader::hasShared());
    EXPECT_EQ(CriUtilFileLoader::shared()->getLastingBinds().size(), 1u);
    EXPECT_EQ(read("b.txt"), "later");
    CriUtilFileLoader::destroyInstance();
}

TEST_F(LoaderTeardownTest, UnbindingEverythingLogsEachArchiveAndKeepsTheBaseArchivesBound)
{
    inApp("cpk/en/sd/resources/resources_pretutorial.cpk", archiveOf("b.txt", "base"));
    const std::string extra = inApp("cpk/extra.cpk", archiveOf("c.txt", "extra"));
    std::vector<std::string> lines;
    LogSink::setListener([&lines](const std::string& line) { lines.push_back(line); });
    CriUtilFileLoader* loader = CriUtilFileLoader::shared();
    loader->bindArchive(extra);
    ASSERT_TRUE(loader->checkBinds());
    ASSERT_EQ(read("c.txt"), "extra");
    loader->unbindAll();
    LogSink::setListener(nullptr);
    EXPECT_TRUE(loader->getBinds().empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "CriUtilFileLoader unbinding " + extra), lines.end());
    EXPECT_EQ(read("c.txt"), "<null>") << "the ordinary bind is gone";
    EXPECT_EQ(read("b.txt"), "base") << "the base archive is bound again";
    EXPECT_EQ(loader->getLastingBinds().size(), 1u);
    CriUtilFileLoader::destroyInstance();
}

} // namespace
