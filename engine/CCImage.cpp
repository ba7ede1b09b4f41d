#include "engine/CCImage.h"

#include "engine/platform/FileBytes.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/ImageEncoder.h"

#include <webp/decode.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace engine {

namespace {

// Reads a whole image file, with the read's own reason in the log when it fails.
bool readImageFileBytes(const char* path, std::vector<unsigned char>& out)
{
    const platform::ReadStatus status = platform::readFileBytes(path, out, size_t(INT_MAX));
    if (status != platform::ReadStatus::Ok) {
        imageLog("cannot read image file %s: %s", path, platform::toString(status));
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
    // Names are taken as full paths until the file utilities resolve them.
    std::vector<unsigned char> bytes;
    if (!readImageFileBytes(path, bytes)) return false;
    if (bytes.empty()) {
        imageLog("image file %s is empty", path);
        return false;
    }
    return initWithImageData(bytes.data(), int(bytes.size()), format, 0, 0, 8);
}

bool CCImage::initWithImageData(const void* data, int length, EImageFormat format, int width, int height,
                                int bitsPerComponent)
{
    if (!data || length <= 0) {
        imageLog("image decoding failed: no data");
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
        imageLog("WebP decoding failed: decoder version mismatch");
        return false;
    }
    const VP8StatusCode features = WebPGetFeatures(data, size_t(length), &config.input);
    if (features != VP8_STATUS_OK) {
        imageLog("WebP decoding failed: unreadable header (status %d)", int(features));
        return false;
    }
    const int width = config.input.width, height = config.input.height;
    if (width <= 0 || height <= 0) {
        imageLog("WebP decoding failed: empty size %d x %d", width, height);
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
        imageLog("WebP decoding failed: out of memory for %d x %d pixels", width, height);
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
        imageLog("WebP decoding failed: %s (status %d)",
                 status == VP8_STATUS_NOT_ENOUGH_DATA ? "data is truncated" : "data is damaged", int(status));
        replaceData(nullptr);
        return false;
    }
    return true;
}

bool CCImage::initWithRawData(const unsigned char* data, int length, int width, int height, int bitsPerComponent)
{
    if (width <= 0 || height <= 0 || width > UINT16_MAX || height > UINT16_MAX) {
        imageLog("raw image has an unusable size %d x %d", width, height);
        return false;
    }
    const size_t size = size_t(width) * size_t(height) * 4;
    // A shorter buffer would be read past its end.
    if (size_t(length) < size) {
        imageLog("raw image of %d x %d pixels needs %zu bytes, got %d", width, height, size, length);
        return false;
    }
    unsigned char* pixels = new (std::nothrow) unsigned char[size];
    if (!pixels) {
        imageLog("raw image of %d x %d pixels: out of memory", width, height);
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
