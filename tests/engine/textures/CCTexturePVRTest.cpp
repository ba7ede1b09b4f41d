// PVR containers: level layout of both versions over bytes in memory, refusal of short,
// lying and unsupported files, and files (plain, gzip, CCZ) loaded into textures.

#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTexturePVR.h"
#include "tests/engine/textures/TextureFixtures.h"
#include "tests/support/GLTestSupport.h"

#include <string>
#include <vector>

using engine::CCTexture2D;
using engine::CCTexturePVR;
using engine::ccPVRDeviceSupport;
using fixtures::Bytes;

namespace {

constexpr uint32_t kV2RGBA8888 = 0x12;
constexpr uint32_t kV2BGRA8888 = 0x1A;
constexpr uint32_t kV2PVRTC4 = 0x19;

ccPVRDeviceSupport device(bool npot = true, bool pvrtc = false, bool bgra = false)
{
    ccPVRDeviceSupport s;
    s.npot = npot;
    s.pvrtc = pvrtc;
    s.bgra8888 = bgra;
    return s;
}

std::vector<uint32_t> levelLengths(const CCTexturePVR& pvr)
{
    std::vector<uint32_t> out;
    for (unsigned i = 0; i < pvr.getNumberOfMipmaps(); ++i) out.push_back(pvr.getMipmap(i).len);
    return out;
}

Bytes pattern(size_t n)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i * 7 + 3);
    return b;
}

class PVRFileTest : public fixtures::TextureGLTest {
protected:
    fixtures::ScratchDir dir;
    std::string write(const std::string& name, const Bytes& bytes)
    {
        const std::string path = dir.file(name);
        fixtures::writeFile(path, bytes);
        return path;
    }
};

} // namespace

TEST(PVRLayout, Version2LevelsAreCountedFromTheData)
{
    struct Case {
        uint32_t dataLength;
        std::vector<uint32_t> levels;
    };
    // 4 x 4 RGBA 8888: 64 bytes, then 2 x 2 (16), then 1 x 1 counted as 2 x 2 blocks and
    // cut to the bytes that remain.
    const Case cases[] = {{64, {64}}, {80, {64, 16}}, {84, {64, 16, 4}}};
    for (const Case& c : cases) {
        const Bytes file = fixtures::makePVRv2(4, 4, kV2RGBA8888, c.dataLength, pattern(c.dataLength));
        CCTexturePVR* pvr = new CCTexturePVR();
        ASSERT_TRUE(pvr->unpackPVRData(file.data(), file.size(), device())) << c.dataLength;
        EXPECT_EQ(levelLengths(*pvr), c.levels) << c.dataLength;
        EXPECT_EQ(pvr->getMipmap(0).address, file.data() + 52);
        EXPECT_EQ(pvr->getFormat(), engine::RGBA8888);
        EXPECT_EQ(pvr->getWidth(), 4u);
        pvr->release();
    }
}

TEST(PVRLayout, Version3PVRTCLevelsNeverDropBelowTwoBlocks)
{
    const std::vector<uint32_t> want = {32768, 8192, 2048, 512, 128, 32, 32, 32, 32};
    Bytes payload;
    for (uint32_t n : want) payload.resize(payload.size() + n, 0x55);
    const Bytes file = fixtures::makePVRv3(3, 256, 256, 9, payload, 20);
    CCTexturePVR* pvr = new CCTexturePVR();
    ASSERT_TRUE(pvr->unpackPVRData(file.data(), file.size(), device(true, true)));
    EXPECT_EQ(levelLengths(*pvr), want);
    EXPECT_EQ(pvr->getMipmap(0).address, file.data() + 52 + 20); // after the metadata
    EXPECT_EQ(pvr->getFormat(), engine::PVRTC4);
    EXPECT_TRUE(pvr->hasAlpha());
    // The same file on a device without PVRTC does not match any key.
    EXPECT_FALSE(pvr->unpackPVRData(file.data(), file.size(), device()));
    pvr->release();
}

