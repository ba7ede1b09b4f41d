#include "tests/support/EffectTestHost.h"

#include "Classes/effect/bm/BmLog.h"
#include "engine/CCImage.h"

#include <GLES2/gl2.h>

#include <cassert>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>

namespace testsupport {

namespace fw = ml::bm::framework;

namespace {
EffectTestHost* s_current = nullptr;

bool readFile(const std::string& path, std::vector<unsigned char>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void writeFile(const std::string& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), std::streamsize(size));
}
} // namespace

EffectTestHost::EffectTestHost()
{
    assert(s_current == nullptr);
    s_current = this;
    // The pack the build generated (an empty one fails initialisation, loudly).
    std::vector<unsigned char> generated;
    if (readFile(BM_SHADER_PACK, generated)) m_shaderPack.assign(generated.begin(), generated.end());
    registerAll();
}

EffectTestHost::~EffectTestHost()
{
    s_current = nullptr;
}

EffectTestHost& EffectTestHost::current() { return *s_current; }

void EffectTestHost::registerAll()
{
    fw::SetAllocateCallback(allocate);
    fw::SetFreeCallback(free);
    fw::SetLoadTextureCallback(loadTexture);
    fw::SetLoadEffectCallback(loadEffect);
    fw::SetLoadModelCallback(loadModel);
    fw::SetLoadShaderPackCallback(loadShaderPack);
    fw::SetUnloadTextureCallback(unloadTexture);
    fw::SetUnloadEffectCallback(unloadEffect);
    fw::SetUnloadModelCallback(unloadModel);
    fw::SetUnloadShaderPackCallback(unloadShaderPack);
}

void EffectTestHost::unregister(Load which)
{
    switch (which) {
    case Load::Effect: fw::SetLoadEffectCallback(nullptr); break;
    case Load::Model: fw::SetLoadModelCallback(nullptr); break;
    case Load::Texture: fw::SetLoadTextureCallback(nullptr); break;
    case Load::ShaderPack: fw::SetLoadShaderPackCallback(nullptr); break;
    }
}

void EffectTestHost::writeEffect(const std::string& name, const BmbFile& file) { writeEffectBytes(name, BmbWriter::write(file).bytes); }

void EffectTestHost::writeEffectBytes(const std::string& name, const EffectBytes& bytes)
{
    writeFile(m_dir.file(name + ".bmb"), bytes.data(), bytes.size());
}

void EffectTestHost::writeModel(const std::string& name, const EffectBytes& bytes)
{
    writeFile(m_dir.file(name + ".m3r"), bytes.data(), bytes.size());
}

void EffectTestHost::writeTexture(const std::string& name, int width, int height, std::uint32_t rgba)
{
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], &rgba, 4);
    auto* image = new engine::CCImage();
    image->initWithImageData(pixels.data(), int(pixels.size()), engine::CCImage::kFormatRawData, width, height, 8);
    image->saveToFile(m_dir.file(name + ".png").c_str(), false);
    image->release();
}

int EffectTestHost::loads(const std::string& name) const
{
    auto it = m_loads.find(name);
    return it == m_loads.end() ? 0 : it->second;
}

int EffectTestHost::unloads(const std::string& name) const
{
    auto it = m_unloads.find(name);
    return it == m_unloads.end() ? 0 : it->second;
}

// --- callbacks ------------------------------------------------------------------------------

void EffectTestHost::allocate(fw::AllocateRecord& r)
{
    EffectTestHost& h = current();
    ++h.m_allocationCalls;
    r.out = nullptr;
    if (h.m_failAt != 0 && h.m_allocationCalls == h.m_failAt) return;
    const std::size_t alignment = r.alignment < alignof(std::max_align_t) ? alignof(std::max_align_t) : r.alignment;
    r.out = ::operator new(r.size == 0 ? 1 : r.size, std::align_val_t(alignment));
    h.m_live[r.out] = alignment;
}

void EffectTestHost::free(fw::FreeRecord& r)
{
    EffectTestHost& h = current();
    auto it = h.m_live.find(r.pointer);
    assert(it != h.m_live.end() && "a block the allocator never gave out");
    ::operator delete(r.pointer, std::align_val_t(it->second));
    h.m_live.erase(it);
}

