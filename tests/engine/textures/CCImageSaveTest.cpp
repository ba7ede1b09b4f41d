// Saving through CCImage: PNG or JPEG by the path, straight alpha in PNG files, and
// atomic writes that leave nothing behind when they fail.

#include "engine/CCImage.h"
#include "engine/platform/ImageEncoder.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>

using engine::CCImage;
using fixtures::Bytes;

namespace {

// 2 x 2 straight RGBA, decoded from PNG (so premultiplied in memory).
const Bytes kStraight = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 0, 200, 100, 50, 64};

void loadPremultiplied(CCImage& image)
{
    fixtures::PngSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.colorType = PNG_COLOR_TYPE_RGBA;
    spec.rows = {Bytes(kStraight.begin(), kStraight.begin() + 8), Bytes(kStraight.begin() + 8, kStraight.end())};
    const Bytes file = fixtures::encodePNG(spec);
    ASSERT_TRUE(image.initWithImageData(file.data(), int(file.size()), CCImage::kFormatPNG));
    ASSERT_TRUE(image.isPremultipliedAlpha());
}

bool isJPEG(const Bytes& b) { return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }
bool isPNG(const Bytes& b) { return b.size() > 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G'; }

} // namespace

TEST(CCImageSave, PngKeepsStraightAlpha)
{
    fixtures::ScratchDir dir;
    CCImage image;
    loadPremultiplied(image);
    const std::string path = dir.file("out.png");
    ASSERT_TRUE(image.saveToFile(path.c_str(), false));

    const fixtures::RawPng saved = fixtures::readPNGFile(path);
    EXPECT_EQ(saved.colorType, PNG_COLOR_TYPE_RGBA);
    ASSERT_EQ(saved.pixels.size(), kStraight.size());
    // Alpha 64 holds colour only to steps of 255/64, so the round trip is within 2 there.
    for (size_t i = 0; i < kStraight.size(); ++i) {
        if (i >= 8 && i < 11) continue; // fully transparent: colour is gone
        EXPECT_NEAR(int(saved.pixels[i]), int(kStraight[i]), i >= 12 ? 2 : 0) << "byte " << i;
    }
    EXPECT_EQ(saved.pixels[11], 0);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.png"});

    // Read back through the decoder: premultiplied again, matching what was saved.
    CCImage reloaded;
    ASSERT_TRUE(reloaded.initWithImageFile(path.c_str(), CCImage::kFormatPNG));
    for (size_t i = 0; i < kStraight.size(); ++i) EXPECT_NEAR(int(reloaded.getData()[i]), int(image.getData()[i]), 1);
}

TEST(CCImageSave, StraightImagesAndRgbConversionAreWrittenAsTheyAre)
{
    fixtures::ScratchDir dir;
    // WebP decodes straight: nothing is divided by alpha.
    const Bytes webp = fixtures::encodeWebPLossless(2, 2, kStraight);
    CCImage straight;
    ASSERT_TRUE(straight.initWithImageData(webp.data(), int(webp.size()), CCImage::kFormatWebP));
    ASSERT_TRUE(straight.saveToFile(dir.file("straight.png").c_str(), false));
    EXPECT_EQ(fixtures::readPNGFile(dir.file("straight.png")).pixels, kStraight);

    // Converted to RGB: the colour bytes of the buffer, alpha dropped.
    CCImage premultiplied;
    loadPremultiplied(premultiplied);
    ASSERT_TRUE(premultiplied.saveToFile(dir.file("rgb.png").c_str(), true));
    const fixtures::RawPng rgb = fixtures::readPNGFile(dir.file("rgb.png"));
    EXPECT_EQ(rgb.colorType, PNG_COLOR_TYPE_RGB);
    const Bytes expected = {255, 0, 0, 0, 128, 0, 0, 0, 0, 50, 25, 13};
    EXPECT_EQ(rgb.pixels, expected);
}