TEST(PVRLayout, Version3UncompressedKeys)
{
    struct Case {
        const char* channels;
        uint8_t bits[4];
        engine::CCTexture2DPixelFormat format;
        unsigned bytesPerPixel;
    };
    const Case cases[] = {
        {"rgba", {8, 8, 8, 8}, engine::RGBA8888, 4},
        {"rgba", {4, 4, 4, 4}, engine::RGBA4444, 2},
        {"rgba", {5, 5, 5, 1}, engine::RGB5A1, 2},
        {"rgb", {5, 6, 5, 0}, engine::RGB565, 2},
        {"rgb", {8, 8, 8, 0}, engine::RGB888, 3},
        {"a", {8, 0, 0, 0}, engine::A8, 1},
        {"l", {8, 0, 0, 0}, engine::I8, 1},
        {"la", {8, 8, 0, 0}, engine::AI88, 2},
    };
    for (const Case& c : cases) {
        const uint64_t key = fixtures::pvrV3Key(c.channels, c.bits[0], c.bits[1], c.bits[2], c.bits[3]);
        const Bytes file = fixtures::makePVRv3(key, 8, 8, 1, pattern(64 * c.bytesPerPixel));
        CCTexturePVR* pvr = new CCTexturePVR();
        EXPECT_TRUE(pvr->unpackPVRData(file.data(), file.size(), device())) << c.channels;
        EXPECT_EQ(pvr->getFormat(), c.format) << c.channels;
        EXPECT_EQ(levelLengths(*pvr), std::vector<uint32_t>{64 * c.bytesPerPixel}) << c.channels;
        pvr->release();
    }
}

// Every one of these is refused with a log line naming the reason; none is read past its end
// (the sanitizers watch the reads).
TEST(PVRLayout, ShortLyingAndUnsupportedDataIsRefused)
{
    const uint64_t rgba = fixtures::pvrV3Key("rgba", 8, 8, 8, 8);
    Bytes tooShort = fixtures::makePVRv2(4, 4, kV2RGBA8888, 64, pattern(64));
    tooShort.resize(51);
    Bytes badTag = fixtures::makePVRv2(4, 4, kV2RGBA8888, 64, pattern(64));
    badTag[47] = '?';
    struct Case {
        const char* what;
        Bytes file;
        ccPVRDeviceSupport support;
        const char* log;
    };
    const Case cases[] = {
        {"empty", Bytes{}, device(), "too short"},
        {"shorter than a header", tooShort, device(), "too short"},
        {"wrong magic", badTag, device(), "neither"},
        {"v2 data length beyond the file", fixtures::makePVRv2(4, 4, kV2RGBA8888, 84, pattern(64)), device(),
         "claims 84 bytes"},
        {"v2 level cut short", fixtures::makePVRv2(4, 4, kV2RGBA8888, 70, pattern(70)), device(),
         "level 1 of 2 x 2 needs 16 bytes"},
        {"v2 last 1x1 level cut short", fixtures::makePVRv2(4, 4, kV2RGBA8888, 82, pattern(82)), device(),
         "level 2 of 1 x 1 needs 4 bytes"},
        {"v2 more than 16 levels", fixtures::makePVRv2(1, 1, kV2RGBA8888, 17 * 16, pattern(17 * 16)), device(),
         "more than 16 levels"},
        {"v2 unknown pixel type", fixtures::makePVRv2(4, 4, 0x42, 64, pattern(64)), device(), "0x42"},
        {"v2 PVRTC without support", fixtures::makePVRv2(8, 8, kV2PVRTC4, 32, pattern(32)), device(),
         "not supported"},
        {"v2 BGRA without support", fixtures::makePVRv2(4, 4, kV2BGRA8888, 64, pattern(64)), device(), "BGRA"},
        {"v2 non-power-of-two without NPOT", fixtures::makePVRv2(3, 4, kV2RGBA8888, 48, pattern(48)),
         device(false), "power of two"},
        {"v2 empty size", fixtures::makePVRv2(0, 4, kV2RGBA8888, 16, pattern(16)), device(), "unusable size"},
        {"v2 no level data", fixtures::makePVRv2(4, 4, kV2RGBA8888, 0, Bytes{}), device(), "no level data"},
        {"v3 17 levels", fixtures::makePVRv3(rgba, 1, 1, 17, pattern(17 * 16)), device(), "17 levels"},
        {"v3 no levels", fixtures::makePVRv3(rgba, 4, 4, 0, pattern(64)), device(), "0 levels"},
        {"v3 metadata beyond the file", fixtures::makePVRv3(rgba, 4, 4, 1, pattern(64), 0, 1000), device(),
         "1000 bytes of metadata"},
        {"v3 truncated level", fixtures::makePVRv3(rgba, 4, 4, 1, pattern(63)), device(),
         "level 0 of 4 x 4 needs 64 bytes, the file holds 63"},
        {"v3 levels beyond the data", fixtures::makePVRv3(rgba, 4, 4, 3, pattern(80)), device(), "level 2"},
        {"v3 huge size", fixtures::makePVRv3(rgba, 0x80000000u, 0x80000000u, 1, pattern(64)), device(),
         "unusable size"},
        {"v3 unknown key", fixtures::makePVRv3(fixtures::pvrV3Key("bgr", 8, 8, 8, 0), 4, 4, 1, pattern(48)),
         device(), "pixel format"},
    };
    for (const Case& c : cases) {
        CCTexturePVR* pvr = new CCTexturePVR();
        testing::internal::CaptureStdout();
        // A copy sized exactly to the file, so any read past it is caught.
        std::vector<unsigned char> exact(c.file.begin(), c.file.end());
        EXPECT_FALSE(pvr->unpackPVRData(exact.empty() ? nullptr : exact.data(), exact.size(), c.support)) << c.what;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.log), std::string::npos) << c.what << ": " << log;
        EXPECT_EQ(log.rfind("Engine: ", 0), 0u) << c.what;
        pvr->release();
    }
}

