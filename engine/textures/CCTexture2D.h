#pragma once
// One GL texture object and what drawing needs to know about it: its pixel size, the size
// of its meaningful content, its pixel format, whether its colours are premultiplied and
// the program that draws it. Textures come from raw pixel buffers, decoded images and
// compressed texture files (CCTexturePVR).
//
// Also the engine's pixel formats, and the conversions from 8-bit RGBA (or RGB) pixels
// into each of them. Every operation runs on the thread that owns the GL context.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class CCGLProgram;
class CCImage;
struct ccFontDefinition;

enum CCTexture2DPixelFormat : uint32_t {
    RGBA8888 = 0,
    RGB888 = 1,
    RGB565 = 2,
    A8 = 3,
    I8 = 4,
    AI88 = 5,
    RGBA4444 = 6,
    RGB5A1 = 7,
    // Compressed: set only by the PVR reader, which also uploads them.
    PVRTC4 = 8,
    PVRTC2 = 9,
};

// GL format and type of an uncompressed format; both 0 for the compressed ones and for
// values outside the enumeration.
struct ccTexturePixelFormatGL {
    GLenum format;
    GLenum type;
};

class CCTexture2D : public CCObject {
public:
    CCTexture2D();
    ~CCTexture2D() override;

    // Added after the object model's virtual operations, in this order.
    virtual CCTexture2DPixelFormat getPixelFormat() { return m_ePixelFormat; }
    virtual unsigned int getPixelsWide() { return m_uPixelsWide; }
    virtual unsigned int getPixelsHigh() { return m_uPixelsHigh; }
    virtual GLuint getName() { return m_uName; }
    virtual GLfloat getMaxS() { return m_fMaxS; }
    virtual void setMaxS(GLfloat maxS) { m_fMaxS = maxS; }
    virtual GLfloat getMaxT() { return m_fMaxT; }
    virtual void setMaxT(GLfloat maxT) { m_fMaxT = maxT; }
    // In points: the pixel content size divided by the director's content scale factor.
    virtual CCSize getContentSize();
    virtual CCGLProgram* getShaderProgram() { return m_pShaderProgram; }
    // Retains the new program before releasing the old one.
    virtual void setShaderProgram(CCGLProgram* program);
    virtual std::string getFileName() { return m_sFileName; }
    virtual void setFileName(const std::string& name) { m_sFileName = name; }

    // Creates the GL texture with exactly width x height pixels and uploads `data` as its
    // level 0 (nothing for the compressed formats). `data` may be null: the texture is
    // then allocated and left undefined. Draws with the "ShaderPositionTexture" program of
    // the shader cache. Always true.
    bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const CCSize& contentSize);

    // Converts the image's pixels to the format chosen for it and uploads them. False,
    // with no GL texture made, for a null image, an image without pixels and an image
    // wider or higher than the GL maximum texture size.
    bool initWithImage(CCImage* image);

    // Renders the text as the definition asks (font, pixel size and box, alignment, fill,
    // shadow, stroke) into a premultiplied image and uploads it. False for a vertical
    // alignment outside 0 to 2 and when the text cannot be rendered.
    bool initWithString(const char* text, const ccFontDefinition& definition);

    // Reads a PVR texture file (versions 2 and 3, plain, gzip or CCZ) at a full path.
    bool initWithPVRFile(const char* path);
    // ETC textures cannot be loaded on this platform: always false, the texture unchanged.
    bool initWithETCFile(const char* path);

    // Nearest-neighbour sampling, for pixel-exact drawing.
    void setAliasTexParameters();

    const CCSize& getContentSizeInPixels() const { return m_tContentSize; }
    bool hasPremultipliedAlpha() const { return m_bHasPremultipliedAlpha; }
    bool hasMipmaps() const { return m_bHasMipmaps; }

    // The pixel format of textures made from images with alpha.
    static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format);
    static CCTexture2DPixelFormat defaultAlphaPixelFormat();
    // Whether textures loaded from PVR files are taken as premultiplied.
    static void PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);
    static bool PVRImagesHavePremultipliedAlphaValue();

    // Bits per pixel of a format as the format table states them (32 for RGB888);
    // UINT32_MAX for values outside the enumeration.
    static unsigned int bitsPerPixelForFormat(CCTexture2DPixelFormat format);
    // The largest of 8, 4, 2 and 1 that divides a row of `bytesPerRow` bytes.
    static GLint unpackAlignmentForRowBytes(unsigned int bytesPerRow);
    static ccTexturePixelFormatGL glFormatForPixelFormat(CCTexture2DPixelFormat format);

    // Converts `pixelCount` pixels, 4 bytes R, G, B, A each when `sourceHasAlpha`, else
    // 3 bytes R, G, B (alpha then reads as 255), into the layout `format` uploads.
    // 16-bit results are in the machine's byte order. Answers null when the source is
    // already in that layout (RGBA8888 from RGBA, RGB888 from RGB) or the format has no
    // conversion (the compressed ones); otherwise a new buffer of
    // convertedSize(format, pixelCount) bytes.
    static std::unique_ptr<unsigned char[]> convertPixels(const unsigned char* source, size_t pixelCount,
                                                          bool sourceHasAlpha, CCTexture2DPixelFormat format);
    // Bytes of `pixelCount` pixels in an uncompressed format (RGB888 counted as 3 bytes).
    static size_t convertedSize(CCTexture2DPixelFormat format, size_t pixelCount);

private:
    friend class CCTexturePVR;

    CCTexture2DPixelFormat m_ePixelFormat = RGBA8888;
    unsigned int m_uPixelsWide = 0;
    unsigned int m_uPixelsHigh = 0;
    GLuint m_uName = 0;
    GLfloat m_fMaxS = 0.0f;
    GLfloat m_fMaxT = 0.0f;
    CCSize m_tContentSize;
    bool m_bHasPremultipliedAlpha = false;
    bool m_bHasMipmaps = false;
    CCGLProgram* m_pShaderProgram = nullptr;
    std::string m_sFileName;
};

} // namespace engine
