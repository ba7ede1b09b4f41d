// Decoding through CCImage: every source layout comes out as RGBA8 with the right flags,
// the format is taken from the bytes, and damaged input fails cleanly with a log line.

#include "engine/CCImage.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <string>

using engine::CCImage;
using fixtures::Bytes;

namespace {

// Pixels of a decoded image as a flat byte vector.
Bytes pixelsOf(CCImage& image)
{
    const size_t n = size_t(image.getWidth()) * image.getHeight() * 4;
    return Bytes(image.getData(), image.getData() + n);
}

void expectNear(const Bytes& actual, const Bytes& expected, int tolerance, const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(int(actual[i]), int(expected[i]), tolerance) << what << " byte " << i;
}

Bytes be16(std::initializer_list<unsigned> values)
{
    Bytes out;
    for (unsigned v : values) {
        out.push_back(uint8_t(v >> 8));
        out.push_back(uint8_t(v & 0xFF));
    }
    return out;
}

struct PngCase {
    const char* name;
    std::function<fixtures::PngSpec()> spec;
    Bytes expected; // 2 x 2 RGBA8, premultiplied when the source has alpha
    bool premultiplied;
};

fixtures::PngSpec png2x2(int colorType, int bitDepth, Bytes row0, Bytes row1)
{
    fixtures::PngSpec s;
    s.width = 2;
    s.height = 2;
    s.colorType = colorType;
    s.bitDepth = bitDepth;
    s.rows = {std::move(row0), std::move(row1)};
    return s;
}

// Straight RGBA (255,0,0,255) (0,255,0,128) / (0,0,255,0) (200,100,50,64) premultiplied
// with round-to-nearest.
const Bytes kPremultipliedRGBA = {255, 0, 0, 255, 0, 128, 0, 128, 0, 0, 0, 0, 50, 25, 13, 64};

std::vector<PngCase> pngCases()
{
    return {
        {"rgba8", [] { return png2x2(PNG_COLOR_TYPE_RGBA, 8, {255, 0, 0, 255, 0, 255, 0, 128},
                                     {0, 0, 255, 0, 200, 100, 50, 64}); },
         kPremultipliedRGBA, true},
        {"rgba8 interlaced",
         [] {
             auto s = png2x2(PNG_COLOR_TYPE_RGBA, 8, {255, 0, 0, 255, 0, 255, 0, 128}, {0, 0, 255, 0, 200, 100, 50, 64});
             s.interlaced = true;
             return s;
         },
         kPremultipliedRGBA, true},
        {"rgba16",
         [] {
             return png2x2(PNG_COLOR_TYPE_RGBA, 16, be16({255 * 257, 0, 0, 255 * 257, 0, 255 * 257, 0, 128 * 257}),
                           be16({0, 0, 255 * 257, 0, 200 * 257, 100 * 257, 50 * 257, 64 * 257}));
         },
         kPremultipliedRGBA, true},
        {"rgb8", [] { return png2x2(PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 40, 50, 60}, {70, 80, 90, 255, 255, 255}); },
         {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 255, 255, 255, 255}, false},
        {"rgb8 colour key",
         [] {
             auto s = png2x2(PNG_COLOR_TYPE_RGB, 8, {10, 20, 30, 40, 50, 60}, {70, 80, 90, 10, 20, 30});
             s.rgbKey = true;
             s.keyR = 10;
             s.keyG = 20;
             s.keyB = 30;
             return s;
         },
         {0, 0, 0, 0, 40, 50, 60, 255, 70, 80, 90, 255, 0, 0, 0, 0}, true},
        {"grey8", [] { return png2x2(PNG_COLOR_TYPE_GRAY, 8, {0, 100}, {200, 255}); },
         {0, 0, 0, 255, 100, 100, 100, 255, 200, 200, 200, 255, 255, 255, 255, 255}, false},
        {"grey16", [] { return png2x2(PNG_COLOR_TYPE_GRAY, 16, be16({0, 100 * 257}), be16({200 * 257, 65535})); },
         {0, 0, 0, 255, 100, 100, 100, 255, 200, 200, 200, 255, 255, 255, 255, 255}, false},
        {"grey1", [] { return png2x2(PNG_COLOR_TYPE_GRAY, 1, {0x40}, {0x80}); }, // 0 1 / 1 0
         {0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255}, false},
        {"grey alpha8", [] { return png2x2(PNG_COLOR_TYPE_GRAY_ALPHA, 8, {100, 255, 200, 0}, {255, 128, 50, 51}); },
         {100, 100, 100, 255, 0, 0, 0, 0, 128, 128, 128, 128, 10, 10, 10, 51}, true},
        {"palette",
         [] {
             auto s = png2x2(PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, {2, 1});
             s.palette = {255, 0, 0, 0, 255, 0, 0, 0, 255};
             return s;
         },
         {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255}, false},
        {"palette 4-bit with transparency",
         [] {
             auto s = png2x2(PNG_COLOR_TYPE_PALETTE, 4, {0x01}, {0x21});
             s.palette = {255, 0, 0, 0, 255, 0, 200, 100, 50};
             s.paletteAlpha = {255, 128, 64};
             return s;
         },
         {255, 0, 0, 255, 0, 128, 0, 128, 50, 25, 13, 64, 0, 128, 0, 128}, true},
    };
}

} // namespace

