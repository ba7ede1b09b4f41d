#include "engine/platform/ImageDecoder.h"

#include "engine/platform/CCCommon.h"

#include <png.h>
#include <tiffio.h>

#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

namespace engine {

ImageFileType sniffImageFileType(const unsigned char* data, size_t length)
{
    if (!data) return ImageFileType::Unknown;
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (length >= 8 && memcmp(data, kPng, 8) == 0) return ImageFileType::PNG;
    if (length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFileType::JPEG;
    // Classic TIFF (42) and BigTIFF (43), in either byte order.
    if (length >= 4 && ((data[0] == 'I' && data[1] == 'I' && (data[2] == 42 || data[2] == 43) && data[3] == 0) ||
                        (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && (data[3] == 42 || data[3] == 43))))
        return ImageFileType::TIFF;
    if (length >= 12 && memcmp(data, "RIFF", 4) == 0 && memcmp(data + 8, "WEBP", 4) == 0) return ImageFileType::WebP;
    return ImageFileType::Unknown;
}

const char* imageFileTypeName(ImageFileType type)
{
    switch (type) {
    case ImageFileType::PNG: return "PNG";
    case ImageFileType::JPEG: return "JPEG";
    case ImageFileType::TIFF: return "TIFF";
    case ImageFileType::WebP: return "WebP";
    case ImageFileType::Unknown: break;
    }
    return "unknown";
}

bool imageSizeWithinLimits(uint32_t width, uint32_t height, const char* what)
{
    if (width == 0 || height == 0) {
        logMessage("%s image has an empty size (%u x %u)", what, width, height);
        return false;
    }
    if (width > kMaxImageSide || height > kMaxImageSide ||
        uint64_t(width) * height * 4 > uint64_t(kMaxImageBytes)) {
        logMessage("%s image of %u x %u pixels exceeds the limit (%u per side, %zu MiB)", what, width, height,
                   kMaxImageSide, kMaxImageBytes >> 20);
        return false;
    }
    return true;
}

void premultiplyRGBA(unsigned char* p, size_t pixelCount)
{
    size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time with the same rule in 16-bit lanes: c * a + 128 <= 65153, so
    // nothing overflows. The alpha lanes are multiplied by 255, which leaves them as they are.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i full = _mm_and_si128(alphaLanes, _mm_set1_epi16(255));
    for (; i + 4 <= pixelCount; i += 4, p += 16) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i lo = _mm_unpacklo_epi8(px, zero);
        __m128i hi = _mm_unpackhi_epi8(px, zero);
        __m128i alo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xFF), 0xFF);
        __m128i ahi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xFF), 0xFF);
        alo = _mm_or_si128(_mm_andnot_si128(alphaLanes, alo), full);
        ahi = _mm_or_si128(_mm_andnot_si128(alphaLanes, ahi), full);
        lo = _mm_add_epi16(_mm_mullo_epi16(lo, alo), half);
        hi = _mm_add_epi16(_mm_mullo_epi16(hi, ahi), half);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < pixelCount; ++i, p += 4) {
        const unsigned a = p[3];
        p[0] = premultiplyChannel(p[0], a);
        p[1] = premultiplyChannel(p[1], a);
        p[2] = premultiplyChannel(p[2], a);
    }
}

namespace {

unsigned char* allocatePixels(uint32_t width, uint32_t height, const char* what)
{
    unsigned char* pixels = new (std::nothrow) unsigned char[size_t(width) * height * 4];
    if (!pixels) logMessage("%s image of %u x %u pixels: out of memory", what, width, height);
    return pixels;
}

// ---------------------------------------------------------------------------------------
// PNG

struct PngSource {
    const unsigned char* data;
    size_t size;
    size_t pos;
};

void pngRead(png_structp png, png_bytep out, png_size_t count)
{
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (src->size - src->pos < count) png_error(png, "unexpected end of data");
    memcpy(out, src->data + src->pos, count);
    src->pos += count;
}

[[noreturn]] void pngError(png_structp png, png_const_charp message)
{
    logMessage("PNG decoding failed: %s", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

bool decodePNG(const unsigned char* data, size_t length, DecodedImage& out)
{
    PngSource src{data, length, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(png ? &png : nullptr, nullptr, nullptr);
        logMessage("PNG decoding failed: out of memory");
        return false;
    }
    // Touched after setjmp and read after a longjmp: must not live in a register.
    unsigned char* volatile pixels = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        delete[] pixels;
        return false;
    }
    png_set_read_fn(png, &src, pngRead);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, &interlace, nullptr, nullptr);
    if (!imageSizeWithinLimits(width, height, "PNG")) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }

