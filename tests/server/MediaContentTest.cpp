#include "server/ContentBuilder.h"
#include "server/ServerKeys.h"

#include "platform/cri_atom/CueSheetFormat.h"
#include "platform/cri_mana/MovieFormat.h"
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

namespace {

TEST(MediaContent, MovieRowsWriteMoviesTheKitDecodes)
{
    testsupport::TempDir dir;
    std::ofstream(dir.file("op.frames")) << "# opening\n10 6 1 30\n255 0 0\n0 255 0 128\n";
    std::ofstream(dir.file("manifest.txt")) << "movie common_lang sd movie 2 op_clip.usm op.frames\n";
    std::string error;
    ASSERT_TRUE(server::buildContentTree(dir.file("manifest.txt"), server::ServerKeys(), dir.file("root"), error))
        << error;
    const std::string bytes = mediaReadAll(dir.file("root/common_lang/sd/movie/Ver2_op_clip.usm"));
    crimana::MovieHeader header;
    ASSERT_TRUE(crimana::readMovieHeader(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                         bytes.size(), header, error))
        << error;
    EXPECT_EQ(header.width, 10u);
    EXPECT_TRUE(header.hasAlpha);
    EXPECT_EQ(header.frameCount, 2u);

    const char* bad[] = {"10 6 1 30\n", "0 6 0 30\n1 2 3\n", "10 6 2 30\n1 2 3\n", "10 6 0 0\n1 2 3\n",
                         "10 6 0 30\n256 0 0\n", "10 6 0 30\n1 2\n", "10 x 0 30\n1 2 3\n"};
    for (const char* text : bad) {
        std::ofstream(dir.file("bad.frames"), std::ios::trunc) << text;
        EXPECT_FALSE(server::writeMovieFromSource(dir.file("bad.frames"), dir.file("out/bad.usm"), error)) << text;
    }
}

}  // namespace
