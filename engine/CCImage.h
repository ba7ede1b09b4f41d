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

    // Text-alignment code: the high nibble is the vertical alignment (1 top, 2 bottom,
    // 3 centre), the low nibble the horizontal one (1 left, 2 right, 3 centre).
    enum ETextAlign {
        kAlignCenter = 0x33,
        kAlignTop = 0x13,
        kAlignTopRight = 0x12,
        kAlignRight = 0x32,
        kAlignBottomRight = 0x22,
        kAlignBottom = 0x23,
        kAlignBottomLeft = 0x21,
        kAlignLeft = 0x31,
        kAlignTopLeft = 0x11,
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

    // Renders `pText` into a new premultiplied RGBA bitmap. The text is measured in the
    // font (`pFontName`'s last path component without its extension; the default font when
    // that is not installed) at `nSize` pixels, wrapped at `nWidth` and kept within `nHeight`
    // (0: no limit). The bitmap is the larger of the requested and the measured size, plus
    // room for the stroke and the shadow offset; the text sits in it by `eAlignMask`.
    // Shadow offsets are pixels, +x right and +y up; the shadow opacity is not used (the
    // shadow has one fixed colour). Colours are 0 to 1. False for a null text, when no font
    // can be used, or for an empty or oversized bitmap.
    bool initWithStringShadowStroke(const char* pText, int nWidth = 0, int nHeight = 0,
                                    ETextAlign eAlignMask = kAlignCenter, const char* pFontName = nullptr,
                                    int nSize = 0, float textTintR = 1, float textTintG = 1, float textTintB = 1,
                                    bool shadow = false, float shadowOffsetX = 0, float shadowOffsetY = 0,
                                    float shadowOpacity = 0, float shadowBlur = 0, bool stroke = false,
                                    float strokeR = 1, float strokeG = 1, float strokeB = 1, float strokeSize = 1);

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