TEST_F(PVRFileTest, PlainGzipAndCCZFilesLoadAndReadBackEqual)
{
    // 2 x 2 RGBA 8888 in version 3, with metadata before the pixels.
    const Bytes pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 64, 255, 255, 255, 0};
    const Bytes file = fixtures::makePVRv3(fixtures::pvrV3Key("rgba", 8, 8, 8, 8), 2, 2, 1, pixels, 12);
    const std::string paths[] = {
        write("plain.pvr", file),
        write("packed.pvr.gz", fixtures::gzipOf(file)),
        write("PACKED.PVR.CCZ", fixtures::cczOf(file)),
    };
    for (const std::string& path : paths) {
        CCTexture2D tex;
        ASSERT_TRUE(tex.initWithPVRFile(path.c_str())) << path;
        EXPECT_NE(tex.getName(), 0u);
        EXPECT_EQ(tex.getPixelsWide(), 2u);
        EXPECT_EQ(tex.getPixelsHigh(), 2u);
        EXPECT_FLOAT_EQ(tex.getMaxS(), 1.0f);
        EXPECT_FLOAT_EQ(tex.getContentSizeInPixels().width, 2.0f);
        EXPECT_FALSE(tex.hasMipmaps());
        EXPECT_EQ(tex.getPixelFormat(), engine::RGBA8888);
        EXPECT_EQ(fixtures::drawTextureAndReadBack(tex.getName(), 2, 2), pixels) << path;
    }
}

TEST_F(PVRFileTest, MipmappedVersion2AndThePremultipliedSetting)
{
    const Bytes file = fixtures::makePVRv2(4, 4, kV2RGBA8888, 84, Bytes(84, 0xC0));
    const std::string path = write("mips.pvr", file);
    for (bool premultiplied : {true, false}) {
        CCTexture2D::PVRImagesHavePremultipliedAlpha(premultiplied);
        CCTexture2D tex;
        ASSERT_TRUE(tex.initWithPVRFile(path.c_str()));
        EXPECT_TRUE(tex.hasMipmaps());
        EXPECT_EQ(tex.hasPremultipliedAlpha(), premultiplied);
        glBindTexture(GL_TEXTURE_2D, tex.getName());
        GLint minFilter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_NEAREST);
    }
    CCTexture2D::PVRImagesHavePremultipliedAlpha(false);
}

TEST_F(PVRFileTest, BrokenFilesGiveNoTextureAndSayWhy)
{
    const Bytes good = fixtures::makePVRv2(4, 4, kV2RGBA8888, 64, pattern(64));
    Bytes truncated = good;
    truncated.resize(100);
    Bytes gzTruncated = fixtures::gzipOf(good);
    gzTruncated.resize(gzTruncated.size() / 2);
    struct Case {
        std::string path;
        const char* log;
    };
    const Case cases[] = {
        {dir.file("missing.pvr"), "cannot be read"},
        {write("empty.pvr", Bytes{}), "too short"},
        {write("truncated.pvr", truncated), "claims 64 bytes"},
        {write("truncated.pvr.gz", gzTruncated), "cannot be inflated"},
        {write("notccz.pvr.ccz", good), "cannot be inflated"},
        {write("wrong.pvr", Bytes(80, 'x')), "neither"},
    };
    for (const Case& c : cases) {
        CCTexture2D tex;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(tex.initWithPVRFile(c.path.c_str())) << c.path;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(c.log), std::string::npos) << c.path << ": " << log;
        EXPECT_EQ(tex.getName(), 0u);
    }
}

TEST_F(PVRFileTest, AnUploadErrorFailsTheWholeFile)
{
    // PVRTC data laid out for a device that claims PVRTC support; this driver's GL has none
    // and refuses the level, which ends the upload.
    const Bytes file = fixtures::makePVRv3(3, 8, 8, 1, Bytes(32, 0));
    const ccPVRDeviceSupport claims = device(true, true, true);
    CCTexturePVR* pvr = new CCTexturePVR();
    ASSERT_TRUE(pvr->unpackPVRData(file.data(), file.size(), claims));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(pvr->createGLTexture(claims));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("OpenGL error"), std::string::npos);
    // Without the claim, compressed data never reaches GL.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(pvr->createGLTexture(device()));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("does not take PVRTC"), std::string::npos);
    pvr->release(); // deletes the half-made GL texture
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