    bool hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0;
    if (bitDepth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
        hasAlpha = true;
    }
    if (!(colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4) png_error(png, "unexpected row layout");

    pixels = allocatePixels(width, height, "PNG");
    if (!pixels) png_error(png, "out of memory");
    unsigned char* const base = pixels;
    const size_t stride = size_t(width) * 4;
    if (passes == 1) {
        // Premultiply each row while it is still in cache.
        for (png_uint_32 y = 0; y < height; ++y) {
            unsigned char* row = base + y * stride;
            png_read_row(png, row, nullptr);
            if (hasAlpha) premultiplyRGBA(row, width);
        }
    } else {
        for (int pass = 0; pass < passes; ++pass)
            for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, base + y * stride, nullptr);
        if (hasAlpha) premultiplyRGBA(base, size_t(width) * height);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    out.width = width;
    out.height = height;
    out.premultiplied = hasAlpha;
    out.pixels.reset(base);
    return true;
}

// ---------------------------------------------------------------------------------------
// JPEG

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

[[noreturn]] void jpegErrorExit(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    logMessage("JPEG decoding failed: %s", message);
    longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

// libjpeg only warns about missing or damaged entropy data and fills the gap with grey;
// such a picture is not what the file was meant to hold, so those warnings end the decode.
// Harmless warnings (unknown JFIF revision, stray bytes between markers) are ignored.
void jpegEmitMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0) return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        jpegErrorExit(cinfo);
    default:
        break;
    }
}

void jpegOutputMessage(j_common_ptr) {}

bool decodeJPEG(const unsigned char* data, size_t length, DecodedImage& out)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegEmitMessage;
    err.mgr.output_message = jpegOutputMessage;
    unsigned char* volatile pixels = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete[] pixels;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(length));
    jpeg_read_header(&cinfo, TRUE);
    if (!imageSizeWithinLimits(cinfo.image_width, cinfo.image_height, "JPEG")) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // CMYK cannot be converted to RGB inside libjpeg; it is converted here afterwards.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA; // RGBA writes A = 255
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4 || cinfo.output_width != cinfo.image_width ||
        cinfo.output_height != cinfo.image_height)
        ERREXIT(&cinfo, JERR_BAD_LENGTH);

    const uint32_t width = cinfo.output_width, height = cinfo.output_height;
    pixels = allocatePixels(width, height, "JPEG");
    if (!pixels) ERREXIT1(&cinfo, JERR_OUT_OF_MEMORY, 0);
    unsigned char* const base = pixels;
    const size_t stride = size_t(width) * 4;
    JSAMPROW rows[16];
    while (cinfo.output_scanline < height) {
        JDIMENSION count = 0;
        for (; count < 16 && cinfo.output_scanline + count < height; ++count)
            rows[count] = base + (cinfo.output_scanline + count) * stride;
        jpeg_read_scanlines(&cinfo, rows, count);
    }
    if (cmyk) {
        // Adobe writes CMYK inverted (0 = full ink); others write it plain.
        const bool inverted = cinfo.saw_Adobe_marker;
        unsigned char* p = base;
        for (size_t i = 0, n = size_t(width) * height; i < n; ++i, p += 4) {
            unsigned c = p[0], m = p[1], y = p[2], k = p[3];
            if (!inverted) {
                c = 255 - c; m = 255 - m; y = 255 - y; k = 255 - k;
            }
            p[0] = premultiplyChannel(c, k);
            p[1] = premultiplyChannel(m, k);
            p[2] = premultiplyChannel(y, k);
            p[3] = 255;
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);

    out.width = width;
    out.height = height;
    out.premultiplied = false;
    out.pixels.reset(base);
    return true;
}

// ---------------------------------------------------------------------------------------
// TIFF

struct TiffSource {
    const unsigned char* data;
    uint64_t size;
    uint64_t pos;
};

