#pragma once
// The platform's image decoder: PNG, JPEG and TIFF bytes in, RGBA8 pixels out.
//
// The format is recognised from the bytes themselves, never from a file name. Every
// result is 4 bytes per pixel in the order R, G, B, A, rows top to bottom without gaps:
// grey, palette and 16-bit sources are expanded, opaque sources get A = 255, and sources
// that carry alpha (an alpha channel or a transparency chunk) come out premultiplied.
// Colour profiles and gamma are ignored. Failures answer false and log one line.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

enum class ImageFileType { Unknown, PNG, JPEG, TIFF, WebP };

// Looks at the leading magic bytes only.
ImageFileType sniffImageFileType(const unsigned char* data, size_t length);
const char* imageFileTypeName(ImageFileType type);

// Limits checked against the sizes a file's header claims, before anything is allocated.
// 16384 is the largest side any texture can have; 256 MiB of RGBA8 is 64 million pixels.
constexpr uint32_t kMaxImageSide = 16384;
constexpr size_t kMaxImageBytes = size_t(256) << 20;

// True when width x height RGBA8 pixels fit the limits above; otherwise logs why,
// naming `what` (the format), and answers false.
bool imageSizeWithinLimits(uint32_t width, uint32_t height, const char* what);

struct DecodedImage {
    uint32_t width = 0;
    uint32_t height = 0;
    // The source had alpha, so the pixels are premultiplied.
    bool premultiplied = false;
    // width x height x 4 bytes, allocated with new[].
    std::unique_ptr<unsigned char[]> pixels;
};

// Decodes PNG, JPEG or TIFF data, whichever the bytes are. False (and `out` untouched)
// for anything else, for corrupt or truncated data and for sizes over the limits.
bool decodePlatformImage(const unsigned char* data, size_t length, DecodedImage& out);

// Premultiplication rounds to nearest: c' = round(c * a / 255), computed exactly as
// t = c * a + 128; c' = (t + (t >> 8)) >> 8. Every decoder here uses this one rule.
inline unsigned char premultiplyChannel(unsigned c, unsigned a)
{
    unsigned t = c * a + 128;
    return static_cast<unsigned char>((t + (t >> 8)) >> 8);
}

// The inverse, rounded to nearest and clamped: c = min(255, round(c' * 255 / a)); 0 when a = 0.
inline unsigned char unpremultiplyChannel(unsigned c, unsigned a)
{
    if (a == 0) return 0;
    unsigned v = (c * 255 + a / 2) / a;
    return static_cast<unsigned char>(v > 255 ? 255 : v);
}

void premultiplyRGBA(unsigned char* pixels, size_t pixelCount);

} // namespace engine