TEST(CCImageDecode, PngLayoutsExpandToRGBA8)
{
    for (const PngCase& c : pngCases()) {
        SCOPED_TRACE(c.name);
        const Bytes file = fixtures::encodePNG(c.spec());
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(file.data(), int(file.size()), CCImage::kFormatPNG));
        EXPECT_EQ(image.getWidth(), 2);
        EXPECT_EQ(image.getHeight(), 2);
        EXPECT_EQ(image.getBitsPerComponent(), 8);
        EXPECT_TRUE(image.hasAlpha());
        EXPECT_EQ(image.isPremultipliedAlpha(), c.premultiplied);
        expectNear(pixelsOf(image), c.expected, 1, c.name);
    }
}

TEST(CCImageDecode, JpegLayoutsAreOpaqueAndNotPremultiplied)
{
    struct Case {
        const char* name;
        int components;
        Bytes sourcePixel;
        Bytes expected;
    };
    const Case cases[] = {
        {"rgb", 3, {200, 60, 30}, {200, 60, 30, 255}},
        {"grey", 1, {128}, {128, 128, 128, 255}},
        // Adobe CMYK is stored inverted: (255, 0, 0, 255) is no cyan, full magenta and yellow, no black.
        {"cmyk", 4, {255, 0, 0, 255}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = fixtures::encodeJPEG(16, 8, c.components, fixtures::flat(16, 8, c.sourcePixel));
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(file.data(), int(file.size()), CCImage::kFormatJPEG));
        EXPECT_EQ(image.getWidth(), 16);
        EXPECT_EQ(image.getHeight(), 8);
        EXPECT_TRUE(image.hasAlpha());
        EXPECT_FALSE(image.isPremultipliedAlpha());
        expectNear(pixelsOf(image), fixtures::flat(16, 8, c.expected), 3, c.name);
    }
}

