// The client program as a user runs it: a child process started in a folder of the test's own.

#include "tests/support/TempDir.h"

#include "app/ClientShots.h"
#include "engine/CCImage.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <array>
#include <filesystem>
#include <set>
#include <string>

namespace {

struct ClientRun {
    int status = -1;
    std::string out;
    std::string err;
};

class ClientCommandTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir.file("data")); }

    // Runs the client with the arguments (fixed texts of the test, quoted as they stand) in
    // the test's folder.
    ClientRun client(const std::string& args)
    {
        const std::string command = "cd '" + dir.path() + "' && '" CLIENT_PROGRAM "' " + args + " >'" +
                                    dir.file("stdout.txt") + "' 2>'" + dir.file("stderr.txt") + "'";
        ClientRun run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = testsupport::TempDir::read(dir.file("stdout.txt"));
        run.err = testsupport::TempDir::read(dir.file("stderr.txt"));
        return run;
    }

    std::string magic(const std::string& name, size_t bytes)
    {
        return testsupport::TempDir::read(dir.file(name)).substr(0, bytes);
    }

    testsupport::TempDir dir;
};

const std::string kPNG = "\x89PNG";
const std::string kJPEG = "\xFF\xD8\xFF";

} // namespace

TEST_F(ClientCommandTest, RelativeOutputsLandInTheCallersFolderInTheFormatTheirNamesAsk)
{
    std::filesystem::create_directories(dir.file("shots"));
    const ClientRun jpeg = client("--frames 2 --data data --output shots/first.JPEG");
    ASSERT_EQ(jpeg.status, 0) << jpeg.err;
    EXPECT_EQ(magic("shots/first.JPEG", 3), kJPEG);
    // Standard output holds the result alone, naming the file where it really is.
    EXPECT_EQ(jpeg.out, "client: 2 frames run; the last one is in " + dir.file("shots/first.JPEG") + "\n");
    EXPECT_EQ(jpeg.err, "");

    ASSERT_EQ(client("--frames 1 --data data --output frame.Jpg").status, 0);
    EXPECT_EQ(magic("frame.Jpg", 3), kJPEG);
    // Any other name is a PNG, as is the default.
    ASSERT_EQ(client("--frames 1 --data data --output frame.jpg.txt").status, 0);
    EXPECT_EQ(magic("frame.jpg.txt", 4), kPNG);
    const ClientRun plain = client("--frames 1 --data data");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(magic("last-frame.png", 4), kPNG);
}

TEST_F(ClientCommandTest, TheEnginesLogShowsOnlyWhenAskedFor)
{
    const ClientRun verbose = client("--frames 1 --data data --verbose");
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.out.find("Engine: "), std::string::npos);
    EXPECT_NE(verbose.out.find("client: 1 frames run"), std::string::npos);
    const ClientRun help = client("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--verbose"), std::string::npos);
    EXPECT_NE(help.out.find("ends in .jpg or .jpeg (in any case), otherwise a PNG"), std::string::npos);
    EXPECT_NE(help.out.find("(default 60"), std::string::npos);
}

TEST_F(ClientCommandTest, MistakesAreRefusedBeforeTheGameStarts)
{
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--resources missing", "the --resources folder "},
        {"--data missing", "the --data folder "},
        {"--output nowhere/shot.png", "for --output does not exist"},
        {"--screen 0x960", "each side from 1 to 8192"},
        {"--design 640x9000", "each side from 1 to 8192"},
        {"--frames 0", "from 1 to 100000"},
        {"--unknown", "unknown option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ClientRun run = client(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_NE(client("--resources missing").err.find(dir.file("missing")), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("last-frame.png")));
}

namespace {

// A decoded shot: its colour at a pixel (origin top left) and how many colours it holds.
struct ClientShot {
    bool read(const std::string& path)
    {
        image = new engine::CCImage();
        return image->initWithImageFile(path.c_str());
    }
    ~ClientShot()
    {
        if (image)
            image->release();
    }
    std::array<int, 3> at(int x, int y)
    {
        const int channels = image->hasAlpha() ? 4 : 3;
        const unsigned char* p = image->getData() + (static_cast<size_t>(y) * image->getWidth() + x) * channels;
        return {p[0], p[1], p[2]};
    }
    size_t colours()
    {
        std::set<std::array<int, 3>> seen;
        for (int y = 0; y < image->getHeight(); y += 4)
            for (int x = 0; x < image->getWidth(); x += 4)
                seen.insert(at(x, y));
        return seen.size();
    }
    engine::CCImage* image = nullptr;
};

} // namespace

TEST_F(ClientCommandTest, ShotsWriteEveryReachableScreenAndNoneIsBlank)
{
    const ClientRun run = client("--shots shots --data data");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "client: 7 screens written into " + dir.file("shots") + "\n");
    ASSERT_EQ(clientShotNames().size(), 7u);
    for (const std::string& name : clientShotNames()) {
        SCOPED_TRACE(name);
        ClientShot shot;
        ASSERT_TRUE(shot.read(dir.file("shots/" + name)));
        // The tall screen unless told otherwise, and more than one colour on every shot.
        EXPECT_EQ(shot.image->getWidth(), 640);
        EXPECT_EQ(shot.image->getHeight(), 1136);
        EXPECT_GE(shot.colours(), 2u);
        // The system bar of the tall screen tops every screen past start-up, its clock in the
        // middle drawn in the tour's number font.
        if (name != "startup.png") {
            EXPECT_EQ(shot.at(200, 10), (std::array<int, 3>{210, 190, 60}));
            EXPECT_EQ(shot.at(320, 10), (std::array<int, 3>{240, 240, 240}));
        }
    }
    // The confirmation window and the main screen's header and footer draw the tour's own
    // sheets and window images.
    ClientShot confirm;
    ASSERT_TRUE(confirm.read(dir.file("shots/confirm.png")));
    EXPECT_EQ(confirm.at(60, 470), (std::array<int, 3>{40, 60, 150}));
    EXPECT_EQ(confirm.at(200, 640), (std::array<int, 3>{60, 170, 90}));
    ClientShot main;
    ASSERT_TRUE(main.read(dir.file("shots/main.png")));
    EXPECT_EQ(main.at(320, 150), (std::array<int, 3>{150, 60, 120}));
    EXPECT_EQ(main.at(320, 950), (std::array<int, 3>{50, 140, 160}));
}