tmsize_t tiffRead(thandle_t handle, void* buffer, tmsize_t count)
{
    auto* src = static_cast<TiffSource*>(handle);
    if (count <= 0 || src->pos >= src->size) return 0;
    uint64_t n = src->size - src->pos;
    if (uint64_t(count) < n) n = uint64_t(count);
    memcpy(buffer, src->data + src->pos, size_t(n));
    src->pos += n;
    return tmsize_t(n);
}

tmsize_t tiffWrite(thandle_t, void*, tmsize_t) { return 0; }

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* src = static_cast<TiffSource*>(handle);
    uint64_t from = whence == SEEK_CUR ? src->pos : whence == SEEK_END ? src->size : 0;
    if (offset > UINT64_MAX - from) return toff_t(-1);
    src->pos = from + offset; // past the end is allowed; reads there give nothing
    return src->pos;
}

int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t handle) { return static_cast<TiffSource*>(handle)->size; }
int tiffMap(thandle_t, void**, toff_t*) { return 0; }
void tiffUnmap(thandle_t, void*, toff_t) {}

int tiffError(TIFF*, void*, const char* module, const char* format, va_list args)
{
    char message[512];
    vsnprintf(message, sizeof message, format, args);
    logMessage("TIFF decoding failed: %s%s%s", module ? module : "", module ? ": " : "", message);
    return 1;
}

int tiffWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

bool decodeTIFF(const unsigned char* data, size_t length, DecodedImage& out)
{
    TiffSource src{data, length, 0};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) {
        logMessage("TIFF decoding failed: out of memory");
        return false;
    }
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(kMaxImageBytes));
    // "m": no memory mapping, every read goes through tiffRead.
    TIFF* tif = TIFFClientOpenExt("image", "rm", &src, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize, tiffMap,
                                  tiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!tif) return false; // the error handler has logged why

    bool ok = false;
    char message[1024] = {0};
    TIFFRGBAImage img;
    if (!TIFFRGBAImageOK(tif, message) || !TIFFRGBAImageBegin(&img, tif, 1, message)) {
        logMessage("TIFF decoding failed: %s", message);
        TIFFClose(tif);
        return false;
    }
    const uint32_t width = img.width, height = img.height;
    unsigned char* pixels = nullptr;
    if (imageSizeWithinLimits(width, height, "TIFF") && (pixels = allocatePixels(width, height, "TIFF"))) {
        img.req_orientation = ORIENTATION_TOPLEFT;
        // The raster is packed 32-bit ABGR words; new[] storage suits uint32 alignment.
        ok = TIFFRGBAImageGet(&img, reinterpret_cast<uint32_t*>(pixels), width, height) != 0;
        if (!ok) logMessage("TIFF decoding failed: the image data is damaged or incomplete");
    }
    // libtiff's RGBA reader yields associated (premultiplied) alpha for both kinds of
    // extra alpha sample, and A = 255 when there is none.
    const bool hasAlpha = img.alpha != 0;
    TIFFRGBAImageEnd(&img);
    TIFFClose(tif);
    if (!ok) {
        delete[] pixels;
        return false;
    }
    unsigned char* p = pixels;
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i, p += 4) {
        uint32_t v;
        memcpy(&v, p, 4);
        p[0] = static_cast<unsigned char>(TIFFGetR(v));
        p[1] = static_cast<unsigned char>(TIFFGetG(v));
        p[2] = static_cast<unsigned char>(TIFFGetB(v));
        p[3] = static_cast<unsigned char>(TIFFGetA(v));
    }
    out.width = width;
    out.height = height;
    out.premultiplied = hasAlpha;
    out.pixels.reset(pixels);
    return true;
}

} // namespace

bool decodePlatformImage(const unsigned char* data, size_t length, DecodedImage& out)
{
    const ImageFileType type = sniffImageFileType(data, length);
    switch (type) {
    case ImageFileType::PNG: return decodePNG(data, length, out);
    case ImageFileType::JPEG: return decodeJPEG(data, length, out);
    case ImageFileType::TIFF: return decodeTIFF(data, length, out);
    case ImageFileType::WebP:
    case ImageFileType::Unknown: break;
    }
    logMessage("image decoding failed: %s data (%zu bytes) is not a PNG, JPEG or TIFF image",
               type == ImageFileType::WebP ? "WebP" : "unrecognised", length);
    return false;
}

} // namespace engine