TEST(CCImageDecode, FormatComesFromTheBytesNotTheNameOrCode)
{
    fixtures::ScratchDir dir;
    const Bytes jpeg = fixtures::encodeJPEG(8, 8, 3, fixtures::flat(8, 8, {20, 200, 120}));
    const Bytes png = fixtures::encodePNG(png2x2(PNG_COLOR_TYPE_RGBA, 8, {255, 0, 0, 255, 0, 255, 0, 128},
                                                 {0, 0, 255, 0, 200, 100, 50, 64}));
    // JPEG bytes behind a ".png" name, loaded with the PNG code.
    const std::string path = dir.file("photo.png");
    fixtures::writeFile(path, jpeg);
    CCImage fromFile;
    ASSERT_TRUE(fromFile.initWithImageFile(path.c_str(), CCImage::kFormatPNG));
    EXPECT_FALSE(fromFile.isPremultipliedAlpha());
    expectNear(pixelsOf(fromFile), fixtures::flat(8, 8, {20, 200, 120, 255}), 3, "jpeg in .png");

    for (auto code : {CCImage::kFormatJPEG, CCImage::kFormatTIFF, CCImage::kFormatUnknown}) {
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(png.data(), int(png.size()), code)) << code;
        EXPECT_TRUE(image.isPremultipliedAlpha());
        expectNear(pixelsOf(image), kPremultipliedRGBA, 1, "png with another code");
    }
}

TEST(CCImageDecode, TiffLayouts)
{
    struct Case {
        const char* name;
        int samples;
        int extra;
        Bytes source;
        Bytes expected;
        bool premultiplied;
    };
    const Case cases[] = {
        {"rgb", 3, 0, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 255, 40, 50, 60, 255}, false},
        {"grey", 1, 0, {0, 180}, {0, 0, 0, 255, 180, 180, 180, 255}, false},
        {"unassociated alpha", 4, EXTRASAMPLE_UNASSALPHA, {200, 100, 50, 64, 0, 255, 0, 128},
         {50, 25, 13, 64, 0, 128, 0, 128}, true},
        {"associated alpha", 4, EXTRASAMPLE_ASSOCALPHA, {50, 25, 13, 64, 0, 128, 0, 128},
         {50, 25, 13, 64, 0, 128, 0, 128}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = fixtures::encodeTIFF(2, 1, c.samples, c.extra, c.source);
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(file.data(), int(file.size()), CCImage::kFormatTIFF));
        EXPECT_EQ(image.getWidth(), 2);
        EXPECT_EQ(image.getHeight(), 1);
        EXPECT_TRUE(image.hasAlpha());
        EXPECT_EQ(image.isPremultipliedAlpha(), c.premultiplied);
        expectNear(pixelsOf(image), c.expected, 1, c.name);
    }
}

TEST(CCImageDecode, WebPIsStraightRGBA)
{
    const Bytes rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 0, 200, 100, 50, 64};
    const Bytes file = fixtures::encodeWebPLossless(2, 2, rgba);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(file.data(), int(file.size()), CCImage::kFormatWebP));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getBitsPerComponent(), 8);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    EXPECT_EQ(pixelsOf(image), rgba);
}

TEST(CCImageDecode, RawDataIsCopiedExactly)
{
    Bytes raw(20);
    for (size_t i = 0; i < raw.size(); ++i) raw[i] = uint8_t(i + 1);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(raw.data(), int(raw.size()), CCImage::kFormatRawData, 2, 2, 5));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getBitsPerComponent(), 5);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    EXPECT_EQ(pixelsOf(image), Bytes(raw.begin(), raw.begin() + 16));

    struct Bad {
        int width, height, length;
    };
    for (Bad bad : {Bad{0, 2, 20}, Bad{2, 0, 20}, Bad{-1, 2, 20}, Bad{2, 3, 20}, Bad{70000, 1, 20}}) {
        CCImage rejected;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(rejected.initWithImageData(raw.data(), bad.length, CCImage::kFormatRawData, bad.width,
                                                bad.height, 8))
            << bad.width << "x" << bad.height;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("Engine: "), std::string::npos);
        EXPECT_EQ(rejected.getData(), nullptr);
    }
}

// --- Damaged input ---------------------------------------------------------------------

namespace {

uint32_t readBE32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

void writeBE32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (24 - 8 * i));
}

// IHDR with other dimensions and a correct CRC, so only the size lies.
Bytes pngClaiming(Bytes file, uint32_t width, uint32_t height)
{
    writeBE32(file, 16, width);
    writeBE32(file, 20, height);
    writeBE32(file, 29, uint32_t(crc32(0, file.data() + 12, 17)));
    (void)readBE32;
    return file;
}

