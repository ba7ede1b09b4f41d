// The shared archive loader's teardown: safe twice, and the accessor then binds anew.

#include "Classes/data/files/CriUtilFileLoader.h"
#include "tests/Classes/data/files/FileFixture.h"

#include <gtest/gtest.h>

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

} // namespace
