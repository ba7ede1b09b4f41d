#include "engine/textures/CCTexture2D.h"

#include "engine/CCConfiguration.h"
#include "engine/CCDirector.h"
#include "engine/CCImage.h"
#include "engine/label_nodes/ccFontDefinition.h"
#include "engine/platform/CCCommon.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/textures/CCTextureETC.h"
#include "engine/textures/CCTexturePVR.h"

#include <climits>
#include <new>

namespace engine {

namespace {

CCTexture2DPixelFormat g_defaultAlphaPixelFormat = RGBA8888;
bool g_PVRHaveAlphaPremultiplied = false;

// The limit gathered when the GL view came up; 0 before that, so no image is uploaded
// into a context whose limits are unknown.
int maxTextureSize()
{
    return CCConfiguration::sharedConfiguration()->getMaxTextureSize();
}

// Luminance with the Rec. 601 weights in 8.8 fixed point (77 + 150 + 29 = 256), rounded
// to nearest: white stays 255 and black 0.
inline unsigned char luminance(unsigned r, unsigned g, unsigned b)
{
    return static_cast<unsigned char>((r * 77 + g * 150 + b * 29 + 128) >> 8);
}

// One loop per source stride, so the compiler sees a constant pixel size.
template <size_t Stride, typename Out, typename Fn>
void convertEach(const unsigned char* src, size_t n, Out* out, Fn fn)
{
    for (size_t i = 0; i < n; ++i, src += Stride) {
        const unsigned a = Stride == 4 ? src[3] : 255u;
        fn(out, i, src[0], src[1], src[2], a);
    }
}

template <typename Out, typename Fn>
void convert(const unsigned char* src, size_t n, bool hasAlpha, Out* out, Fn fn)
{
    if (hasAlpha)
        convertEach<4>(src, n, out, fn);
    else
        convertEach<3>(src, n, out, fn);
}

} // namespace

CCTexture2D::CCTexture2D() = default;

CCTexture2D::~CCTexture2D()
{
    CC_SAFE_RELEASE(m_pShaderProgram);
    if (m_uName) ccGLDeleteTexture(m_uName);
}

void CCTexture2D::setShaderProgram(CCGLProgram* program)
{
    if (program) program->retain();
    CC_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = program;
}

CCSize CCTexture2D::getContentSize()
{
    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    return CCSize(m_tContentSize.width / scale, m_tContentSize.height / scale);
}

void CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format)
{
    g_defaultAlphaPixelFormat = format;
}

CCTexture2DPixelFormat CCTexture2D::defaultAlphaPixelFormat()
{
    return g_defaultAlphaPixelFormat;
}

void CCTexture2D::PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied)
{
    g_PVRHaveAlphaPremultiplied = haveAlphaPremultiplied;
}

bool CCTexture2D::PVRImagesHavePremultipliedAlphaValue()
{
    return g_PVRHaveAlphaPremultiplied;
}

unsigned int CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat format)
{
    switch (format) {
    case RGBA8888:
    case RGB888: return 32;
    case RGB565:
    case AI88:
    case RGBA4444:
    case RGB5A1: return 16;
    case A8:
    case I8: return 8;
    case PVRTC4: return 4;
    case PVRTC2: return 2;
    }
    return UINT_MAX;
}

GLint CCTexture2D::unpackAlignmentForRowBytes(unsigned int bytesPerRow)
{
    if (bytesPerRow % 8 == 0) return 8;
    if (bytesPerRow % 4 == 0) return 4;
    if (bytesPerRow % 2 == 0) return 2;
    return 1;
}

ccTexturePixelFormatGL CCTexture2D::glFormatForPixelFormat(CCTexture2DPixelFormat format)
{
    switch (format) {
    case RGBA8888: return {GL_RGBA, GL_UNSIGNED_BYTE};
    case RGB888: return {GL_RGB, GL_UNSIGNED_BYTE};
    case RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case A8: return {GL_ALPHA, GL_UNSIGNED_BYTE};
    case I8: return {GL_LUMINANCE, GL_UNSIGNED_BYTE};
    case AI88: return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
    case RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case RGB5A1: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    case PVRTC4:
    case PVRTC2: break;
    }
    return {0, 0};
}

size_t CCTexture2D::convertedSize(CCTexture2DPixelFormat format, size_t pixelCount)
{
    if (format == RGB888) return pixelCount * 3;
    if (format > RGB5A1) return 0;
    return pixelCount * (bitsPerPixelForFormat(format) / 8);
}