Bytes jpegClaiming(Bytes file, uint16_t width, uint16_t height)
{
    for (size_t i = 2; i + 9 < file.size(); ++i) {
        if (file[i] == 0xFF && (file[i + 1] == 0xC0 || file[i + 1] == 0xC2)) {
            file[i + 5] = uint8_t(height >> 8);
            file[i + 6] = uint8_t(height);
            file[i + 7] = uint8_t(width >> 8);
            file[i + 8] = uint8_t(width);
            return file;
        }
    }
    ADD_FAILURE() << "no SOF marker";
    return file;
}

// Little-endian classic TIFF as libtiff writes it here: rewrites the width and height tags.
Bytes tiffClaiming(Bytes file, uint32_t width, uint32_t height)
{
    auto le16 = [&](size_t at) { return unsigned(file[at] | file[at + 1] << 8); };
    const size_t ifd = size_t(file[4] | file[5] << 8 | file[6] << 16 | uint32_t(file[7]) << 24);
    const unsigned count = le16(ifd);
    for (unsigned i = 0; i < count; ++i) {
        const size_t entry = ifd + 2 + 12 * i;
        const unsigned tag = le16(entry), type = le16(entry + 2);
        if (tag != 256 && tag != 257) continue;
        const uint32_t value = tag == 256 ? width : height;
        if (type == 3) { // SHORT
            file[entry + 8] = uint8_t(value);
            file[entry + 9] = uint8_t(value >> 8);
        } else {
            for (int b = 0; b < 4; ++b) file[entry + 8 + b] = uint8_t(value >> (8 * b));
        }
    }
    return file;
}

// Lossless WebP: 14 bits of width - 1 and height - 1 right after the signature byte.
Bytes webpClaiming(Bytes file, uint32_t width, uint32_t height)
{
    EXPECT_EQ(std::string(file.begin() + 12, file.begin() + 16), "VP8L");
    uint32_t bits = uint32_t(file[21]) | uint32_t(file[22]) << 8 | uint32_t(file[23]) << 16 | uint32_t(file[24]) << 24;
    bits = (bits & 0xF0000000u) | ((width - 1) & 0x3FFF) | ((height - 1) & 0x3FFF) << 14;
    for (int b = 0; b < 4; ++b) file[21 + b] = uint8_t(bits >> (8 * b));
    return file;
}

Bytes noise(uint32_t width, uint32_t height, int channels)
{
    Bytes out(size_t(width) * height * channels);
    uint32_t state = 12345;
    for (auto& b : out) {
        state = state * 1103515245u + 12345u;
        b = uint8_t(state >> 16);
    }
    return out;
}

struct Damaged {
    std::string name;
    Bytes bytes;
    CCImage::EImageFormat format;
    const char* logged; // expected part of the log line
    bool mustFail = true; // false: damage the format cannot always detect
};

