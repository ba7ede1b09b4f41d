#pragma once
// A decoded bitmap in memory: the bridge between image files or raw pixel buffers and
// textures. Decoders of this class always produce 8-bit RGBA, 4 bytes per pixel.

#include "engine/CCObject.h"

#include <cstdint>

namespace engine {

class CCImage : public CCObject {
public:
    // Format codes for the loading operations. Every code other than WebP and raw data
    // goes to the platform decoder, which recognises PNG, JPEG and TIFF from the bytes.
    enum EImageFormat {
        kFormatJPEG = 0,
        kFormatPNG = 1,
        kFormatTIFF = 2,
        kFormatWebP = 3,
        kFormatRawData = 4,
        kFormatUnknown = 5,
    };

    CCImage();
    ~CCImage() override;

    // Added after the object model's virtual operations, in this order.
    virtual uint16_t getWidth() { return m_nWidth; }
    virtual uint16_t getHeight() { return m_nHeight; }
    virtual int getBitsPerComponent() { return m_nBitsPerComponent; }

    // Reads the whole file and decodes it; false for a missing, unreadable or empty file.
    bool initWithImageFile(const char* path, EImageFormat format = kFormatPNG);

    // Decodes `length` bytes. Width, height and bits per component are used only for raw
    // RGBA data, which must hold at least width x height x 4 bytes.
    bool initWithImageData(const void* data, int length, EImageFormat format = kFormatUnknown, int width = 0,
                           int height = 0, int bitsPerComponent = 8);

    // Writes a PNG when the path contains ".png" (case sensitive), otherwise a JPEG.
    // `isToRGB` drops the alpha channel. False when nothing could be written; the
    // target file is then left as it was.
    bool saveToFile(const char* path, bool isToRGB = true);

    unsigned char* getData() { return m_pData; }
    bool hasAlpha() { return m_bHasAlpha; }
    bool isPremultipliedAlpha() { return m_bPreMulti; }

private:
    bool initWithPlatformImage(const unsigned char* data, int length);
    bool initWithWebPData(const unsigned char* data, int length);
    bool initWithRawData(const unsigned char* data, int length, int width, int height, int bitsPerComponent);
    void replaceData(unsigned char* data);

    uint16_t m_nWidth = 0;
    uint16_t m_nHeight = 0;
    int m_nBitsPerComponent = 0;
    unsigned char* m_pData = nullptr; // allocated with new[]
    bool m_bHasAlpha = false;
    bool m_bPreMulti = false;
};

} // namespace engine
