#pragma once
// Small image files made in memory by the tests themselves, through the same libraries
// that real asset tools use, and a scratch folder that cleans up after itself.

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<unsigned char>;

struct PngSpec {
    uint32_t width = 0;
    uint32_t height = 0;
    int colorType = 0; // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    std::vector<Bytes> rows; // packed as the PNG format stores them (16-bit big-endian)
    std::vector<unsigned char> palette; // R, G, B triples
    std::vector<unsigned char> paletteAlpha; // tRNS for palette images
    bool rgbKey = false; // tRNS colour key for RGB images
    uint16_t keyR = 0, keyG = 0, keyB = 0;
};
Bytes encodePNG(const PngSpec& spec);

// The decoded pixels and colour type of a PNG, exactly as stored (no transforms).
struct RawPng {
    uint32_t width = 0, height = 0;
    int colorType = -1;
    int bitDepth = 0;
    Bytes pixels;
};
RawPng readPNGFile(const std::string& path);

// components: 1 (grey), 3 (RGB) or 4 (CMYK, written with an Adobe marker).
Bytes encodeJPEG(uint32_t width, uint32_t height, int components, const Bytes& pixels, int quality = 100);

// 8-bit TIFF: samples 1, 3 or 4; for 4 samples `extraSample` is EXTRASAMPLE_ASSOCALPHA
// or EXTRASAMPLE_UNASSALPHA.
Bytes encodeTIFF(uint32_t width, uint32_t height, int samples, int extraSample, const Bytes& pixels);

// Lossless WebP from straight RGBA.
Bytes encodeWebPLossless(uint32_t width, uint32_t height, const Bytes& rgba);

// A flat colour image of width x height with the given per-pixel bytes repeated.
Bytes flat(uint32_t width, uint32_t height, const Bytes& pixel);

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::vector<std::string> entries() const;

private:
    std::string m_path;
};

void writeFile(const std::string& path, const Bytes& bytes);
Bytes readFile(const std::string& path);

} // namespace fixtures
