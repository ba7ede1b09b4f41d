#include "Classes/effect/bm/BmLog.h"
#include "Classes/effect/bm/framework/ShaderProgram.h"
#include "Classes/effect/bm/gxd/Device.h"
#include "tests/support/GLTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace ml::gxd;

class CountingAllocator : public MemoryAllocatorInterface {
public:
    void* Allocate(const AllocateRequest& r) override
    {
        if (++calls == failAt) return nullptr;
        void* p = ::operator new(r.size, std::align_val_t(r.alignment < 16 ? 16 : r.alignment));
        live[p] = r.alignment < 16 ? 16 : r.alignment;
        return p;
    }
    void Free(const FreeRequest& r) override
    {
        ::operator delete(r.pointer, std::align_val_t(live.at(r.pointer)));
        live.erase(r.pointer);
    }
    std::map<void*, std::size_t> live;
    int calls = 0;
    int failAt = 0; // the call that answers null, counted from the start; 0 never
};

const char* kVertex = "attribute vec3 in_pos; attribute vec4 in_color; uniform mat4 viewMat; varying vec4 v_color;\n"
                      "void main() { v_color = in_color; gl_Position = viewMat * vec4(in_pos, 1.0); }\n";
const char* kFragment = "precision mediump float; varying vec4 v_color; uniform vec4 colorScale; uniform vec4 alphaTestParam;\n"
                        "void main() { if (v_color.a < alphaTestParam.x) discard; gl_FragColor = v_color * colorScale; }\n";

std::vector<std::string> s_log;
void CaptureLog(const char* line) { s_log.push_back(line); }

class DeviceTest : public testsupport::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        device = Device::Create(&allocator);
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(device->Reset(1));
        UniformTable scene, material;
        ml::bm::framework::BuildSceneUniformTable(scene);
        ml::bm::framework::BuildMaterialUniformTable(material);
        device->SetUniformTables(scene, material);
    }
    void TearDown() override
    {
        Device::Destroy(device);
        EXPECT_TRUE(allocator.live.empty());
        GLTest::TearDown();
    }

    Program* makeProgram(std::uint32_t key, const char* vertex = kVertex, const char* fragment = kFragment)
    {
        ProgramDescriptor d;
        d.key = ml::opt_hash_key{key, true};
        d.vertexSource = vertex;
        d.vertexLength = std::uint32_t(std::strlen(vertex));
        d.fragmentSource = fragment;
        d.fragmentLength = std::uint32_t(std::strlen(fragment));
        d.layout = GetVertexLayout(0);
        d.scene = device->SceneUniformTable();
        d.material = device->MaterialUniformTable();
        return device->CreateProgram(d);
    }

    CountingAllocator allocator;
    Device* device = nullptr;
};

TEST_F(DeviceTest, BuffersAreCountedSharedAndReleased)
{
    const float data[6] = {0, 1, 2, 3, 4, 5};
    VertexBuffer* fixed = device->CreateStaticVertexBuffer(sizeof data, data);
    VertexBuffer* dynamic = device->CreateDynamicVertexBuffer(64);
    IndexBuffer* indices = device->CreateStaticIndexBuffer(3, 2, data);
    IndexBuffer* dynamicIndices = device->CreateDynamicIndexBuffer(6, 2);
    ASSERT_TRUE(fixed && dynamic && indices && dynamicIndices);
    EXPECT_EQ(fixed->isStatic, 1);
    EXPECT_EQ(fixed->cpuCopy, nullptr);
    ASSERT_NE(dynamic->cpuCopy, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(dynamic->cpuCopy) % 16, 0u);
    EXPECT_EQ(device->VertexBufferCount(), 2u);
    EXPECT_EQ(device->IndexBufferCount(), 2u);
    EXPECT_TRUE(glIsBuffer(fixed->glName));

    ++fixed->refCount; // a second user
    const GLuint name = fixed->glName;
    device->ReleaseVertexBuffer(fixed);
    EXPECT_EQ(device->VertexBufferCount(), 2u);
    device->ReleaseVertexBuffer(fixed);
    EXPECT_EQ(device->VertexBufferCount(), 1u);
    EXPECT_FALSE(glIsBuffer(name));
    device->ReleaseVertexBuffer(dynamic);
    device->ReleaseIndexBuffer(indices);
    device->ReleaseIndexBuffer(dynamicIndices);
    EXPECT_EQ(device->VertexBufferCount() + device->IndexBufferCount(), 0u);
    EXPECT_EQ(allocator.live.size(), 1u); // the device itself
}