void EffectTestHost::loadFile(fw::LoadFileRecord& r, const char* extension)
{
    const std::string name = r.name;
    ++m_loads[name];
    r.data = nullptr;
    r.size = 0;
    std::vector<unsigned char> bytes;
    if (failingLoads.count(name) != 0 || !readFile(m_dir.file(name + extension), bytes)) return;
    auto* copy = new unsigned char[bytes.size() + 1];
    std::memcpy(copy, bytes.data(), bytes.size());
    copy[bytes.size()] = 0;
    m_loadedFiles.insert(copy);
    r.data = copy;
    r.size = bytes.size();
    r.user = 7;
}

void EffectTestHost::unloadFile(fw::UnloadFileRecord& r)
{
    ++m_unloads[r.name];
    m_loadedFiles.erase(r.data);
    delete[] static_cast<const unsigned char*>(r.data);
}

void EffectTestHost::loadEffect(fw::LoadFileRecord& r) { current().loadFile(r, ".bmb"); }
void EffectTestHost::loadModel(fw::LoadFileRecord& r) { current().loadFile(r, ".m3r"); }
void EffectTestHost::unloadEffect(fw::UnloadFileRecord& r) { current().unloadFile(r); }
void EffectTestHost::unloadModel(fw::UnloadFileRecord& r) { current().unloadFile(r); }

void EffectTestHost::loadShaderPack(fw::LoadShaderPackRecord& r)
{
    EffectTestHost& h = current();
    auto* copy = new unsigned char[h.m_shaderPack.size() + 1];
    std::memcpy(copy, h.m_shaderPack.data(), h.m_shaderPack.size());
    r.data = copy;
    r.size = h.m_shaderPack.size();
    r.user = 0;
}

void EffectTestHost::unloadShaderPack(fw::UnloadShaderPackRecord& r) { delete[] static_cast<const unsigned char*>(r.data); }

void EffectTestHost::loadTexture(fw::LoadTextureRecord& r)
{
    EffectTestHost& h = current();
    ++h.m_loads[r.name];
    r.texture = 0;
    if (h.failingLoads.count(r.name) != 0) return;
    auto* image = new engine::CCImage();
    if (image->initWithImageFile(h.m_dir.file(std::string(r.name) + ".png").c_str())) {
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        const bool alpha = image->hasAlpha();
        glPixelStorei(GL_UNPACK_ALIGNMENT, alpha ? 4 : 1);
        const GLenum format = alpha ? GL_RGBA : GL_RGB;
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), image->getWidth(), image->getHeight(), 0, format, GL_UNSIGNED_BYTE, image->getData());
        glBindTexture(GL_TEXTURE_2D, 0);
        r.texture = id;
        r.user = 11;
    }
    image->release();
}

void EffectTestHost::unloadTexture(fw::UnloadTextureRecord& r)
{
    ++current().m_textureUnloads;
    if (r.texture != 0) {
        const GLuint id = r.texture;
        glDeleteTextures(1, &id);
    }
}

// --- the fixture ------------------------------------------------------------------------------

namespace {
void QuietLog(const char*) {}
ml::bm::LogHook s_previousLog = nullptr;
} // namespace

void EffectRuntimeTest::SetUp()
{
    GLTest::SetUp();
    s_previousLog = ml::bm::SetLogHook(QuietLog);
    host = std::make_unique<EffectTestHost>();
    ASSERT_TRUE(fw::Initialize(fw::InitializeParam{128}));
    baseline = host->liveAllocations();
}

void EffectRuntimeTest::TearDown()
{
    fw::Finalize();
    EXPECT_EQ(host->liveAllocations(), 0u) << "the counting allocator balances after shutdown";
    host.reset();
    ml::bm::SetLogHook(s_previousLog);
    GLTest::TearDown();
}

fw::Animation* EffectRuntimeTest::create(const char* name)
{
    fw::AnimationCreateParam p;
    p.name = name;
    return fw::CreateAnimation(p);
}

BmbFile EffectRuntimeTest::massFile(std::int32_t life, bool loop, std::int32_t effectLife)
{
    BmbFile f;
    f.lifeFrames = effectLife;
    f.root.children = {bmbMassParticle(life, loop)};
    return f;
}

} // namespace testsupport
