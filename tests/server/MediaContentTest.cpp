#include "server/ContentBuilder.h"
#include "server/ServerKeys.h"

#include "platform/cri_atom/CueSheetFormat.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string mediaReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(MediaContent, CueRowsWriteASheetTheKitReadsWithItsPcmFiles)
{
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.file("pcm"));
    std::ofstream(dir.file("pcm/tap.wav"), std::ios::binary) << "tap";
    std::ofstream(dir.file("pcm/back.wav"), std::ios::binary) << "back";
    std::ofstream(dir.file("system.cues")) << "# effects\n0 tap pcm/tap.wav\n\n1 back pcm/back.wav\n";
    std::ofstream(dir.file("manifest.txt")) << "cue common_lang sd sound/se 5 System.acb system.cues\n";
    std::string error;
    ASSERT_TRUE(server::buildContentTree(dir.file("manifest.txt"), server::ServerKeys(), dir.file("root"), error))
        << error;
    const std::string folder = dir.file("root/common_lang/sd/sound/se/");
    const std::string sheet = mediaReadAll(folder + "Ver5_System.acb");
    std::vector<criatom::CueEntry> cues;
    ASSERT_TRUE(criatom::parseCueSheet(sheet.data(), sheet.size(), cues, error)) << error;
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[1].name, "back");
    EXPECT_EQ(mediaReadAll(folder + cues[1].pcmFile), "back");

    const char* badRows[] = {"70000 big pcm/tap.wav\n", "1 up ../tap.wav\n", "1 missing pcm/none.wav\n", "x name pcm/tap.wav\n"};
    for (const char* row : badRows) {
        std::ofstream(dir.file("bad.cues"), std::ios::trunc) << row;
        EXPECT_FALSE(server::writeCueSheetFromListing(dir.file("bad.cues"), dir.file("out/bad.acb"), error)) << row;
    }
}

}  // namespace
