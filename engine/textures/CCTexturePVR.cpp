#include "engine/textures/CCTexturePVR.h"

#include "engine/CCConfiguration.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/FileBytes.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/support/ZipUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr GLenum kGL_BGRA = 0x80E1;
constexpr GLenum kGL_PVRTC_4BPP_RGB = 0x8C00;
constexpr GLenum kGL_PVRTC_2BPP_RGB = 0x8C01;
constexpr GLenum kGL_PVRTC_4BPP_RGBA = 0x8C02;
constexpr GLenum kGL_PVRTC_2BPP_RGBA = 0x8C03;

enum FormatRow {
    kRowBGRA8888,
    kRowRGBA8888,
    kRowRGBA4444,
    kRowRGBA5551,
    kRowRGB565,
    kRowRGB888,
    kRowA8,
    kRowI8,
    kRowAI88,
    kRowPVRTC2RGB,
    kRowPVRTC2RGBA,
    kRowPVRTC4RGB,
    kRowPVRTC4RGBA,
};

const ccPVRTexturePixelFormatInfo kFormatRows[] = {
    {GL_RGBA, kGL_BGRA, GL_UNSIGNED_BYTE, 32, false, true, RGBA8888},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, true, RGBA8888},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false, true, RGBA4444},
    {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false, true, RGB5A1},
    {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, false, RGB565},
    {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 24, false, false, RGB888},
    {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, false, A8},
    {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, false, I8},
    {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false, true, AI88},
    {kGL_PVRTC_2BPP_RGB, 0, 0, 2, true, false, PVRTC2},
    {kGL_PVRTC_2BPP_RGBA, 0, 0, 2, true, true, PVRTC2},
    {kGL_PVRTC_4BPP_RGB, 0, 0, 4, true, false, PVRTC4},
    {kGL_PVRTC_4BPP_RGBA, 0, 0, 4, true, true, PVRTC4},
};

struct V2Type {
    uint32_t type;
    FormatRow row;
};
// Search order; the PVRTC types come last and count only on devices that take PVRTC.
const V2Type kV2Types[] = {
    {0x1A, kRowBGRA8888}, {0x12, kRowRGBA8888}, {0x10, kRowRGBA4444}, {0x11, kRowRGBA5551},
    {0x13, kRowRGB565},   {0x15, kRowRGB888},   {0x1B, kRowA8},       {0x16, kRowI8},
    {0x17, kRowAI88},     {0x18, kRowPVRTC2RGBA}, {0x19, kRowPVRTC4RGBA},
};
constexpr size_t kV2PVRTCTypes = 2;

// A version-3 format key: the 8 bytes at offset 8 read as one little-endian number.
constexpr uint64_t key(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5, uint8_t b6, uint8_t b7)
{
    return uint64_t(b0) | uint64_t(b1) << 8 | uint64_t(b2) << 16 | uint64_t(b3) << 24 | uint64_t(b4) << 32 |
           uint64_t(b5) << 40 | uint64_t(b6) << 48 | uint64_t(b7) << 56;
}

struct V3Key {
    uint64_t key;
    FormatRow row;
};
const V3Key kV3Keys[] = {
    {key('b', 'g', 'r', 'a', 8, 8, 8, 8), kRowBGRA8888},
    {key('r', 'g', 'b', 'a', 8, 8, 8, 8), kRowRGBA8888},
    {key('r', 'g', 'b', 'a', 4, 4, 4, 4), kRowRGBA4444},
    {key('r', 'g', 'b', 'a', 5, 5, 5, 1), kRowRGBA5551},
    {key('r', 'g', 'b', 0, 5, 6, 5, 0), kRowRGB565},
    {key('r', 'g', 'b', 0, 8, 8, 8, 0), kRowRGB888},
    {key('a', 0, 0, 0, 8, 0, 0, 0), kRowA8},
    {key('l', 0, 0, 0, 8, 0, 0, 0), kRowI8},
    {key('l', 'a', 0, 0, 8, 8, 0, 0), kRowAI88},
    {0, kRowPVRTC2RGB},
    {1, kRowPVRTC2RGBA},
    {2, kRowPVRTC4RGB},
    {3, kRowPVRTC4RGBA},
};
constexpr size_t kV3PVRTCKeys = 4;