std::unique_ptr<unsigned char[]> CCTexture2D::convertPixels(const unsigned char* src, size_t n, bool hasAlpha,
                                                            CCTexture2DPixelFormat format)
{
    if (!src) return nullptr;
    if ((format == RGBA8888 && hasAlpha) ||
        (format == RGB888 && !hasAlpha) || format > RGB5A1)
        return nullptr;

    std::unique_ptr<unsigned char[]> out(new (std::nothrow) unsigned char[convertedSize(format, n)]);
    if (!out) return nullptr;
    unsigned char* bytes = out.get();
    auto* shorts = reinterpret_cast<uint16_t*>(bytes);

    switch (format) {
    case RGBA8888:
        convert(src, n, hasAlpha, bytes, [](unsigned char* o, size_t i, unsigned r, unsigned g, unsigned b, unsigned a) {
            o[i * 4] = r, o[i * 4 + 1] = g, o[i * 4 + 2] = b, o[i * 4 + 3] = a;
        });
        break;
    case RGB888:
        convert(src, n, hasAlpha, bytes, [](unsigned char* o, size_t i, unsigned r, unsigned g, unsigned b, unsigned) {
            o[i * 3] = r, o[i * 3 + 1] = g, o[i * 3 + 2] = b;
        });
        break;
    case RGB565:
        convert(src, n, hasAlpha, shorts, [](uint16_t* o, size_t i, unsigned r, unsigned g, unsigned b, unsigned) {
            o[i] = uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
        });
        break;
    case A8:
        convert(src, n, hasAlpha, bytes,
                [](unsigned char* o, size_t i, unsigned, unsigned, unsigned, unsigned a) { o[i] = a; });
        break;
    case I8:
        convert(src, n, hasAlpha, bytes, [](unsigned char* o, size_t i, unsigned r, unsigned g, unsigned b, unsigned) {
            o[i] = luminance(r, g, b);
        });
        break;
    case AI88:
        convert(src, n, hasAlpha, bytes, [](unsigned char* o, size_t i, unsigned r, unsigned g, unsigned b, unsigned a) {
            o[i * 2] = luminance(r, g, b), o[i * 2 + 1] = a;
        });
        break;
    case RGBA4444:
        convert(src, n, hasAlpha, shorts, [](uint16_t* o, size_t i, unsigned r, unsigned g, unsigned b, unsigned a) {
            o[i] = uint16_t(((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4));
        });
        break;
    case RGB5A1:
        convert(src, n, hasAlpha, shorts, [](uint16_t* o, size_t i, unsigned r, unsigned g, unsigned b, unsigned a) {
            o[i] = uint16_t(((r >> 3) << 11) | ((g >> 3) << 6) | ((b >> 3) << 1) | (a >> 7));
        });
        break;
    case PVRTC4:
    case PVRTC2: return nullptr;
    }
    return out;
}

bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                               unsigned int pixelsHigh, const CCSize& contentSize)
{
    const unsigned int bitsPerPixel =
        pixelFormat == RGB888 ? 24 : bitsPerPixelForFormat(pixelFormat);
    const unsigned int bytesPerRow = pixelsWide * bitsPerPixel / 8;
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpackAlignmentForRowBytes(bytesPerRow));

    glGenTextures(1, &m_uName);
    ccGLBindTexture2D(m_uName);

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (pixelFormat <= RGB5A1) {
        const ccTexturePixelFormatGL gl = glFormatForPixelFormat(pixelFormat);
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(gl.format), GLsizei(pixelsWide), GLsizei(pixelsHigh), 0, gl.format,
                     gl.type, data);
    }

    m_tContentSize = contentSize;
    m_uPixelsWide = pixelsWide;
    m_uPixelsHigh = pixelsHigh;
    m_ePixelFormat = pixelFormat;
    m_fMaxS = contentSize.width / static_cast<float>(pixelsWide);
    m_fMaxT = contentSize.height / static_cast<float>(pixelsHigh);
    m_bHasPremultipliedAlpha = false;
    m_bHasMipmaps = false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    return true;
}

