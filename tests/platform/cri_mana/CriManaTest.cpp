#include "platform/cri_fs/CriFs.h"
#include "platform/cri_mana/CriMana.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class CriManaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        crimana::finalizeLibrary();
        crimana::testControl().reset();
        ASSERT_TRUE(crimana::initializeLibrary(2));
    }
    void TearDown() override
    {
        crimana::finalizeLibrary();
        crimana::testControl().reset();
    }
    // A player of the file, started and past its header.
    static crimana::PlayerHn playing(crifs::BinderHn binder, const std::string& path)
    {
        const crimana::PlayerHn player = crimana::createPlayer();
        EXPECT_TRUE(crimana::setFile(player, binder, path));
        crimana::decodeHeader(player);
        crimana::executeMain(0);
        EXPECT_EQ(crimana::getStatus(player), crimana::kWaitPrep);
        crimana::start(player);
        return player;
    }

    testsupport::TempDir dir;
};

TEST(MovieFormatTest, HeadersAreCheckedAgainstTheFile)
{
    crimana::MovieWriter writer(5, 3, true, 24);
    writer.addSolidFrame(1, 2, 3, 4);
    writer.addSolidFrame(5, 6, 7, 8);
    const std::string good = writer.bytes();
    // 5 x 3 luma, 3 x 2 chroma twice, 5 x 3 alpha.
    EXPECT_EQ(good.size(), crimana::kMovieHeaderSize + 2 * (15 + 6 + 6 + 15));
    crimana::MovieHeader header;
    std::string error;
    const auto read = [&](const std::string& bytes) {
        return crimana::readMovieHeader(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), bytes.size(),
                                        header, error);
    };
    ASSERT_TRUE(read(good)) << error;
    EXPECT_EQ(header.frameCount, 2u);
    EXPECT_TRUE(header.hasAlpha);

    const auto patched = [&](std::size_t offset, std::uint32_t value) {
        std::string bytes = good;
        for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    const std::string bad[] = {
        good.substr(0, 20),              // header cut
        "XMOV" + good.substr(4),         // magic
        patched(4, 2),                   // version
        patched(8, 0),                   // width 0
        patched(12, 5000),               // height above the bound
        patched(16, 2),                  // alpha flag
        patched(20, 0),                  // frame rate
        patched(24, 3),                  // frames beyond the file
        patched(24, 0xFFFFFFFF),         // frame count above the bound
        good.substr(0, good.size() - 1), // frame data cut
        good + "x",                      // bytes after the frames
    };
    for (const std::string& bytes : bad) EXPECT_FALSE(read(bytes)) << error;
}

TEST_F(CriManaTest, MoviesAreReadThroughTheArchiveBinder)
{
    ASSERT_TRUE(crifs::initializeLibrary(crifs::CriFsConfig()));
    crimana::MovieWriter writer(4, 4, false, 10);
    writer.addSolidFrame(9, 8, 7);
    crifs::ArchiveWriter archive;
    archive.addFile("movie/op.mov", writer.bytes());
    const std::string cpk = dir.write("movies.cpk", archive.bytes());
    const crifs::BinderHn binder = crifs::createBinder();
    crifs::BindId id = 0;
    ASSERT_TRUE(crifs::bind(binder, 0, cpk, crifs::kBindArchive, &id));
    while (crifs::getBindStatus(id) == crifs::BindStatus::Binding) crifs::executeMain();

    const crimana::PlayerHn player = playing(binder, "movie/op.mov");
    crimana::FrameInfo frame;
    ASSERT_TRUE(crimana::getFrame(player, &frame));
    EXPECT_EQ(frame.y.data[0], 9);
    EXPECT_EQ(frame.v.data[3], 7);
    EXPECT_EQ(frame.u.width, 2u);
    EXPECT_EQ(frame.a.data, nullptr);
    crimana::releaseFrame(player, &frame);

    const crimana::PlayerHn missing = crimana::createPlayer();
    crimana::setFile(missing, binder, "movie/none.mov");
    crimana::decodeHeader(missing);
    crimana::executeMain(0);
    EXPECT_EQ(crimana::getStatus(missing), crimana::kError);
    EXPECT_EQ(crimana::createPlayer(), 0u) << "two decoders at most";
    crifs::finalizeLibrary();
}

TEST_F(CriManaTest, FramesComeWhenDueAndPlaybackEndsOrLoops)
{
    crimana::MovieWriter writer(2, 2, false, 20);
    for (int i = 0; i < 3; ++i) writer.addSolidFrame(static_cast<std::uint8_t>(i), 0, 0);
    const std::string path = dir.write("three.mov", writer.bytes());
    const crimana::PlayerHn player = playing(0, path);
    crimana::FrameInfo frame;
    ASSERT_TRUE(crimana::getFrame(player, &frame));
    EXPECT_FALSE(crimana::getFrame(player, &frame)) << "one frame out at a time";
    crimana::releaseFrame(player, &frame);
    EXPECT_FALSE(crimana::getFrame(player, &frame));
    crimana::executeMain(49);
    EXPECT_FALSE(crimana::getFrame(player, &frame));
    crimana::pause(player, true);
    crimana::executeMain(500);
    EXPECT_FALSE(crimana::getFrame(player, &frame)) << "a held player's clock stands";
    crimana::pause(player, false);
    crimana::executeMain(1);
    ASSERT_TRUE(crimana::getFrame(player, &frame));
    EXPECT_EQ(frame.frameNo, 1);
    crimana::releaseFrame(player, &frame);
    crimana::executeMain(50);
    ASSERT_TRUE(crimana::getFrame(player, &frame));
    crimana::releaseFrame(player, &frame);
    crimana::executeMain(50);
    EXPECT_EQ(crimana::getStatus(player), crimana::kPlayEnd);

    crimana::setLoop(player, true);
    crimana::start(player);
    crimana::executeMain(0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(crimana::getFrame(player, &frame));
        crimana::releaseFrame(player, &frame);
        crimana::executeMain(50);
    }
    EXPECT_EQ(crimana::getStatus(player), crimana::kPlaying);
    ASSERT_TRUE(crimana::getFrame(player, &frame));
    EXPECT_EQ(frame.frameNo, 0);
    EXPECT_FALSE(crimana::setFile(player, 0, std::string(crimana::kMaxMoviePath + 1, 'p')));
}

}  // namespace