uint32_t readU32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t readU64(const unsigned char* p)
{
    return uint64_t(readU32(p)) | uint64_t(readU32(p + 4)) << 32;
}

bool isPowerOfTwo(uint32_t v)
{
    return v != 0 && (v & (v - 1)) == 0;
}

// Reads the whole file, inflating it when its name says CCZ or gzip. The buffer comes from
// malloc in every case, as the inflaters hand theirs out.
bool readPVRFile(const char* path, unsigned char** out, size_t* length)
{
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    int inflated = -1;
    if (lower.find(".ccz") != std::string::npos) {
        inflated = ZipUtils::inflateCCZFile(path, out);
    } else if (lower.find(".gz") != std::string::npos) {
        inflated = ZipUtils::inflateGZipFile(path, out);
    } else {
        std::vector<unsigned char> bytes;
        const platform::ReadStatus status = CCFileUtils::sharedFileUtils()->readFileData(path, bytes);
        if (status != platform::ReadStatus::Ok) {
            logMessage("PVR file %s cannot be read: %s", path, platform::toString(status));
            return false;
        }
        *out = static_cast<unsigned char*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
        if (!*out) {
            logMessage("PVR file %s: out of memory", path);
            return false;
        }
        if (!bytes.empty()) std::memcpy(*out, bytes.data(), bytes.size());
        *length = bytes.size();
        return true;
    }
    if (inflated < 0 || !*out) {
        logMessage("PVR file %s cannot be inflated: %s", path, ZipUtils::toString(ZipUtils::lastStatus()));
        std::free(*out);
        *out = nullptr;
        return false;
    }
    *length = size_t(inflated);
    return true;
}

} // namespace

CCTexturePVR::CCTexturePVR() = default;

CCTexturePVR::~CCTexturePVR()
{
    if (m_uName != 0 && !m_bRetainName) ccGLDeleteTexture(m_uName);
}

void CCTexturePVR::reset()
{
    std::memset(m_asMipmaps, 0, sizeof m_asMipmaps);
    m_uNumberOfMipmaps = 0;
    m_uWidth = 0;
    m_uHeight = 0;
    m_pPixelFormatInfo = nullptr;
    m_eFormat = RGBA8888;
}

ccPVRDeviceSupport CCTexturePVR::currentDeviceSupport()
{
    const CCConfiguration* conf = CCConfiguration::sharedConfiguration();
    ccPVRDeviceSupport support;
    support.npot = conf->supportsNPOT();
    support.pvrtc = conf->supportsPVRTC();
    support.bgra8888 = conf->supportsBGRA8888();
    return support;
}

bool CCTexturePVR::initWithContentsOfFile(const char* path)
{
    if (!path || !*path) {
        logMessage("PVR file: no path");
        return false;
    }
    unsigned char* data = nullptr;
    size_t length = 0;
    if (!readPVRFile(path, &data, &length)) return false;
    if (length < kHeaderLength) {
        logMessage("PVR file %s is too short: %zu bytes, a header alone is %zu", path, length, kHeaderLength);
        std::free(data);
        return false;
    }

    if (m_uName != 0 && !m_bRetainName) ccGLDeleteTexture(m_uName);
    m_uName = 0;
    m_bRetainName = false;

    const ccPVRDeviceSupport support = currentDeviceSupport();
    const bool ok = unpackPVRData(data, length, support) && createGLTexture(support);
    std::free(data); // GL holds the pixels now; the mipmap addresses are dangling from here on
    std::memset(m_asMipmaps, 0, sizeof m_asMipmaps);
    if (!ok) logMessage("PVR file %s refused", path);
    return ok;
}