bool CCTexture2D::initWithImage(CCImage* image)
{
    if (!image) {
        logMessage("texture from image failed: no image");
        return false;
    }
    const unsigned int width = image->getWidth();
    const unsigned int height = image->getHeight();
    // An image whose decoding failed may keep a size but has no pixels to read.
    if (!image->getData() || width == 0 || height == 0) {
        logMessage("texture from image failed: the image holds no pixels (%u x %u)", width, height);
        return false;
    }
    const int maxSize = maxTextureSize();
    if (width > unsigned(maxSize) || height > unsigned(maxSize)) {
        logMessage("texture from image failed: %u x %u is larger than the GL limit of %d x %d", width, height, maxSize,
                   maxSize);
        return false;
    }

    CCTexture2DPixelFormat format;
    if (image->hasAlpha())
        format = g_defaultAlphaPixelFormat;
    else
        format = image->getBitsPerComponent() >= 8 ? RGB888 : RGB565;

    const unsigned char* pixels = image->getData();
    const bool convertible = format <= RGB5A1;
    std::unique_ptr<unsigned char[]> converted;
    if (convertible) {
        converted = convertPixels(pixels, size_t(width) * height, image->hasAlpha(), format);
        const bool needsConversion = !((format == RGBA8888 && image->hasAlpha()) ||
                                       (format == RGB888 && !image->hasAlpha()));
        if (needsConversion && !converted) {
            logMessage("texture from image failed: out of memory converting %u x %u pixels", width, height);
            return false;
        }
    }
    initWithData(converted ? converted.get() : pixels, format, width, height,
                 CCSize(static_cast<float>(width), static_cast<float>(height)));
    m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
    return true;
}

bool CCTexture2D::initWithPVRFile(const char* path)
{
    CCTexturePVR* pvr = new CCTexturePVR();
    if (!pvr->initWithContentsOfFile(path)) {
        pvr->release();
        return false;
    }
    pvr->setRetainName(true);
    m_uName = pvr->getName();
    m_uPixelsWide = pvr->getWidth();
    m_uPixelsHigh = pvr->getHeight();
    m_tContentSize = CCSize(static_cast<float>(m_uPixelsWide), static_cast<float>(m_uPixelsHigh));
    m_fMaxS = 1.0f;
    m_fMaxT = 1.0f;
    m_bHasPremultipliedAlpha = g_PVRHaveAlphaPremultiplied;
    m_ePixelFormat = pvr->getFormat();
    m_bHasMipmaps = pvr->getNumberOfMipmaps() > 1;
    pvr->release();
    return true;
}

bool CCTexture2D::initWithETCFile(const char* path)
{
    CCTextureETC* etc = new CCTextureETC();
    const bool ok = etc->initWithFile(path);
    etc->release();
    return ok;
}

void CCTexture2D::setAliasTexParameters()
{
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_bHasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

bool CCTexture2D::initWithString(const char* text, const ccFontDefinition& definition)
{
    // Alignment code of the text rendering: vertical in the high nibble (1 top, 3 centre,
    // 2 bottom), horizontal in the low one (1 left, 3 centre, 2 right).
    unsigned int vertical = 0;
    switch (definition.vertAlignment) {
    case 0: vertical = 0x10; break;
    case 1: vertical = 0x30; break;
    case 2: vertical = 0x20; break;
    default: return false;
    }
    const unsigned int horizontal = definition.alignment == 0 ? 0x1 : definition.alignment == 1 ? 0x3 : 0x2;

    const bool shadow = definition.shadowEnabled;
    const bool stroke = definition.strokeEnabled;
    CCImage* image = new (std::nothrow) CCImage();
    if (!image) return false;
    const bool rendered = image->initWithStringShadowStroke(
        text, int(definition.dimensions.width), int(definition.dimensions.height),
        CCImage::ETextAlign(vertical | horizontal), definition.fontName.c_str(), definition.fontSize,
        definition.fontFillColor.r / 255.0f, definition.fontFillColor.g / 255.0f, definition.fontFillColor.b / 255.0f,
        shadow, shadow ? definition.shadowOffset.width : 0.f, shadow ? definition.shadowOffset.height : 0.f,
        shadow ? definition.shadowOpacity : 0.f, shadow ? definition.shadowBlur : 0.f, stroke,
        stroke ? definition.strokeColor.r / 255.0f : 0.f, stroke ? definition.strokeColor.g / 255.0f : 0.f,
        stroke ? definition.strokeColor.b / 255.0f : 0.f, stroke ? definition.strokeSize : 0.f);
    const bool ok = rendered && initWithImage(image);
    image->release();
    return ok;
}

} // namespace engine