std::vector<Damaged> damagedFiles()
{
    const uint32_t w = 24, h = 16;
    fixtures::PngSpec spec;
    spec.width = w;
    spec.height = h;
    spec.colorType = PNG_COLOR_TYPE_RGBA;
    const Bytes rgba = noise(w, h, 4);
    for (uint32_t y = 0; y < h; ++y) spec.rows.emplace_back(rgba.begin() + y * w * 4, rgba.begin() + (y + 1) * w * 4);

    struct Good {
        const char* name;
        Bytes bytes;
        CCImage::EImageFormat format;
        std::function<Bytes(Bytes, uint32_t, uint32_t)> claim;
    };
    const Good goods[] = {
        {"png", fixtures::encodePNG(spec), CCImage::kFormatPNG, pngClaiming},
        {"jpeg", fixtures::encodeJPEG(w, h, 3, noise(w, h, 3), 90), CCImage::kFormatJPEG,
         [](Bytes b, uint32_t x, uint32_t y) { return jpegClaiming(std::move(b), uint16_t(x), uint16_t(y)); }},
        {"tiff", fixtures::encodeTIFF(w, h, 4, EXTRASAMPLE_UNASSALPHA, rgba), CCImage::kFormatTIFF, tiffClaiming},
        {"webp", fixtures::encodeWebPLossless(w, h, rgba), CCImage::kFormatWebP, webpClaiming},
    };

    std::vector<Damaged> out;
    for (const Good& g : goods) {
        const std::string n = g.name;
        const Bytes& b = g.bytes;
        for (size_t keep : {size_t(1), size_t(7), size_t(30), b.size() / 2, b.size() - 1})
            out.push_back({n + " truncated to " + std::to_string(keep), Bytes(b.begin(), b.begin() + keep), g.format,
                           ""});
        Bytes magic = b;
        magic[1] ^= 0x55;
        out.push_back({n + " wrong magic", magic, g.format, ""});
        Bytes scrambled = b;
        for (size_t i = b.size() / 3; i < b.size(); i += 7) scrambled[i] ^= 0xA5;
        // Only PNG checksums its data; the others may decode damaged data into wrong pixels,
        // which is acceptable as long as nothing is read or written out of bounds.
        out.push_back({n + " scrambled body", scrambled, g.format, "", g.format == CCImage::kFormatPNG});
        // Larger than any texture: refused before allocating.
        const uint32_t huge = g.format == CCImage::kFormatJPEG ? 60000 : 16384;
        out.push_back({n + " claims a huge size", g.claim(b, huge, huge), g.format, "exceeds the limit"});
        // A plausible size the data cannot fill.
        out.push_back({n + " claims more pixels than it holds", g.claim(b, 900, 700), g.format, ""});
    }
    out.push_back({"empty", Bytes{}, CCImage::kFormatPNG, "no data"});
    out.push_back({"text", Bytes{'h', 'e', 'l', 'l', 'o'}, CCImage::kFormatUnknown, "not a PNG, JPEG or TIFF"});
    out.push_back({"webp through the platform decoder", goods[3].bytes, CCImage::kFormatUnknown, "WebP"});
    return out;
}

} // namespace

TEST(CCImageDecode, DamagedFilesFailWithALogLine)
{
    for (const Damaged& d : damagedFiles()) {
        SCOPED_TRACE(d.name);
        CCImage image;
        testing::internal::CaptureStdout();
        const bool ok = image.initWithImageData(d.bytes.empty() ? nullptr : d.bytes.data(), int(d.bytes.size()),
                                                d.format);
        const std::string log = testing::internal::GetCapturedStdout();
        if (ok && !d.mustFail) continue;
        EXPECT_FALSE(ok);
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_EQ(log.rfind("Engine: ", 0), 0u) << log;
        EXPECT_NE(log.find(d.logged), std::string::npos) << log;
    }
}

TEST(CCImageDecode, MissingAndEmptyFilesFail)
{
    fixtures::ScratchDir dir;
    fixtures::writeFile(dir.file("empty.png"), {});
    for (const std::string& path : {dir.file("absent.png"), dir.file("empty.png"), dir.path()}) {
        CCImage image;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(image.initWithImageFile(path.c_str(), CCImage::kFormatPNG)) << path;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("Engine: "), std::string::npos) << path;
    }
}

TEST(CCImageDecode, ImageIsAReferenceCountedObjectThatFreesItsPixels)
{
    const Bytes raw(4 * 4 * 4, 9);
    CCImage* image = new CCImage();
    engine::CCObject* object = image;
    ASSERT_TRUE(image->initWithImageData(raw.data(), int(raw.size()), CCImage::kFormatRawData, 4, 4, 8));
    image->retain();
    EXPECT_EQ(object->retainCount(), 2u);
    object->release();
    object->release(); // last reference: the image and its buffer go (the leak checker watches)
}
