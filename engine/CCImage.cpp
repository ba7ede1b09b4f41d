#include "engine/CCImage.h"

#include "engine/CCFileUtils.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/FileBytes.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/ImageEncoder.h"
#include "engine/platform/TextRenderer.h"

#include <webp/decode.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace engine {

namespace {

// Reads a whole image file, resolved through the file utilities (an absolute path stays as it
// is), with the read's own reason in the log when it fails.
bool readImageFileBytes(const char* path, std::vector<unsigned char>& out)
{
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
    const platform::ReadStatus status = platform::readFileBytes(fullPath, out, size_t(INT_MAX));
    if (status != platform::ReadStatus::Ok) {
        logMessage("cannot read image file %s: %s", path, platform::toString(status));
        return false;
    }
    return true;
}

} // namespace

CCImage::CCImage() = default;

CCImage::~CCImage()
{
    delete[] m_pData;
}

void CCImage::replaceData(unsigned char* data)
{
    if (m_pData != data) delete[] m_pData;
    m_pData = data;
}

bool CCImage::initWithImageFile(const char* path, EImageFormat format)
{
    if (!path) return false;
    std::vector<unsigned char> bytes;
    if (!readImageFileBytes(path, bytes)) return false;
    if (bytes.empty()) {
        logMessage("image file %s is empty", path);
        return false;
    }
    return initWithImageData(bytes.data(), int(bytes.size()), format, 0, 0, 8);
}

bool CCImage::initWithImageData(const void* data, int length, EImageFormat format, int width, int height,
                                int bitsPerComponent)
{
    if (!data || length <= 0) {
        logMessage("image decoding failed: no data");
        return false;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    switch (format) {
    case kFormatWebP: return initWithWebPData(bytes, length);
    case kFormatRawData: return initWithRawData(bytes, length, width, height, bitsPerComponent);
    default: return initWithPlatformImage(bytes, length);
    }
}

bool CCImage::initWithPlatformImage(const unsigned char* data, int length)
{
    DecodedImage decoded;
    if (!decodePlatformImage(data, size_t(length), decoded)) return false;
    // The size limits keep both sides well inside 16 bits.
    m_nWidth = static_cast<uint16_t>(decoded.width);
    m_nHeight = static_cast<uint16_t>(decoded.height);
    m_nBitsPerComponent = 8;
    m_bHasAlpha = true; // every decoded buffer is RGBA
    m_bPreMulti = decoded.premultiplied;
    replaceData(decoded.pixels.release());
    return true;
}

bool CCImage::initWithWebPData(const unsigned char* data, int length)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) {
        logMessage("WebP decoding failed: decoder version mismatch");
        return false;
    }
    const VP8StatusCode features = WebPGetFeatures(data, size_t(length), &config.input);
    if (features != VP8_STATUS_OK) {
        logMessage("WebP decoding failed: unreadable header (status %d)", int(features));
        return false;
    }
    const int width = config.input.width, height = config.input.height;
    if (width <= 0 || height <= 0) {
        logMessage("WebP decoding failed: empty size %d x %d", width, height);
        return false;
    }
    if (!imageSizeWithinLimits(uint32_t(width), uint32_t(height), "WebP")) return false;

    m_nBitsPerComponent = 8;
    m_nWidth = static_cast<uint16_t>(width);
    m_nHeight = static_cast<uint16_t>(height);
    m_bHasAlpha = true;
    const size_t stride = size_t(width) * 4;
    const size_t size = stride * size_t(height);
    unsigned char* pixels = new (std::nothrow) unsigned char[size];
    replaceData(pixels);
    if (!pixels) {
        logMessage("WebP decoding failed: out of memory for %d x %d pixels", width, height);
        return false;
    }
    // Straight (not premultiplied) RGBA into our own buffer.
    config.output.colorspace = MODE_RGBA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels;
    config.output.u.RGBA.stride = int(stride);
    config.output.u.RGBA.size = size;
    const VP8StatusCode status = WebPDecode(data, size_t(length), &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) {
        logMessage("WebP decoding failed: %s (status %d)",
                   status == VP8_STATUS_NOT_ENOUGH_DATA ? "data is truncated" : "data is damaged", int(status));
        replaceData(nullptr);
        return false;
    }
    return true;
}

bool CCImage::initWithRawData(const unsigned char* data, int length, int width, int height, int bitsPerComponent)
{
    if (width <= 0 || height <= 0 || width > UINT16_MAX || height > UINT16_MAX) {
        logMessage("raw image has an unusable size %d x %d", width, height);
        return false;
    }
    const size_t size = size_t(width) * size_t(height) * 4;
    // A shorter buffer would be read past its end.
    if (size_t(length) < size) {
        logMessage("raw image of %d x %d pixels needs %zu bytes, got %d", width, height, size, length);
        return false;
    }
    unsigned char* pixels = new (std::nothrow) unsigned char[size];
    if (!pixels) {
        logMessage("raw image of %d x %d pixels: out of memory", width, height);
        return false;
    }
    memcpy(pixels, data, size);
    m_nBitsPerComponent = bitsPerComponent;
    m_nHeight = static_cast<uint16_t>(height);
    m_nWidth = static_cast<uint16_t>(width);
    m_bHasAlpha = true;
    replaceData(pixels);
    return true;
}

