// Base sprite sheets bring their companion sheets, once, by their exact path.

#include "tests/Classes/ui/SpriteScreenTest.h"

#include <algorithm>

using spritescreen::SpriteScreenTest;

namespace {

class CompanionSheetsTest : public SpriteScreenTest {
protected:
    // A one-frame sheet (frame "<stem>_frame.png") and its image in the archive.
    void sheet(const std::string& stem)
    {
        const std::string frame = stem.substr(stem.find_last_of('/') + 1) + "_frame.png";
        writeText(stem + ".plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict><key>" +
                      frame +
                      "</key><dict><key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{0,0}"
                      "</string><key>sourceSize</key><string>{2,2}</string></dict></dict><key>metadata</key><dict>"
                      "<key>format</key><integer>1</integer></dict></dict></plist>\n");
        writeImage(stem + ".png", 2, 2, spritescreen::kWhite);
    }
    static long loadsOf(const std::string& path)
    {
        const auto& loads = crifs::testControl().loadRequests();
        return std::count(loads.begin(), loads.end(), path);
    }
    static bool hasFrame(const std::string& name)
    {
        return engine::CCSpriteFrameCache::sharedSpriteFrameCache()->getSpriteFrameByName(name.c_str()) != nullptr;
    }
};

} // namespace

TEST_F(CompanionSheetsTest, UnitSheetLoadsItsThreeCompanionsOnce)
{
    for (const char* stem : {"image/ui/unit/unit", "image/ui/unit/unit_ext2", "image/ui/unit/unit_ext3",
                             "image/ui/unit/unit_ext4", "image/ui/common/common", "image/ui/common/common_ext2",
                             "image/ui/common/common_ext3"})
        sheet(stem);
    FileManager* files = FileManager::shared();

    // Only the exact path names a base sheet.
    for (const char* variant : {"./image/ui/unit/unit.plist", "image/ui/Unit/unit.plist"})
        files->addSpriteFramesWithTexture(variant, nullptr);
    EXPECT_EQ(loadsOf("image/ui/unit/unit_ext2.plist"), 0);
    EXPECT_FALSE(hasFrame("unit_ext2_frame.png"));

    files->addSpriteFrames("image/ui/unit/unit.plist", "image/ui/unit/unit.png");
    files->addSpriteFrames("image/ui/unit/unit.plist", "image/ui/unit/unit.png");
    for (const char* companion : {"unit_ext2", "unit_ext3", "unit_ext4"}) {
        EXPECT_TRUE(hasFrame(std::string(companion) + "_frame.png")) << companion;
        EXPECT_EQ(loadsOf("image/ui/unit/" + std::string(companion) + ".plist"), 1) << companion;
        EXPECT_EQ(loadsOf("image/ui/unit/" + std::string(companion) + ".png"), 1) << companion;
    }

    // The common sheet has one companion: a third sheet of its family stays unread.
    files->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    EXPECT_TRUE(hasFrame("common_ext2_frame.png"));
    EXPECT_FALSE(hasFrame("common_ext3_frame.png"));
    EXPECT_EQ(loadsOf("image/ui/common/common_ext3.plist"), 0);
}
