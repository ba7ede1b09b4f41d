#pragma once
// The effect runtime's ten resource callbacks over a temporary folder of builder-made files:
// effect files (name + ".bmb"), models (name + ".m3r"), textures (name + ".png", decoded with
// the engine's image loader into GL textures) and the shader pack. Deterministic, with a
// counting allocator that can fail at its n-th call and loads that can be taken away or made
// to fail, so tests see every allocation balance and every failure path.

#include "Classes/effect/bm/framework/Framework.h"
#include "tests/support/EffectFileWriter.h"
#include "tests/support/GLTestSupport.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

class EffectTestHost {
public:
    // Registers the callbacks (one host at a time) and writes a minimal shader pack.
    EffectTestHost();
    ~EffectTestHost();
    EffectTestHost(const EffectTestHost&) = delete;
    EffectTestHost& operator=(const EffectTestHost&) = delete;

    static EffectTestHost& current();

    void writeEffect(const std::string& name, const BmbFile& file);
    void writeEffectBytes(const std::string& name, const EffectBytes& bytes);
    void writeModel(const std::string& name, const EffectBytes& bytes);
    // A width x height texture of one colour.
    void writeTexture(const std::string& name, int width, int height, std::uint32_t rgba);
    void setShaderPack(const EffectBytes& bytes) { m_shaderPack = bytes; }

    // --- the counting allocator
    std::size_t liveAllocations() const { return m_live.size(); }
    std::size_t allocationCalls() const { return m_allocationCalls; }
    // The n-th allocation from now (1 = the next) answers null; 0 never.
    void failAllocationAt(std::size_t n) { m_failAt = n == 0 ? 0 : m_allocationCalls + n; }

    // --- loads
    int loads(const std::string& name) const;   // effect, model and texture loads by name
    int unloads(const std::string& name) const;
    int textureUnloads() const { return m_textureUnloads; }
    std::set<std::string> failingLoads;          // names whose load answers nothing
    // Takes a load callback away (effect, model, texture or shader pack) or gives it back.
    enum class Load { Effect, Model, Texture, ShaderPack };
    void unregister(Load which);
    void registerAll();

private:
    static void allocate(ml::bm::framework::AllocateRecord& r);
    static void free(ml::bm::framework::FreeRecord& r);
    static void loadTexture(ml::bm::framework::LoadTextureRecord& r);
    static void loadEffect(ml::bm::framework::LoadFileRecord& r);
    static void loadModel(ml::bm::framework::LoadFileRecord& r);
    static void loadShaderPack(ml::bm::framework::LoadShaderPackRecord& r);
    static void unloadTexture(ml::bm::framework::UnloadTextureRecord& r);
    static void unloadEffect(ml::bm::framework::UnloadFileRecord& r);
    static void unloadModel(ml::bm::framework::UnloadFileRecord& r);
    static void unloadShaderPack(ml::bm::framework::UnloadShaderPackRecord& r);

    void loadFile(ml::bm::framework::LoadFileRecord& r, const char* extension);
    void unloadFile(ml::bm::framework::UnloadFileRecord& r);

    TempDir m_dir;
    EffectBytes m_shaderPack;
    std::map<void*, std::size_t> m_live; // pointer -> alignment
    std::size_t m_allocationCalls = 0;
    std::size_t m_failAt = 0;
    std::map<std::string, int> m_loads, m_unloads;
    int m_textureUnloads = 0;
    std::set<const void*> m_loadedFiles;
};

// Tests of the runtime in a headless GL context: a host, the runtime initialised with 128
// entities and its log kept quiet; at the end the runtime is shut down and the counting
// allocator must balance.
class EffectRuntimeTest : public GLTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ml::bm::framework::Animation* create(const char* name);
    // An effect with one mass-particle node of that life (frames), looping or not.
    static BmbFile massFile(std::int32_t life, bool loop, std::int32_t effectLife = 0);

    std::unique_ptr<EffectTestHost> host;
    std::size_t baseline = 0; // live allocations after initialisation
};

} // namespace testsupport
