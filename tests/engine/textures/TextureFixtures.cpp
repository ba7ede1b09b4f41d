#include "tests/engine/textures/TextureFixtures.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

namespace fixtures {

namespace {

void putLE32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

Bytes deflateWith(const Bytes& in, int windowBits)
{
    z_stream s{};
    EXPECT_EQ(deflateInit2(&s, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&s, in.size()) + 64);
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

GLuint compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    EXPECT_TRUE(ok) << "test shader does not compile";
    return shader;
}

} // namespace

Bytes makePVRv2(uint32_t width, uint32_t height, uint32_t pixelType, uint32_t dataLength, const Bytes& payload)
{
    Bytes file(52, 0);
    putLE32(file, 0, 52);
    putLE32(file, 4, height);
    putLE32(file, 8, width);
    putLE32(file, 16, pixelType);
    putLE32(file, 20, dataLength);
    std::memcpy(&file[44], "PVR!", 4);
    putLE32(file, 48, 1);
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

Bytes makePVRv3(uint64_t formatKey, uint32_t width, uint32_t height, uint32_t mipmapCount, const Bytes& payload,
                uint32_t metadataLength, int64_t statedMetadataLength)
{
    Bytes file(52, 0);
    std::memcpy(&file[0], "PVR\3", 4);
    putLE32(file, 8, uint32_t(formatKey));
    putLE32(file, 12, uint32_t(formatKey >> 32));
    putLE32(file, 24, height);
    putLE32(file, 28, width);
    putLE32(file, 32, 1);
    putLE32(file, 36, 1);
    putLE32(file, 40, 1);
    putLE32(file, 44, mipmapCount);
    putLE32(file, 48, statedMetadataLength < 0 ? metadataLength : uint32_t(statedMetadataLength));
    file.insert(file.end(), metadataLength, 0);
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

uint64_t pvrV3Key(const char* channels, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    uint64_t key = 0;
    for (int i = 0; i < 4 && channels[i]; ++i) key |= uint64_t(uint8_t(channels[i])) << (8 * i);
    key |= uint64_t(b0) << 32 | uint64_t(b1) << 40 | uint64_t(b2) << 48 | uint64_t(b3) << 56;
    return key;
}

Bytes gzipOf(const Bytes& in)
{
    return deflateWith(in, 15 + 16);
}

Bytes cczOf(const Bytes& payload)
{
    Bytes out(16, 0);
    std::memcpy(out.data(), "CCZ!", 4);
    out[7] = 2; // version 2, compression type 0 (zlib)
    const uint32_t n = uint32_t(payload.size());
    for (int i = 0; i < 4; ++i) out[12 + i] = static_cast<unsigned char>(n >> (24 - 8 * i));
    const Bytes z = deflateWith(payload, 15);
    out.insert(out.end(), z.begin(), z.end());
    return out;
}

Bytes drawTextureAndReadBack(GLuint name, int width, int height)
{
    static const char* kVertex = "attribute vec2 a_position;\n"
                                 "varying vec2 v_uv;\n"
                                 "void main() { v_uv = a_position * 0.5 + 0.5; gl_Position = vec4(a_position, 0.0, 1.0); }\n";
    static const char* kFragment = "precision mediump float;\n"
                                   "varying vec2 v_uv;\n"
                                   "uniform sampler2D u_texture;\n"
                                   "void main() { gl_FragColor = texture2D(u_texture, v_uv); }\n";
    GLuint program = glCreateProgram();
    GLuint vs = compile(GL_VERTEX_SHADER, kVertex), fs = compile(GL_FRAGMENT_SHADER, kFragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, 0, "a_position");
    glLinkProgram(program);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_BLEND);
    glViewport(0, 0, width, height);
    glClearColor(0.5f, 0.25f, 0.75f, 0.5f); // a colour no test texel uses
    glClear(GL_COLOR_BUFFER_BIT);
    const GLfloat quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(0);

    Bytes out(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    glUseProgram(0);
    glDeleteProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    glBindTexture(GL_TEXTURE_2D, 0);
    engine::ccGLInvalidateStateCache();
    return out;
}

} // namespace fixtures