TEST_F(DeviceTest, AFailedAllocationLeavesNothingHalfMade)
{
    const std::size_t before = allocator.live.size();
    allocator.failAt = allocator.calls + 1; // the record
    EXPECT_EQ(device->CreateStaticVertexBuffer(16, nullptr), nullptr);
    allocator.failAt = allocator.calls + 2; // the CPU copy after the record
    EXPECT_EQ(device->CreateDynamicVertexBuffer(16), nullptr);
    allocator.failAt = allocator.calls + 2;
    EXPECT_EQ(device->CreateDynamicIndexBuffer(4, 2), nullptr);
    allocator.failAt = allocator.calls + 1;
    EXPECT_EQ(makeProgram(9), nullptr);
    EXPECT_EQ(device->VertexBufferCount() + device->IndexBufferCount() + device->ProgramCount(), 0u);
    EXPECT_EQ(allocator.live.size(), before);
}

TEST_F(DeviceTest, ProgramsCompileFromTheirSourcesAndAreFoundByKey)
{
    Program* p = makeProgram(0x00010002u);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(device->FindProgram(0x00010002u), p);
    EXPECT_EQ(device->FindProgram(0x00010003u), nullptr);
    ASSERT_EQ(p->attributeCount, 2u);
    EXPECT_GE(p->attributes[0].location, 0);
    EXPECT_EQ(p->attributes[0].components, 3);
    EXPECT_EQ(p->attributes[1].type, GLenum(GL_UNSIGNED_BYTE));
    EXPECT_EQ(p->attributes[1].offset, 12u);
    EXPECT_GE(Device::GetSceneUniformLocation(p, "viewMat"), 0);
    EXPECT_EQ(Device::GetSceneUniformLocation(p, "projMat"), -1);
    EXPECT_GE(Device::GetMaterialUniformLocation(p, "colorScale"), 0);
    device->ReleaseProgram(p);
    EXPECT_EQ(device->ProgramCount(), 0u);
}

TEST_F(DeviceTest, AShaderThatDoesNotCompileFailsTheProgramAndIsLogged)
{
    s_log.clear();
    ml::bm::LogHook previous = ml::bm::SetLogHook(CaptureLog);
    EXPECT_EQ(makeProgram(1, "void main() { gl_Position = undefined_name; }"), nullptr);
    EXPECT_EQ(makeProgram(2, kVertex, "void main() { syntax error }"), nullptr);
    ml::bm::SetLogHook(previous);
    EXPECT_EQ(device->ProgramCount(), 0u);
#ifndef NDEBUG
    ASSERT_EQ(s_log.size(), 2u);
    EXPECT_NE(s_log[0].find("vertex shader does not compile"), std::string::npos);
    EXPECT_NE(s_log[1].find("fragment shader does not compile"), std::string::npos);
#endif
}

struct Vertex {
    float x, y, z;
    std::uint8_t rgba[4];
};

TEST_F(DeviceTest, DrawsWithTheProgramsLayoutAndReadsBackPixels)
{
    Program* p = makeProgram(5);
    ASSERT_NE(p, nullptr);
    const Vertex quad[4] = {{-1, -1, 0, {255, 0, 0, 255}}, {1, -1, 0, {255, 0, 0, 255}}, {-1, 1, 0, {255, 0, 0, 255}}, {1, 1, 0, {255, 0, 0, 255}}};
    VertexBuffer* vb = device->CreateStaticVertexBuffer(sizeof quad, quad);
    float scene[116] = {};
    for (int i = 0; i < 4; ++i) scene[i * 5] = 1.0f; // viewMat = identity
    float material[40] = {1, 1, 1, 1};
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    device->InvalidateState();
    device->SetProgram(p);
    device->SetVertexBuffer(vb);
    device->SetVertexStride(sizeof(Vertex));
    device->SetPrimitiveMode(kTriangleStrip);
    device->SetVertexCount(4);
    device->SetSceneUniforms(scene, sizeof scene);
    device->SetMaterialUniforms(material, sizeof material);
    device->DrawArrays();
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(32, 32), {255, 0, 0, 255}, 1));

    // The colour scale halves green-less red; the state cache re-applies only what changed.
    material[0] = 0.5f;
    device->DrawArrays();
    EXPECT_TRUE(testsupport::pixelNear(testsupport::readPixel(10, 50), {128, 0, 0, 255}, 2));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    device->EndFrame();
    device->ReleaseVertexBuffer(vb);
    device->ReleaseProgram(p);
}