bool CCTexturePVR::unpackPVRData(const unsigned char* data, size_t length, const ccPVRDeviceSupport& support)
{
    reset();
    if (!data || length < kHeaderLength) {
        logMessage("PVR data too short: %zu bytes, a header alone is %zu", length, kHeaderLength);
        return false;
    }
    if (std::memcmp(data + 44, "PVR!", 4) == 0) return unpackPVRv2Data(data, length, support);
    if (std::memcmp(data, "PVR\3", 4) == 0) return unpackPVRv3Data(data, length, support);
    logMessage("PVR data has neither the version 2 tag nor the version 3 signature");
    return false;
}

bool CCTexturePVR::unpackPVRv2Data(const unsigned char* data, size_t length, const ccPVRDeviceSupport& support)
{
    const uint32_t height = readU32(data + 4);
    const uint32_t width = readU32(data + 8);
    const uint32_t pixelType = readU32(data + 16) & 0xFF;
    const uint32_t dataLength = readU32(data + 20);

    if (!support.npot && (!isPowerOfTwo(width) || !isPowerOfTwo(height))) {
        logMessage("PVR v2: %u x %u is not a power of two and the device needs one", width, height);
        return false;
    }
    const size_t typeCount = std::size(kV2Types) - (support.pvrtc ? 0 : kV2PVRTCTypes);
    const V2Type* match = nullptr;
    for (size_t i = 0; i < typeCount; ++i)
        if (kV2Types[i].type == pixelType) {
            match = &kV2Types[i];
            break;
        }
    if (!match) {
        logMessage("PVR v2: pixel type 0x%02X is not supported", pixelType);
        return false;
    }
    // The header's data length must not claim bytes the file does not have.
    if (dataLength > length - kHeaderLength) {
        logMessage("PVR v2: header claims %u bytes of data, the file holds %zu", dataLength, length - kHeaderLength);
        return false;
    }
    m_pPixelFormatInfo = &kFormatRows[match->row];
    m_eFormat = m_pPixelFormatInfo->ccPixelFormat;
    m_uWidth = width;
    m_uHeight = height;
    return layOutLevels(data, kHeaderLength, kHeaderLength + dataLength, 0, support, "v2");
}

bool CCTexturePVR::unpackPVRv3Data(const unsigned char* data, size_t length, const ccPVRDeviceSupport& support)
{
    const uint64_t formatKey = readU64(data + 8);
    const uint32_t height = readU32(data + 24);
    const uint32_t width = readU32(data + 28);
    const uint32_t mipmapCount = readU32(data + 44);
    const uint32_t metadataLength = readU32(data + 48);

    const size_t keyCount = std::size(kV3Keys) - (support.pvrtc ? 0 : kV3PVRTCKeys);
    const V3Key* match = nullptr;
    for (size_t i = 0; i < keyCount; ++i)
        if (kV3Keys[i].key == formatKey) {
            match = &kV3Keys[i];
            break;
        }
    if (!match) {
        logMessage("PVR v3: pixel format 0x%016llX is not supported", static_cast<unsigned long long>(formatKey));
        return false;
    }
    if (mipmapCount == 0 || mipmapCount > kMaxMipmaps) {
        logMessage("PVR v3: %u levels declared, between 1 and %u are allowed", mipmapCount, kMaxMipmaps);
        return false;
    }
    if (metadataLength > length - kHeaderLength) {
        logMessage("PVR v3: header claims %u bytes of metadata, the file holds %zu after the header", metadataLength,
                   length - kHeaderLength);
        return false;
    }
    m_pPixelFormatInfo = &kFormatRows[match->row];
    m_eFormat = m_pPixelFormatInfo->ccPixelFormat;
    m_uWidth = width;
    m_uHeight = height;
    return layOutLevels(data, kHeaderLength + metadataLength, length, mipmapCount, support, "v3");
}

