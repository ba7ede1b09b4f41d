// Decoding a 2048 x 2048 PNG (RGBA, varying alpha) and JPEG (RGB, quality 90) into RGBA8
// through CCImage, beside libpng and libjpeg-turbo decoding the same bytes alone into the
// same RGBA layout. The gap between a pair is the cost of our layer: format sniffing and
// premultiplication.
//
// The texture cases go one step further: decode into RGBA8 and upload as a GL texture (on
// the headless context, Mesa's llvmpipe), beside the bare decoder followed by a bare
// glTexImage2D of its pixels; the upload-only pair splits the cost between our layer and
// the GL driver. On a virtual machine whose first touch of fresh memory is slow, the
// driver's new texture storage dominates the upload.

#include "engine/CCConfiguration.h"
#include "engine/CCImage.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/textures/CCTexture2D.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include "RatioReport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr uint32_t kSide = 2048;
using Bytes = std::vector<unsigned char>;

// Smooth gradients with a little noise: compresses like artwork rather than like flat
// colour or pure noise.
Bytes makePixels(int channels)
{
    Bytes out(size_t(kSide) * kSide * channels);
    uint32_t state = 1;
    for (uint32_t y = 0; y < kSide; ++y)
        for (uint32_t x = 0; x < kSide; ++x) {
            state = state * 1664525u + 1013904223u;
            const int n = int(state >> 29); // 0..7
            unsigned char* p = &out[(size_t(y) * kSide + x) * channels];
            p[0] = uint8_t((x / 8 + n) & 0xFF);
            p[1] = uint8_t((y / 8 + n) & 0xFF);
            p[2] = uint8_t(((x + y) / 16) & 0xFF);
            if (channels == 4) p[3] = uint8_t((x * 255) / (kSide - 1)); // every alpha value occurs
        }
    return out;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

const Bytes& pngFile()
{
    static const Bytes file = [] {
        const Bytes pixels = makePixels(4);
        Bytes out;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png))) abort();  // our own encoder on our own pixels: cannot fail
        png_set_write_fn(png, &out, appendBytes, noFlush);
        png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (uint32_t y = 0; y < kSide; ++y) png_write_row(png, &pixels[size_t(y) * kSide * 4]);
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return out;
    }();
    return file;
}

const Bytes& jpegFile()
{
    static const Bytes file = [] {
        const Bytes pixels = makePixels(3);
        jpeg_compress_struct cinfo;
        jpeg_error_mgr err;
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_compress(&cinfo);
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&cinfo, &buffer, &size);
        cinfo.image_width = kSide;
        cinfo.image_height = kSide;
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, 90, TRUE);
        jpeg_start_compress(&cinfo, TRUE);
        while (cinfo.next_scanline < kSide) {
            JSAMPROW row = const_cast<JSAMPROW>(&pixels[size_t(cinfo.next_scanline) * kSide * 3]);
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
        jpeg_destroy_compress(&cinfo);
        Bytes out(buffer, buffer + size);
        free(buffer);
        return out;
    }();
    return file;
}

struct PngReader {
    const Bytes* file;
    size_t pos;
};

void readBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* r = static_cast<PngReader*>(png_get_io_ptr(png));
    if (r->file->size() - r->pos < length) png_error(png, "eof");
    memcpy(out, r->file->data() + r->pos, length);
    r->pos += length;
}

// Decodes through our layer; false when the image was refused or has the wrong size.
bool decodeThroughCCImage(engine::CCImage& image, const Bytes& file, engine::CCImage::EImageFormat format)
{
    return image.initWithImageData(file.data(), int(file.size()), format) && image.getWidth() == kSide &&
           image.getHeight() == kSide && image.getData() != nullptr;
}

void decodeThroughCCImageLoop(benchmark::State& state, const Bytes& file, engine::CCImage::EImageFormat format)
{
    for (auto _ : state) {
        engine::CCImage image;
        if (!decodeThroughCCImage(image, file, format)) {
            state.SkipWithError("the image was refused");
            break;
        }
        benchmark::DoNotOptimize(image.getData());
    }
    state.SetLabel(std::to_string(file.size()) + " bytes");
}

void BM_PngThroughCCImage(benchmark::State& state)
{
    decodeThroughCCImageLoop(state, pngFile(), engine::CCImage::kFormatPNG);
}

void BM_JpegThroughCCImage(benchmark::State& state)
{
    decodeThroughCCImageLoop(state, jpegFile(), engine::CCImage::kFormatJPEG);
}

using Pixels = std::unique_ptr<unsigned char[]>;

// libpng alone into RGBA8; null when it fails.
Pixels barePngDecode(const Bytes& file)
{
    Pixels pixels(new unsigned char[size_t(kSide) * kSide * 4]);
    PngReader reader{&file, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return nullptr;
    }
    png_set_read_fn(png, &reader, readBytes);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != kSide || png_get_image_height(png, info) != kSide ||
        png_get_color_type(png, info) != PNG_COLOR_TYPE_RGBA) {
        png_destroy_read_struct(&png, &info, nullptr);
        return nullptr;
    }
    for (uint32_t y = 0; y < kSide; ++y) png_read_row(png, pixels.get() + size_t(y) * kSide * 4, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return pixels;
}

// libjpeg-turbo alone into the same RGBA8 layout (alpha 255); null when it fails.
Pixels bareJpegDecode(const Bytes& file)
{
    Pixels pixels(new unsigned char[size_t(kSide) * kSide * 4]);
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, file.data(), file.size());
    bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    if (ok) {
        cinfo.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&cinfo);
        ok = cinfo.output_width == kSide && cinfo.output_height == kSide;
        while (ok && cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels.get() + size_t(cinfo.output_scanline) * kSide * 4;
            ok = jpeg_read_scanlines(&cinfo, &row, 1) == 1;
        }
        if (ok)
            jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return ok ? std::move(pixels) : nullptr;
}