TEST_F(DeviceTest, BlendAndDepthModesMapToGlState)
{
    Program* p = makeProgram(6);
    ASSERT_NE(p, nullptr);
    struct Case {
        int blend, depth;
        bool blendOn, depthOn;
        GLint depthFunc, srcFactor, dstFactor;
    };
    const Case cases[] = {
        {0, 0, false, false, GL_ALWAYS, GL_ONE, GL_ZERO},
        {7, 9, false, false, GL_ALWAYS, GL_ONE, GL_ZERO},
        {1, 1, true, true, GL_LESS, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {4, 2, true, true, GL_LEQUAL, GL_ONE, GL_ONE},
        {6, 8, true, true, GL_ALWAYS, GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR},
    };
    for (const Case& c : cases) {
        device->SetProgram(p);
        device->SetBlendMode(c.blend);
        device->SetDepthMode(c.depth);
        device->SetVertexCount(0);
        device->DrawArrays();
        GLint func = 0, src = 0, dst = 0;
        glGetIntegerv(GL_DEPTH_FUNC, &func);
        glGetIntegerv(GL_BLEND_SRC_RGB, &src);
        glGetIntegerv(GL_BLEND_DST_RGB, &dst);
        EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, c.blendOn) << c.blend;
        EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST) == GL_TRUE, c.depthOn) << c.depth;
        EXPECT_EQ(func, c.depthFunc) << c.depth;
        EXPECT_EQ(src, c.srcFactor) << c.blend;
        EXPECT_EQ(dst, c.dstFactor) << c.blend;
    }
    device->ReleaseProgram(p);
}

TEST_F(DeviceTest, AlphaTestOneAtHalfUploadsTheReferenceLessOneStep)
{
    Program* p = makeProgram(7);
    ASSERT_NE(p, nullptr);
    const GLint location = glGetUniformLocation(p->glName, "alphaTestParam");
    ASSERT_GE(location, 0);
    struct Case {
        int mode;
        float expected[4];
    };
    const Case cases[] = {{1, {0.49607843f, 0, 0, 0}}, {3, {0.50392157f, 0, 0, 0}}, {5, {0.5f, 1, 0, 0}}, {0, {0.5f, 0, 0, 0}}};
    for (const Case& c : cases) {
        device->SetProgram(p);
        device->SetAlphaTest(c.mode, 0.5f);
        device->DrawArrays();
        float got[4] = {};
        glGetUniformfv(p->glName, location, got);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-7f) << "mode " << c.mode << " component " << i;
    }
    device->ReleaseProgram(p);
}

TEST_F(DeviceTest, TexturesAreListedByKeyAndLeaveTheirGlNameToTheCaller)
{
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glBindTexture(GL_TEXTURE_2D, 0);
    Texture* t = device->CreateTexture(ml::opt_hash_key{42, true}, id);
    Texture* hidden = device->CreateTexture(ml::opt_hash_key{43, false}, id);
    EXPECT_EQ(device->FindTexture(42), t);
    EXPECT_EQ(device->FindTexture(43), nullptr);
    ++t->refCount;
    EXPECT_FALSE(device->ReleaseTexture(t));
    EXPECT_TRUE(device->ReleaseTexture(t));
    EXPECT_TRUE(device->ReleaseTexture(hidden));
    EXPECT_EQ(device->TextureCount(), 0u);
    EXPECT_TRUE(glIsTexture(id));
    glDeleteTextures(1, &id);
}

} // namespace

namespace {

// The runtime asks for an ES 2 context and may be handed a newer one (llvmpipe answers with
// ES 3.2): it must still call nothing beyond the ES 2 core, whatever links.
TEST(EffectRuntimeLinking, CallsNoGlEntryPointBeyondEs2)
{
    std::set<std::string> es2;
    {
        std::ifstream header("/usr/include/GLES2/gl2.h");
        const std::regex declaration("GL_APIENTRY (gl[A-Za-z0-9]+)");
        for (std::string line; std::getline(header, line);)
            for (std::sregex_iterator it(line.begin(), line.end(), declaration), end; it != end; ++it) es2.insert((*it)[1]);
    }
    ASSERT_GT(es2.size(), 100u);
    const std::string command = std::string("nm -u --format=just-symbols \"") + EFFECT_RUNTIME_LIBRARY + "\"";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> used;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string symbol(line);
        while (!symbol.empty() && (symbol.back() == '\n' || symbol.back() == '\r')) symbol.pop_back();
        if (symbol.size() > 2 && symbol.compare(0, 2, "gl") == 0 && std::isupper(static_cast<unsigned char>(symbol[2]))) used.insert(symbol);
    }
    ASSERT_EQ(::pclose(pipe), 0);
    EXPECT_GT(used.size(), 20u);
    for (const std::string& symbol : used) EXPECT_EQ(es2.count(symbol), 1u) << symbol << " is not an OpenGL ES 2.0 entry point";
}

} // namespace
