#pragma once
// The platform's image writer: 8-bit RGB or RGBA pixels to a PNG or JPEG file.
//
// Files are written atomically: the bytes go to a temporary file beside the target,
// which is flushed to disk and then renamed over the target. On any failure the
// temporary file is removed, the target is left as it was, a line is logged and the
// answer is false.

#include <cstdint>
#include <string>

namespace engine {

struct ImageToWrite {
    const unsigned char* pixels = nullptr; // rows top to bottom without gaps
    uint32_t width = 0;
    uint32_t height = 0;
    int channels = 4; // 3 (R, G, B) or 4 (R, G, B, A)
    bool premultiplied = false; // only meaningful when channels is 4
};

// Writes RGBA when `keepAlpha` and the source has 4 channels, else RGB (alpha dropped).
// Premultiplied RGBA is divided back by alpha, since PNG stores straight alpha.
bool writePNGFile(const char* path, const ImageToWrite& image, bool keepAlpha);

// The same PNG encoding into memory: true with the file's bytes in `out`, or false (a line
// logged) with `out` left empty.
bool encodePNG(const ImageToWrite& image, bool keepAlpha, std::string& out);

// Writes RGB at the given quality (1 to 100); a fourth channel is ignored.
bool writeJPEGFile(const char* path, const ImageToWrite& image, int quality);

} // namespace engine
