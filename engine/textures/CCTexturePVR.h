#pragma once
// PowerVR texture containers, versions 2 and 3, plain or packed as gzip or CCZ: the
// header picks a pixel-format row, the levels are laid out over the file's bytes and
// uploaded into one GL texture. A reader exists only while one texture is being loaded;
// the texture then keeps the GL name (setRetainName).
//
// Every level, and the data as a whole, is checked against the bytes really present
// before GL reads any of them: a short, truncated or lying file is refused with a log
// line, never read past its end.

#include "engine/CCObject.h"
#include "engine/textures/CCTexture2D.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>

namespace engine {

// One row of the pixel-format table; both header versions point into the same rows.
struct ccPVRTexturePixelFormatInfo {
    GLenum internalFormat;
    GLenum format; // 0 for the compressed rows
    GLenum type;   // 0 for the compressed rows
    uint32_t bpp;
    bool compressed;
    bool alpha;
    CCTexture2DPixelFormat ccPixelFormat;
};

struct ccPVRMipmap {
    const unsigned char* address;
    uint32_t len;
};

// What the GL driver can take, as far as PVR files are concerned.
struct ccPVRDeviceSupport {
    bool npot = false;
    bool pvrtc = false;
    bool bgra8888 = false;
};

class CCTexturePVR : public CCObject {
public:
    static constexpr unsigned int kMaxMipmaps = 16;
    static constexpr size_t kHeaderLength = 52;

    CCTexturePVR();
    ~CCTexturePVR() override;

    // Reads the file (inflating ".ccz" and ".gz" names), lays out its levels and uploads
    // them. False, with a log line naming the file and the reason, on any failure.
    bool initWithContentsOfFile(const char* path);

    // Lays out the levels of a whole PVR file held in memory, as version 2 when its tag
    // matches, else as version 3. The mipmap addresses point into `data`, which must
    // outlive the upload. False, with a log line, when neither version accepts the data.
    bool unpackPVRData(const unsigned char* data, size_t length, const ccPVRDeviceSupport& support);

    // Uploads the laid-out levels into a new GL texture.
    bool createGLTexture(const ccPVRDeviceSupport& support);

    // The driver's support, as the configuration reports it.
    static ccPVRDeviceSupport currentDeviceSupport();

    GLuint getName() const { return m_uName; }
    unsigned int getWidth() const { return m_uWidth; }
    unsigned int getHeight() const { return m_uHeight; }
    unsigned int getNumberOfMipmaps() const { return m_uNumberOfMipmaps; }
    const ccPVRMipmap& getMipmap(unsigned int level) const { return m_asMipmaps[level]; }
    CCTexture2DPixelFormat getFormat() const { return m_eFormat; }
    const ccPVRTexturePixelFormatInfo* getPixelFormatInfo() const { return m_pPixelFormatInfo; }
    bool hasAlpha() const { return m_pPixelFormatInfo && m_pPixelFormatInfo->alpha; }
    bool isRetainName() const { return m_bRetainName; }
    void setRetainName(bool retainName) { m_bRetainName = retainName; }

private:
    void reset();
    bool unpackPVRv2Data(const unsigned char* data, size_t length, const ccPVRDeviceSupport& support);
    bool unpackPVRv3Data(const unsigned char* data, size_t length, const ccPVRDeviceSupport& support);
    // Lays out levels from `offset` up to `end` (both within the buffer): `count` levels
    // when `count` is nonzero, else as many as the bytes hold.
    bool layOutLevels(const unsigned char* data, size_t offset, size_t end, unsigned int count,
                      const ccPVRDeviceSupport& support, const char* version);

    ccPVRMipmap m_asMipmaps[kMaxMipmaps] = {};
    unsigned int m_uNumberOfMipmaps = 0;
    unsigned int m_uWidth = 0;
    unsigned int m_uHeight = 0;
    GLuint m_uName = 0;
    bool m_bRetainName = false;
    CCTexture2DPixelFormat m_eFormat = RGBA8888;
    const ccPVRTexturePixelFormatInfo* m_pPixelFormatInfo = nullptr;
};

} // namespace engine