TEST(CCImageSave, FormatFollowsTheCaseSensitivePngInThePath)
{
    fixtures::ScratchDir dir;
    const Bytes raw = fixtures::flat(8, 8, {30, 160, 220, 255});
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(raw.data(), int(raw.size()), CCImage::kFormatRawData, 8, 8, 8));
    struct Case {
        const char* name;
        bool png;
    };
    for (Case c : {Case{"a.png", true}, Case{"a.png.bak", true}, Case{"a.jpg", false}, Case{"a.PNG", false},
                   Case{"a", false}}) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        ASSERT_TRUE(image.saveToFile(path.c_str(), false));
        const Bytes bytes = fixtures::readFile(path);
        EXPECT_EQ(isPNG(bytes), c.png);
        EXPECT_EQ(isJPEG(bytes), !c.png);
        CCImage back;
        ASSERT_TRUE(back.initWithImageFile(path.c_str(), CCImage::kFormatUnknown));
        for (size_t i = 0; i < raw.size(); ++i) ASSERT_NEAR(int(back.getData()[i]), int(raw[i]), 3) << i;
    }
}

TEST(CCImageSave, FailedWritesAnswerFalseAndLeaveNothingBehind)
{
    fixtures::ScratchDir dir;
    CCImage image;
    loadPremultiplied(image);

    struct Case {
        const char* name;
        std::string path;
    };
    fixtures::writeFile(dir.file("keep"), {1});
    std::filesystem::create_directory(dir.file("folder.png"));
    for (const Case& c : {Case{"missing folder", dir.file("nowhere/out.png")},
                          Case{"target is a folder", dir.file("folder.png")}}) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(image.saveToFile(c.path.c_str(), false));
        EXPECT_NE(testing::internal::GetCapturedStdout().find("Engine: cannot save image"), std::string::npos);
    }
    CCImage empty;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(empty.saveToFile(dir.file("empty.png").c_str(), false));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Engine: "), std::string::npos);

    auto names = dir.entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder.png", "keep"}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.png")));
}

TEST(CCImageSave, WriteFailingMidwayKeepsTheOldFile)
{
    fixtures::ScratchDir dir;
    const std::string path = dir.file("shot.png");
    const Bytes old = {'o', 'l', 'd'};
    fixtures::writeFile(path, old);

    // Noise does not compress, so the file outgrows a 1 KiB size limit while being written.
    Bytes raw(64 * 64 * 4);
    uint32_t state = 7;
    for (auto& b : raw) b = uint8_t((state = state * 1664525u + 1013904223u) >> 24);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(raw.data(), int(raw.size()), CCImage::kFormatRawData, 64, 64, 8));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    testing::internal::CaptureStdout();
    const bool pngOk = image.saveToFile(path.c_str(), false);
    const bool jpegOk = image.saveToFile(dir.file("shot.jpg").c_str(), false);
    const std::string log = testing::internal::GetCapturedStdout();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_FALSE(pngOk);
    EXPECT_FALSE(jpegOk);
    EXPECT_NE(log.find("Engine: "), std::string::npos) << log;
    EXPECT_EQ(fixtures::readFile(path), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"shot.png"});
}

TEST(CCImageSave, PngEncodedInMemoryMatchesTheWrittenFile)
{
    fixtures::ScratchDir dir;
    engine::ImageToWrite image;
    image.pixels = kStraight.data();
    image.width = 2;
    image.height = 2;
    const std::string path = dir.file("out.png");
    ASSERT_TRUE(engine::writePNGFile(path.c_str(), image, true));
    std::string bytes;
    ASSERT_TRUE(engine::encodePNG(image, true, bytes));
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), fixtures::readFile(path));

    // Nothing to encode: false, and the output holds nothing of an earlier image.
    image.pixels = nullptr;
    EXPECT_FALSE(engine::encodePNG(image, true, bytes));
    EXPECT_TRUE(bytes.empty());
}
