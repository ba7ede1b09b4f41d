#include "engine/platform/ImageEncoder.h"

#include "engine/platform/CCCommon.h"
#include "engine/platform/ImageDecoder.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <jpeglib.h>

namespace engine {

namespace {

// A temporary file beside the target that becomes the target only on commit().
class AtomicFile {
public:
    explicit AtomicFile(const char* target) : m_target(target) {}
    ~AtomicFile() { discard(); }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    FILE* open()
    {
        std::string pattern = m_target + ".tmp-XXXXXX";
        int fd = mkstemp(&pattern[0]);
        if (fd < 0) {
            logMessage("cannot save image to %s: %s", m_target.c_str(), strerror(errno));
            return nullptr;
        }
        m_temp = pattern;
        fchmod(fd, 0644); // mkstemp makes 0600; saved images are ordinary files
        m_file = fdopen(fd, "wb");
        if (!m_file) {
            logMessage("cannot save image to %s: %s", m_target.c_str(), strerror(errno));
            close(fd);
            discard();
        }
        return m_file;
    }

    bool commit()
    {
        int err = 0;
        if (fflush(m_file) != 0 || fsync(fileno(m_file)) != 0) err = errno;
        if (fclose(m_file) != 0 && err == 0) err = errno;
        m_file = nullptr;
        if (err == 0 && rename(m_temp.c_str(), m_target.c_str()) != 0) err = errno;
        if (err != 0) {
            logMessage("cannot save image to %s: %s", m_target.c_str(), strerror(err));
            discard();
            return false;
        }
        m_temp.clear();
        return true;
    }

    void discard()
    {
        if (m_file) fclose(m_file);
        m_file = nullptr;
        if (!m_temp.empty()) unlink(m_temp.c_str());
        m_temp.clear();
    }

private:
    std::string m_target;
    std::string m_temp;
    FILE* m_file = nullptr;
};

bool validImage(const ImageToWrite& image, const char* path)
{
    if (!image.pixels || image.width == 0 || image.height == 0 || (image.channels != 3 && image.channels != 4)) {
        logMessage("cannot save image to %s: the image is empty", path);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// PNG

[[noreturn]] void pngWriteError(png_structp png, png_const_charp message)
{
    logMessage("PNG encoding failed: %s", message);
    png_longjmp(png, 1);
}

void pngWriteWarning(png_structp, png_const_charp) {}

// Only trivially destructible locals here: errors leave through longjmp.
bool writePNGStream(FILE* file, const ImageToWrite& image, bool keepAlpha)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngWriteError, pngWriteWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(png ? &png : nullptr, nullptr);
        logMessage("PNG encoding failed: out of memory");
        return false;
    }
    unsigned char* volatile rowBuffer = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        delete[] rowBuffer;
        return false;
    }
    const bool alpha = keepAlpha && image.channels == 4;
    const int outChannels = alpha ? 4 : 3;
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);

    const bool unpremultiply = alpha && image.premultiplied;
    const bool direct = image.channels == outChannels && !unpremultiply;
    if (!direct) {
        rowBuffer = new (std::nothrow) unsigned char[size_t(image.width) * outChannels];
        if (!rowBuffer) png_error(png, "out of memory");
    }
    const size_t stride = size_t(image.width) * image.channels;
    for (uint32_t y = 0; y < image.height; ++y) {
        const unsigned char* src = image.pixels + y * stride;
        if (direct) {
            png_write_row(png, src);
            continue;
        }
        unsigned char* dst = rowBuffer;
        for (uint32_t x = 0; x < image.width; ++x, src += image.channels, dst += outChannels) {
            if (unpremultiply) {
                const unsigned a = src[3];
                dst[0] = unpremultiplyChannel(src[0], a);
                dst[1] = unpremultiplyChannel(src[1], a);
                dst[2] = unpremultiplyChannel(src[2], a);
                dst[3] = static_cast<unsigned char>(a);
            } else {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
                if (outChannels == 4) dst[3] = src[3];
            }
        }
        png_write_row(png, rowBuffer);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    delete[] rowBuffer;
    return true;
}

// ---------------------------------------------------------------------------------------
// JPEG

struct JpegWriteError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

[[noreturn]] void jpegWriteErrorExit(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    logMessage("JPEG encoding failed: %s", message);
    longjmp(reinterpret_cast<JpegWriteError*>(cinfo->err)->jump, 1);
}

void jpegWriteOutputMessage(j_common_ptr) {}

bool writeJPEGStream(FILE* file, const ImageToWrite& image, int quality)
{
    jpeg_compress_struct cinfo;
    JpegWriteError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegWriteErrorExit;
    err.mgr.output_message = jpegWriteOutputMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = image.width;
    cinfo.image_height = image.height;
    cinfo.input_components = image.channels;
    // RGBX reads 4-byte pixels and ignores the fourth byte: no copy to RGB needed.
    cinfo.in_color_space = image.channels == 4 ? JCS_EXT_RGBX : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = size_t(image.width) * image.channels;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.pixels + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

bool writePNGFile(const char* path, const ImageToWrite& image, bool keepAlpha)
{
    if (!validImage(image, path)) return false;
    AtomicFile out(path);
    FILE* file = out.open();
    if (!file || !writePNGStream(file, image, keepAlpha)) return false;
    return out.commit();
}

bool encodePNG(const ImageToWrite& image, bool keepAlpha, std::string& out)
{
    out.clear();
    if (!validImage(image, "memory")) return false;
    char* bytes = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&bytes, &size);
    if (!stream) {
        logMessage("cannot encode a PNG image in memory: %s", strerror(errno));
        return false;
    }
    const bool written = writePNGStream(stream, image, keepAlpha);
    // Closing publishes the final buffer and size; the buffer is ours to free either way.
    const bool closed = fclose(stream) == 0;
    if (written && closed) out.assign(bytes, size);
    free(bytes);
    return written && closed;
}

bool writeJPEGFile(const char* path, const ImageToWrite& image, int quality)
{
    if (!validImage(image, path)) return false;
    AtomicFile out(path);
    FILE* file = out.open();
    if (!file || !writeJPEGStream(file, image, quality)) return false;
    return out.commit();
}

} // namespace engine