namespace {

// "fonts/Title Font.ttf" names the font "Title Font".
std::string fontNameFromPath(const char* path)
{
    std::string name = path ? path : "";
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// An offset as whole pixels, towards zero; out-of-range values (and NaN) are kept finite.
int wholePixels(float v)
{
    if (!(v == v)) return 0;
    return int(std::clamp(v, -4096.0f, 4096.0f));
}

} // namespace

bool CCImage::initWithStringShadowStroke(const char* pText, int nWidth, int nHeight, ETextAlign eAlignMask,
                                         const char* pFontName, int nSize, float textTintR, float textTintG,
                                         float textTintB, bool shadow, float shadowOffsetX, float shadowOffsetY,
                                         float shadowOpacity, float shadowBlur, bool stroke, float strokeR,
                                         float strokeG, float strokeB, float strokeSize)
{
    (void)shadowOpacity; // the shadow's colour is fixed
    if (!pText) return false;

    platform::TextLayout layout;
    if (!platform::layoutText(pText, fontNameFromPath(pFontName), nSize, nWidth, nHeight, layout)) {
        logMessage("cannot render text: no usable font for \"%s\" at size %d", pFontName ? pFontName : "", nSize);
        return false;
    }
    const int textWidth = layout.width, textHeight = layout.height;
    const unsigned align = unsigned(eAlignMask);

    int startH = 0;
    if (nHeight > textHeight) {
        const unsigned vertical = (align >> 4) & 0x0F;
        if (vertical == 3)
            startH = (nHeight - textHeight) / 2;
        else if (vertical != 1)
            startH = nHeight - textHeight;
    }
    const int boxWidth = (nWidth != 0 && nWidth > textWidth) ? nWidth : textWidth;
    const int boxHeight = (nHeight != 0 && nHeight > textHeight) ? nHeight : textHeight;

    // Room for the stroke and the shadow offset. A stroke of no width (or less) needs none:
    // a negative pad would shrink the bitmap under the text.
    const bool stroking = stroke && strokeSize > 0.0f;
    const int strokePad = stroking ? int(std::min(std::ceil(strokeSize), 4096.0f)) : 0;
    const int offsetX = wholePixels(shadowOffsetX);
    const int offsetY = wholePixels(shadowOffsetY);
    int padX = strokePad, padY = strokePad;
    if (shadow) {
        padX = std::max(strokePad, std::abs(offsetX));
        padY = std::max(strokePad, std::abs(offsetY));
    }

    const long long bitmapWidth = (long long)boxWidth + padX;
    const long long bitmapHeight = (long long)boxHeight + padY;
    if (bitmapWidth <= 0 || bitmapHeight <= 0) {
        logMessage("cannot render text: empty bitmap of %lld x %lld pixels", bitmapWidth, bitmapHeight);
        return false;
    }
    if (!imageSizeWithinLimits(uint32_t(std::min<long long>(bitmapWidth, UINT32_MAX)),
                               uint32_t(std::min<long long>(bitmapHeight, UINT32_MAX)), "text"))
        return false;
    const int W = int(bitmapWidth), H = int(bitmapHeight);
    unsigned char* pixels = new (std::nothrow) unsigned char[size_t(W) * size_t(H) * 4]();
    if (!pixels) {
        logMessage("cannot render text: out of memory for %d x %d pixels", W, H);
        return false;
    }

    // The text rectangle, measured from the top of the bitmap: it starts below the room
    // kept for a shadow that goes up, and right of the room for a shadow that goes left.
    const int rectX = shadowOffsetX < 0 ? padX : 0;
    const int rectY = padY + (shadowOffsetY > 0 ? startH : startH - padY);
    const unsigned horizontal = align & 0x0F;
    const platform::TextAlignment alignment = horizontal == 2   ? platform::TextAlignment::Right
                                              : horizontal == 3 ? platform::TextAlignment::Center
                                                                : platform::TextAlignment::Left;
    platform::TextPaint paint;
    paint.fillR = textTintR;
    paint.fillG = textTintG;
    paint.fillB = textTintB;
    paint.stroke = stroking;
    paint.strokeR = strokeR;
    paint.strokeG = strokeG;
    paint.strokeB = strokeB;
    paint.strokeSize = strokeSize;
    paint.shadow = shadow;
    paint.shadowOffsetX = offsetX;
    paint.shadowOffsetY = offsetY;
    paint.shadowBlur = std::max(0.0f, shadowBlur);
    platform::drawTextLayout(layout, pixels, W, H, rectX, rectY, W - padX, alignment, paint);

    m_nWidth = static_cast<uint16_t>(W);
    m_nHeight = static_cast<uint16_t>(H);
    m_nBitsPerComponent = 8;
    m_bHasAlpha = true;
    m_bPreMulti = true;
    replaceData(pixels);
    return true;
}

bool CCImage::saveToFile(const char* path, bool isToRGB)
{
    if (!path) return false;
    const bool png = strstr(path, ".png") != nullptr;
    ImageToWrite image;
    image.pixels = m_pData;
    image.width = m_nWidth;
    image.height = m_nHeight;
    // An image without alpha holds 3-byte pixels.
    image.channels = m_bHasAlpha ? 4 : 3;
    image.premultiplied = m_bPreMulti;
    if (png) return writePNGFile(path, image, m_bHasAlpha && !isToRGB);
    return writeJPEGFile(path, image, 100);
}

} // namespace engine