bool CCTexturePVR::layOutLevels(const unsigned char* data, size_t offset, size_t end, unsigned int count,
                                const ccPVRDeviceSupport& support, const char* version)
{
    const ccPVRTexturePixelFormatInfo& info = *m_pPixelFormatInfo;
    // No texture has a side above kMaxImageSide; the bound also keeps the sizes below
    // far from overflowing.
    if (m_uWidth == 0 || m_uHeight == 0 || m_uWidth > kMaxImageSide || m_uHeight > kMaxImageSide) {
        logMessage("PVR %s: unusable size %u x %u", version, m_uWidth, m_uHeight);
        return false;
    }
    if (&info == &kFormatRows[kRowBGRA8888] && !support.bgra8888) {
        logMessage("PVR %s: BGRA 8888 data and the device does not take BGRA textures", version);
        return false;
    }
    if (offset >= end) {
        logMessage("PVR %s: no level data", version);
        return false;
    }

    uint64_t w = m_uWidth, h = m_uHeight;
    unsigned int levels = 0;
    while (count ? levels < count : offset < end) {
        if (levels == kMaxMipmaps) {
            logMessage("PVR %s: the data holds more than %u levels", version, kMaxMipmaps);
            return false;
        }
        uint64_t blockSize = 1, widthBlocks = w, heightBlocks = h;
        if (info.ccPixelFormat == PVRTC2) {
            blockSize = 8 * 4;
            widthBlocks = w / 8;
            heightBlocks = h / 4;
        } else if (info.ccPixelFormat == PVRTC4) {
            blockSize = 4 * 4;
            widthBlocks = w / 4;
            heightBlocks = h / 4;
        }
        widthBlocks = std::max<uint64_t>(widthBlocks, 2);
        heightBlocks = std::max<uint64_t>(heightBlocks, 2);
        const uint64_t size = widthBlocks * heightBlocks * (blockSize * info.bpp / 8);
        const uint64_t length = std::min<uint64_t>(size, end - offset);

        // GL reads the whole block area of a compressed level, and w x h pixels of any
        // other; a level cut shorter than that is a truncated file.
        const uint64_t needed = info.compressed ? size : w * h * info.bpp / 8;
        if (length < needed) {
            logMessage("PVR %s: level %u of %llu x %llu needs %llu bytes, the file holds %llu", version, levels,
                       static_cast<unsigned long long>(w), static_cast<unsigned long long>(h),
                       static_cast<unsigned long long>(needed), static_cast<unsigned long long>(length));
            return false;
        }
        m_asMipmaps[levels].address = data + offset;
        m_asMipmaps[levels].len = static_cast<uint32_t>(length);
        offset += length;
        ++levels;
        w = std::max<uint64_t>(w / 2, 1);
        h = std::max<uint64_t>(h / 2, 1);
    }
    m_uNumberOfMipmaps = levels;
    return true;
}

bool CCTexturePVR::createGLTexture(const ccPVRDeviceSupport& support)
{
    if (m_uNumberOfMipmaps == 0) return true;
    if (!m_pPixelFormatInfo) return false;
    const ccPVRTexturePixelFormatInfo& info = *m_pPixelFormatInfo;
    if (info.compressed && !support.pvrtc) {
        logMessage("PVR: PVRTC data and the device does not take PVRTC textures");
        return false;
    }

    if (m_uName != 0) ccGLDeleteTexture(m_uName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &m_uName);
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    m_uNumberOfMipmaps == 1 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GLsizei w = GLsizei(m_uWidth), h = GLsizei(m_uHeight);
    for (unsigned int i = 0; i < m_uNumberOfMipmaps; ++i) {
        const ccPVRMipmap& level = m_asMipmaps[i];
        if (info.compressed)
            glCompressedTexImage2D(GL_TEXTURE_2D, GLint(i), info.internalFormat, w, h, 0, GLsizei(level.len),
                                   level.address);
        else
            glTexImage2D(GL_TEXTURE_2D, GLint(i), GLint(info.internalFormat), w, h, 0, info.format, info.type,
                         level.address);
        const GLenum error = glGetError();
        if (error != GL_NO_ERROR) {
            logMessage("PVR: OpenGL error 0x%04X uploading level %u (%d x %d)", error, i, w, h);
            return false;
        }
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
    }
    return true;
}

} // namespace engine
