// Decoding a 2048 x 2048 PNG (RGBA, varying alpha) and JPEG (RGB, quality 90) into RGBA8
// through CCImage, beside libpng and libjpeg decoding the same bytes alone into their
// natural layout. The gap between a pair is the cost of our layer: format sniffing,
// expansion to RGBA and premultiplication.
//
// The texture cases go one step further: decode into RGBA8 and upload as a GL texture (on
// the headless context, Mesa's llvmpipe), so their pair with the bare decoder shows what a
// loaded texture costs beyond the decoder itself; the upload-only case splits that cost
// between our layer and the GL driver. On a virtual machine whose first touch of fresh
// memory is slow, the driver's new texture storage dominates the upload.

#include "engine/CCConfiguration.h"
#include "engine/CCImage.h"
#include "engine/platform/HeadlessGLContext.h"
#include "engine/textures/CCTexture2D.h"

#include <benchmark/benchmark.h>
#include <png.h>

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
        if (setjmp(png_jmpbuf(png))) abort();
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

void BM_PngThroughCCImage(benchmark::State& state)
{
    const Bytes& file = pngFile();
    for (auto _ : state) {
        engine::CCImage image;
        if (!image.initWithImageData(file.data(), int(file.size()), engine::CCImage::kFormatPNG)) abort();
        benchmark::DoNotOptimize(image.getData());
    }
    state.SetLabel(std::to_string(file.size()) + " bytes");
}

void BM_PngBareLibpng(benchmark::State& state)
{
    const Bytes& file = pngFile();
    for (auto _ : state) {
        std::unique_ptr<unsigned char[]> pixels(new unsigned char[size_t(kSide) * kSide * 4]);
        PngReader reader{&file, 0};
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png))) abort();
        png_set_read_fn(png, &reader, readBytes);
        png_read_info(png, info);
        for (uint32_t y = 0; y < kSide; ++y) png_read_row(png, pixels.get() + size_t(y) * kSide * 4, nullptr);
        png_read_end(png, nullptr);
        png_destroy_read_struct(&png, &info, nullptr);
        benchmark::DoNotOptimize(pixels.get());
    }
}

void BM_JpegThroughCCImage(benchmark::State& state)
{
    const Bytes& file = jpegFile();
    for (auto _ : state) {
        engine::CCImage image;
        if (!image.initWithImageData(file.data(), int(file.size()), engine::CCImage::kFormatJPEG)) abort();
        benchmark::DoNotOptimize(image.getData());
    }
    state.SetLabel(std::to_string(file.size()) + " bytes");
}

void BM_JpegBareLibjpeg(benchmark::State& state)
{
    const Bytes& file = jpegFile();
    for (auto _ : state) {
        std::unique_ptr<unsigned char[]> pixels(new unsigned char[size_t(kSide) * kSide * 3]);
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr err;
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, file.data(), file.size());
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels.get() + size_t(cinfo.output_scanline) * kSide * 3;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        benchmark::DoNotOptimize(pixels.get());
    }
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

void decodeAndUpload(benchmark::State& state, const Bytes& file, engine::CCImage::EImageFormat format)
{
    if (!haveGLContext()) {
        state.SkipWithError(("no GL context: " + engine::HeadlessGLContext::lastError()).c_str());
        return;
    }
    for (auto _ : state) {
        engine::CCImage image;
        if (!image.initWithImageData(file.data(), int(file.size()), format)) abort();
        engine::CCTexture2D texture;
        if (!texture.initWithImage(&image)) abort();
        glFinish();
        benchmark::DoNotOptimize(texture.getName());
    }
    state.SetLabel(std::to_string(file.size()) + " bytes");
}

void BM_PngToTexture(benchmark::State& state)
{
    decodeAndUpload(state, pngFile(), engine::CCImage::kFormatPNG);
}

void BM_JpegToTexture(benchmark::State& state)
{
    decodeAndUpload(state, jpegFile(), engine::CCImage::kFormatJPEG);
}

// The upload alone, from an image decoded once: the GL driver's share of the two cases above.
void BM_UploadDecodedPng(benchmark::State& state)
{
    if (!haveGLContext()) {
        state.SkipWithError(("no GL context: " + engine::HeadlessGLContext::lastError()).c_str());
        return;
    }
    const Bytes& file = pngFile();
    engine::CCImage image;
    if (!image.initWithImageData(file.data(), int(file.size()), engine::CCImage::kFormatPNG)) abort();
    for (auto _ : state) {
        engine::CCTexture2D texture;
        if (!texture.initWithImage(&image)) abort();
        glFinish();
        benchmark::DoNotOptimize(texture.getName());
    }
}

} // namespace

BENCHMARK(BM_UploadDecodedPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngToTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegToTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngThroughCCImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngBareLibpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegThroughCCImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegBareLibjpeg)->Unit(benchmark::kMillisecond);
