// Textures from raw data and images: pixel-format conversions, unpack alignment, the GL
// size limit, content sizes, and uploads read back through the framebuffer.

#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/textures/CCTexture2D.h"
#include "tests/engine/textures/TextureFixtures.h"
#include "tests/support/GLTestSupport.h"

#include <cstring>

using engine::CCImage;
using engine::CCSize;
using engine::CCTexture2D;
using engine::CCTexture2DPixelFormat;
using fixtures::Bytes;

namespace {

// A small RGBA image whose pixels all differ, with alpha running through several values.
Bytes rgbaPattern(int w, int h)
{
    Bytes px(size_t(w) * h * 4);
    for (int i = 0; i < w * h; ++i) {
        px[i * 4 + 0] = uint8_t(i * 37 + 11);
        px[i * 4 + 1] = uint8_t(255 - i * 23);
        px[i * 4 + 2] = uint8_t(i * 61 + 90);
        px[i * 4 + 3] = uint8_t(i % 3 == 0 ? 255 : 40 + i * 13);
    }
    return px;
}

CCImage* rawImage(const Bytes& rgba, int w, int h)
{
    auto* image = new CCImage();
    EXPECT_TRUE(image->initWithImageData(rgba.data(), int(rgba.size()), CCImage::kFormatRawData, w, h, 8));
    return image;
}

uint16_t u16(const unsigned char* p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// Expands an n-bit channel to 8 bits the way GL does (round(v * 255 / max)).
int expand(unsigned v, unsigned bits)
{
    const unsigned max = (1u << bits) - 1;
    return int((v * 255 + max / 2) / max);
}

class DefaultAlphaFormat {
public:
    explicit DefaultAlphaFormat(CCTexture2DPixelFormat f) : m_saved(CCTexture2D::defaultAlphaPixelFormat())
    {
        CCTexture2D::setDefaultAlphaPixelFormat(f);
    }
    ~DefaultAlphaFormat() { CCTexture2D::setDefaultAlphaPixelFormat(m_saved); }

private:
    CCTexture2DPixelFormat m_saved;
};

using Texture2DTest = fixtures::TextureGLTest;

} // namespace

TEST(PixelFormatTable, BitsPerPixelAndGLFormats)
{
    struct Row {
        CCTexture2DPixelFormat format;
        unsigned bpp;
        GLenum glFormat, glType;
    };
    const Row rows[] = {
        {engine::RGBA8888, 32, GL_RGBA, GL_UNSIGNED_BYTE},
        {engine::RGB888, 32, GL_RGB, GL_UNSIGNED_BYTE},
        {engine::RGB565, 16, GL_RGB, 0x8363},
        {engine::A8, 8, GL_ALPHA, GL_UNSIGNED_BYTE},
        {engine::I8, 8, GL_LUMINANCE, GL_UNSIGNED_BYTE},
        {engine::AI88, 16, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
        {engine::RGBA4444, 16, GL_RGBA, 0x8033},
        {engine::RGB5A1, 16, GL_RGBA, 0x8034},
        {engine::PVRTC4, 4, 0, 0},
        {engine::PVRTC2, 2, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CCTexture2D::bitsPerPixelForFormat(r.format), r.bpp) << r.format;
        EXPECT_EQ(CCTexture2D::glFormatForPixelFormat(r.format).format, r.glFormat) << r.format;
        EXPECT_EQ(CCTexture2D::glFormatForPixelFormat(r.format).type, r.glType) << r.format;
    }
    EXPECT_EQ(CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat(10)), 0xFFFFFFFFu);
}

TEST(PixelConversion, OnePixelIntoEveryFormat)
{
    const unsigned char rgba[4] = {255, 128, 64, 255};
    auto conv = [&](CCTexture2DPixelFormat f) { return CCTexture2D::convertPixels(rgba, 1, true, f); };

    EXPECT_EQ(u16(conv(engine::RGB565).get()), 0xFC08);
    EXPECT_EQ(u16(conv(engine::RGBA4444).get()), 0xF84F);
    EXPECT_EQ(u16(conv(engine::RGB5A1).get()), 0xFC11);
    EXPECT_EQ(conv(engine::A8)[0], 0xFF);
    const auto rgb = conv(engine::RGB888);
    EXPECT_EQ(Bytes(rgb.get(), rgb.get() + 3), (Bytes{255, 128, 64}));
    // Luminance 0.299 R + 0.587 G + 0.114 B: (255 * 77 + 128 * 150 + 64 * 29 + 128) >> 8 = 159.
    EXPECT_EQ(conv(engine::I8)[0], 159);
    const auto ai = conv(engine::AI88);
    EXPECT_EQ(Bytes(ai.get(), ai.get() + 2), (Bytes{159, 255}));

    // The source's own layout needs no conversion.
    EXPECT_EQ(conv(engine::RGBA8888), nullptr);
    EXPECT_EQ(CCTexture2D::convertPixels(rgba, 1, false, engine::RGB888), nullptr);
}

TEST(PixelConversion, ThreeBytePixelsAndExtremes)
{
    // RGB sources read with alpha 255; white and black keep their luminance exactly.
    const unsigned char rgb[6] = {255, 128, 64, 0, 0, 0};
    const auto p565 = CCTexture2D::convertPixels(rgb, 2, false, engine::RGB565);
    EXPECT_EQ(u16(p565.get()), 0xFC08);
    EXPECT_EQ(u16(p565.get() + 2), 0x0000);

    const unsigned char bw[8] = {255, 255, 255, 0, 0, 0, 0, 127};
    const auto ai = CCTexture2D::convertPixels(bw, 2, true, engine::AI88);
    EXPECT_EQ(Bytes(ai.get(), ai.get() + 4), (Bytes{255, 0, 0, 127}));
    const auto a1 = CCTexture2D::convertPixels(bw, 2, true, engine::RGB5A1);
    EXPECT_EQ(u16(a1.get()), 0xFFFE); // alpha 0 clears the low bit
    EXPECT_EQ(u16(a1.get() + 2), 0x0000); // alpha 127 is below half
}

TEST_F(Texture2DTest, UnpackAlignmentFollowsTheRowWidth)
{
    struct Case {
        CCTexture2DPixelFormat format;
        unsigned width;
        GLint alignment;
    };
    const Case cases[] = {
        {engine::RGB888, 3, 1},   // 9 bytes a row
        {engine::RGBA8888, 2, 8}, // 8
        {engine::RGB565, 3, 2},   // 6
        {engine::RGBA8888, 1, 4}, // 4
        {engine::A8, 5, 1},       // 5
    };
    for (const Case& c : cases) {
        const Bytes data(64, 0);
        CCTexture2D tex;
        ASSERT_TRUE(tex.initWithData(data.data(), c.format, c.width, 2, CCSize(float(c.width), 2)));
        GLint alignment = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        EXPECT_EQ(alignment, c.alignment) << "format " << c.format << ", width " << c.width;
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(Texture2DTest, InitWithDataSetsSizesAndTexCoordLimits)
{
    const Bytes data(8 * 4 * 4, 0);
    CCTexture2D full;
    ASSERT_TRUE(full.initWithData(data.data(), engine::RGBA8888, 8, 4, CCSize(8, 4)));
    EXPECT_NE(full.getName(), 0u);
    EXPECT_EQ(full.getPixelsWide(), 8u);
    EXPECT_EQ(full.getPixelsHigh(), 4u);
    EXPECT_FLOAT_EQ(full.getMaxS(), 1.0f);
    EXPECT_FLOAT_EQ(full.getMaxT(), 1.0f);
    EXPECT_FALSE(full.hasPremultipliedAlpha());
    EXPECT_FALSE(full.hasMipmaps());
    engine::CCGLProgram* program = engine::CCShaderCache::sharedShaderCache()->programForKey("ShaderPositionTexture");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(full.getShaderProgram(), program);
    const unsigned held = program->retainCount();
    full.setShaderProgram(program); // the same program again: retained before the release
    EXPECT_EQ(program->retainCount(), held);
    full.setShaderProgram(nullptr);
    EXPECT_EQ(program->retainCount(), held - 1);

    CCTexture2D half;
    ASSERT_TRUE(half.initWithData(data.data(), engine::RGBA8888, 8, 4, CCSize(4, 3)));
    EXPECT_FLOAT_EQ(half.getMaxS(), 0.5f);
    EXPECT_FLOAT_EQ(half.getMaxT(), 0.75f);

    // Compressed formats make the GL texture but upload nothing through this path.
    CCTexture2D compressed;
    ASSERT_TRUE(compressed.initWithData(nullptr, engine::PVRTC4, 8, 8, CCSize(8, 8)));
    EXPECT_NE(compressed.getName(), 0u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(Texture2DTest, ContentSizeIsInPointsOfTheContentScale)
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->setContentScaleFactor(2.0f);
    const Bytes data(200 * 100 * 4, 0);
    CCTexture2D tex;
    tex.initWithData(data.data(), engine::RGBA8888, 200, 100, CCSize(200, 100));
    EXPECT_FLOAT_EQ(tex.getContentSize().width, 100.0f);
    EXPECT_FLOAT_EQ(tex.getContentSize().height, 50.0f);
    EXPECT_FLOAT_EQ(tex.getContentSizeInPixels().width, 200.0f);
}

TEST_F(Texture2DTest, RGBA8888UploadReadsBackEqualToItsSource)
{
    const int w = 5, h = 3; // 20-byte rows: alignment 4, not a power-of-two size
    const Bytes src = rgbaPattern(w, h);
    CCImage* image = rawImage(src, w, h);
    CCTexture2D tex;
    ASSERT_TRUE(tex.initWithImage(image));
    image->release();
    EXPECT_EQ(tex.getPixelFormat(), engine::RGBA8888);
    EXPECT_EQ(fixtures::drawTextureAndReadBack(tex.getName(), w, h), src);
}

// Every uploadable format, read back through the framebuffer: each texel is what its
// conversion stored, expanded to 8 bits. I8 and AI88 in particular are uploaded in their
// own layout: uploading the RGBA buffer unchanged would shift every texel after the first.
TEST_F(Texture2DTest, EveryFormatUploadsItsConvertedLayout)
{
    const int w = 3, h = 2; // odd rows: 9, 6 and 3 bytes
    const Bytes src = rgbaPattern(w, h);
    const CCTexture2DPixelFormat formats[] = {
        engine::RGB888, engine::RGB565,
        engine::A8,     engine::I8,
        engine::AI88,   engine::RGBA4444,
        engine::RGB5A1,
    };
    for (CCTexture2DPixelFormat format : formats) {
        DefaultAlphaFormat scoped(format);
        CCImage* image = rawImage(src, w, h);
        CCTexture2D tex;
        ASSERT_TRUE(tex.initWithImage(image)) << format;
        image->release();
        ASSERT_EQ(tex.getPixelFormat(), format);
        const Bytes out = fixtures::drawTextureAndReadBack(tex.getName(), w, h);
        for (int i = 0; i < w * h; ++i) {
            const unsigned r = src[i * 4], g = src[i * 4 + 1], b = src[i * 4 + 2], a = src[i * 4 + 3];
            const unsigned lum = (r * 77 + g * 150 + b * 29 + 128) >> 8;
            testsupport::RGBA want;
            switch (format) {
            case engine::RGB888: want = {uint8_t(r), uint8_t(g), uint8_t(b), 255}; break;
            case engine::RGB565:
                want = {uint8_t(expand(r >> 3, 5)), uint8_t(expand(g >> 2, 6)), uint8_t(expand(b >> 3, 5)), 255};
                break;
            case engine::A8: want = {0, 0, 0, uint8_t(a)}; break;
            case engine::I8: want = {uint8_t(lum), uint8_t(lum), uint8_t(lum), 255}; break;
            case engine::AI88:
                want = {uint8_t(lum), uint8_t(lum), uint8_t(lum), uint8_t(a)};
                break;
            case engine::RGBA4444:
                want = {uint8_t(expand(r >> 4, 4)), uint8_t(expand(g >> 4, 4)), uint8_t(expand(b >> 4, 4)),
                        uint8_t(expand(a >> 4, 4))};
                break;
            default:
                want = {uint8_t(expand(r >> 3, 5)), uint8_t(expand(g >> 3, 5)), uint8_t(expand(b >> 3, 5)),
                        uint8_t(a >> 7 ? 255 : 0)};
                break;
            }
            const testsupport::RGBA got{out[i * 4], out[i * 4 + 1], out[i * 4 + 2], out[i * 4 + 3]};
            EXPECT_TRUE(testsupport::pixelNear(got, want, 1)) << "format " << format << ", texel " << i;
        }
    }
}

TEST_F(Texture2DTest, DecodedImagesFollowTheDefaultAlphaFormat)
{
    // Decoded images always report alpha, so a 16-bit default makes every one 16-bit.
    const Bytes png = fixtures::encodePNG([] {
        fixtures::PngSpec s;
        s.width = 2;
        s.height = 1;
        s.colorType = 2; // RGB, no alpha
        s.rows = {Bytes{10, 20, 30, 40, 50, 60}};
        return s;
    }());
    DefaultAlphaFormat scoped(engine::RGBA4444);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(png.data(), int(png.size()), CCImage::kFormatPNG));
    CCTexture2D tex;
    ASSERT_TRUE(tex.initWithImage(&image));
    EXPECT_EQ(tex.getPixelFormat(), engine::RGBA4444);
    EXPECT_FALSE(tex.hasPremultipliedAlpha());
}

TEST_F(Texture2DTest, PremultipliedFlagComesFromTheImage)
{
    fixtures::PngSpec s;
    s.width = 1;
    s.height = 1;
    s.colorType = 6; // RGBA
    s.rows = {Bytes{200, 100, 50, 128}};
    const Bytes png = fixtures::encodePNG(s);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(png.data(), int(png.size()), CCImage::kFormatPNG));
    ASSERT_TRUE(image.isPremultipliedAlpha());
    CCTexture2D tex;
    ASSERT_TRUE(tex.initWithImage(&image));
    EXPECT_TRUE(tex.hasPremultipliedAlpha());
}

TEST_F(Texture2DTest, SizeLimitHoldsAtItsBoundary)
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    ASSERT_GT(maxSize, 0);
    ASSERT_LT(maxSize, 65535) << "the image's 16-bit sides cannot exceed this driver's limit";

    for (bool wide : {true, false}) {
        const int w = wide ? maxSize : 1, h = wide ? 1 : maxSize;
        const Bytes fits(size_t(maxSize) * 4, 0x7F);
        CCImage* atLimit = rawImage(fits, w, h);
        CCTexture2D ok;
        EXPECT_TRUE(ok.initWithImage(atLimit));
        EXPECT_NE(ok.getName(), 0u);
        atLimit->release();

        const Bytes over(size_t(maxSize + 1) * 4, 0x7F);
        CCImage* overLimit = rawImage(over, wide ? w + 1 : w, wide ? h : h + 1);
        CCTexture2D refused;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(refused.initWithImage(overLimit));
        EXPECT_NE(testing::internal::GetCapturedStdout().find("larger than the GL limit"), std::string::npos);
        EXPECT_EQ(refused.getName(), 0u);
        EXPECT_EQ(refused.getPixelsWide(), 0u);
        overLimit->release();
    }
}

TEST_F(Texture2DTest, NoImageOrNoPixelsGivesNoTexture)
{
    CCTexture2D tex;
    EXPECT_FALSE(tex.initWithImage(nullptr));
    // A WebP image whose decoding failed keeps its size but holds no pixels.
    Bytes webp = fixtures::encodeWebPLossless(4, 4, fixtures::flat(4, 4, {1, 2, 3, 255}));
    webp.resize(webp.size() - 8);
    CCImage broken;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(broken.initWithImageData(webp.data(), int(webp.size()), CCImage::kFormatWebP));
    EXPECT_FALSE(tex.initWithImage(&broken));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("holds no pixels"), std::string::npos);
    EXPECT_EQ(tex.getName(), 0u);
}

TEST_F(Texture2DTest, AliasParametersAndETC)
{
    const Bytes data(16, 0);
    CCTexture2D tex;
    tex.initWithData(data.data(), engine::RGBA8888, 2, 2, CCSize(2, 2));
    tex.setAliasTexParameters();
    GLint minFilter = 0, magFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(minFilter, GL_NEAREST);
    EXPECT_EQ(magFilter, GL_NEAREST);

    const GLuint name = tex.getName();
    testing::internal::CaptureStdout();
    EXPECT_FALSE(tex.initWithETCFile("/nowhere/some.pkm"));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("not supported"), std::string::npos);
    EXPECT_EQ(tex.getName(), name);
    EXPECT_EQ(tex.getPixelsWide(), 2u);
}