void bareDecodeLoop(benchmark::State& state, const Bytes& file, Pixels (*decode)(const Bytes&))
{
    for (auto _ : state) {
        Pixels pixels = decode(file);
        if (!pixels) {
            state.SkipWithError("the bare decoder refused the image");
            break;
        }
        benchmark::DoNotOptimize(pixels.get());
    }
}

void BM_PngBareLibpng(benchmark::State& state)
{
    bareDecodeLoop(state, pngFile(), barePngDecode);
}

void BM_JpegBareLibjpeg(benchmark::State& state)
{
    bareDecodeLoop(state, jpegFile(), bareJpegDecode);
}

// One context for the whole run, made on first use.
bool haveGLContext()
{
    static std::unique_ptr<engine::HeadlessGLContext> context = [] {
        auto made = engine::HeadlessGLContext::create(16, 16);
        // Uploads read the texture size limit from the configuration.
        if (made) engine::CCConfiguration::sharedConfiguration()->gatherGPUInfo();
        return made;
    }();
    return context != nullptr;
}

// A texture of the image, finished by GL; empty when all went well, or what failed.
std::string uploadThroughCCTexture(engine::CCImage& image)
{
    engine::CCTexture2D texture;
    if (!texture.initWithImage(&image) || texture.getName() == 0)
        return "the texture was refused";
    glFinish();
    if (GLenum error = glGetError())
        return "GL error " + std::to_string(error);
    return {};
}

// The same texture made with GL alone: a name, linear filtering, the pixels.
std::string bareUpload(const unsigned char* rgba)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, GLsizei(kSide), GLsizei(kSide), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glFinish();
    const GLenum error = glGetError();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &name);
    return error ? "GL error " + std::to_string(error) : std::string();
}

bool skipWithoutGL(benchmark::State& state)
{
    if (haveGLContext())
        return false;
    state.SkipWithError(("no GL context: " + engine::HeadlessGLContext::lastError()).c_str());
    return true;
}

void decodeAndUpload(benchmark::State& state, const Bytes& file, engine::CCImage::EImageFormat format)
{
    if (skipWithoutGL(state))
        return;
    for (auto _ : state) {
        engine::CCImage image;
        std::string failure = decodeThroughCCImage(image, file, format) ? uploadThroughCCTexture(image)
                                                                         : "the image was refused";
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
    state.SetLabel(std::to_string(file.size()) + " bytes");
}

void bareDecodeAndUpload(benchmark::State& state, const Bytes& file, Pixels (*decode)(const Bytes&))
{
    if (skipWithoutGL(state))
        return;
    for (auto _ : state) {
        Pixels pixels = decode(file);
        std::string failure = pixels ? bareUpload(pixels.get()) : "the bare decoder refused the image";
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
}

void BM_PngToTexture(benchmark::State& state)
{
    decodeAndUpload(state, pngFile(), engine::CCImage::kFormatPNG);
}

void BM_JpegToTexture(benchmark::State& state)
{
    decodeAndUpload(state, jpegFile(), engine::CCImage::kFormatJPEG);
}

void BM_PngToTextureBare(benchmark::State& state)
{
    bareDecodeAndUpload(state, pngFile(), barePngDecode);
}

void BM_JpegToTextureBare(benchmark::State& state)
{
    bareDecodeAndUpload(state, jpegFile(), bareJpegDecode);
}

// The upload alone, from an image decoded once: the GL driver's share of the cases above.
void BM_UploadDecodedPng(benchmark::State& state)
{
    if (skipWithoutGL(state))
        return;
    engine::CCImage image;
    if (!decodeThroughCCImage(image, pngFile(), engine::CCImage::kFormatPNG)) {
        state.SkipWithError("the image was refused");
        return;
    }
    for (auto _ : state) {
        const std::string failure = uploadThroughCCTexture(image);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
}

void BM_UploadDecodedPngBare(benchmark::State& state)
{
    if (skipWithoutGL(state))
        return;
    engine::CCImage image;
    if (!decodeThroughCCImage(image, pngFile(), engine::CCImage::kFormatPNG)) {
        state.SkipWithError("the image was refused");
        return;
    }
    for (auto _ : state) {
        const std::string failure = bareUpload(image.getData());
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
}

} // namespace

// GL work is timed by the clock on the wall: the driver's threads count too.
BENCHMARK(BM_UploadDecodedPng)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_UploadDecodedPngBare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_PngToTexture)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_PngToTextureBare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_JpegToTexture)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_JpegToTextureBare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_PngThroughCCImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngBareLibpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegThroughCCImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegBareLibjpeg)->Unit(benchmark::kMillisecond);

BENCH_RATIOS({"PNG decode: CCImage / bare libpng", "BM_PngThroughCCImage", "BM_PngBareLibpng", 2.0},
             {"JPEG decode: CCImage / bare libjpeg", "BM_JpegThroughCCImage", "BM_JpegBareLibjpeg", 2.0},
             {"PNG to texture: engine / bare decode and upload", "BM_PngToTexture", "BM_PngToTextureBare", 2.0},
             {"JPEG to texture: engine / bare decode and upload", "BM_JpegToTexture", "BM_JpegToTextureBare", 2.0},
             {"upload only: CCTexture2D / bare glTexImage2D", "BM_UploadDecodedPng", "BM_UploadDecodedPngBare", 2.0});
