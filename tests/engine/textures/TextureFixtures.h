#pragma once
// Texture test helpers: PVR containers built from their header layout, gzip and CCZ
// packing, and drawing a texture 1:1 into the framebuffer to read its texels back.

#include "engine/CCDirector.h"
#include "engine/shaders/ccGLStateCache.h"
#include "tests/engine/textures/ImageFixtures.h"
#include "tests/support/GLTestSupport.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <string>

namespace fixtures {

// A version-2 file: the 52-byte header, then `payload`. `dataLength` is written into the
// header as it is, so a test can make it lie.
Bytes makePVRv2(uint32_t width, uint32_t height, uint32_t pixelType, uint32_t dataLength, const Bytes& payload);
// A version-3 file: header, `metadataLength` bytes of metadata (zeros), then `payload`.
// `metadataLength` in the header may be overridden to lie.
Bytes makePVRv3(uint64_t formatKey, uint32_t width, uint32_t height, uint32_t mipmapCount, const Bytes& payload,
                uint32_t metadataLength = 0, int64_t statedMetadataLength = -1);
// The 64-bit version-3 key of an uncompressed format from its channel letters and sizes.
uint64_t pvrV3Key(const char* channels, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);

Bytes gzipOf(const Bytes& in);
// The plain CCZ container (zlib inside).
Bytes cczOf(const Bytes& payload);

// A fresh context per test with the GL state cache forgotten; ending the director at the
// end frees the shader cache's programs while their context still exists.
class TextureGLTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        engine::ccGLInvalidateStateCache();
    }
    void TearDown() override
    {
        engine::CCDirector::sharedDirector()->purgeDirector();
        GLTest::TearDown();
    }
};

// Draws texture `name` over a width x height area at the framebuffer's bottom-left
// corner, one texel per pixel with nearest sampling and no blending, and reads that area
// back as RGBA8. It binds through GL directly and forgets the GL state cache afterwards.
// Texture row 0 (the first row of the uploaded data) lands on framebuffer
// row 0, so out[(y * width + x) * 4] is texel (x, y) of the source as stored.
Bytes drawTextureAndReadBack(GLuint name, int width, int height);

} // namespace fixtures
