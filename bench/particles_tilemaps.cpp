// Per-frame cost of a full particle system's update (emission, motion and recycling of dead
// records, no drawing) beside a bare loop moving the same number of particles by the same
// physics from one flat array; and the cost of reading a compressed TMX map of many cells
// beside the bare decoding of its cells (base64 and zlib) from the same file.

#include "engine/CCArray.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/CCFileUtils.h"
#include "engine/particle_nodes/CCParticleSystem.h"
#include "engine/tilemap_parallax_nodes/CCTMXLayerInfo.h"
#include "engine/tilemap_parallax_nodes/CCTMXMapInfo.h"
#include "platform/ResourceRoot.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include "RatioReport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;  // reach the steady state of emission and death

void BM_ParticleUpdate(benchmark::State& state)
{
    const auto total = static_cast<unsigned int>(state.range(0));
    std::srand(1);
    auto* system = new CCParticleSystem();
    system->initWithTotalParticles(total);
    system->setDuration(-1);
    system->setLife(1.0f);
    system->setLifeVar(0.5f);
    system->setEmissionRate(static_cast<float>(total));
    system->setSpeed(50.0f);
    system->setSpeedVar(20.0f);
    system->setAngleVar(180.0f);
    system->setGravity(CCPoint(0, -30));
    system->setRadialAccel(5.0f);
    system->setTangentialAccel(5.0f);
    for (int i = 0; i < kWarmUpFrames; ++i)
        system->update(kFrame);
    for (auto _ : state) {
        system->update(kFrame);
        benchmark::DoNotOptimize(system->getParticleCount());
    }
    if (system->getParticleCount() == 0)
        state.SkipWithError("no particle alive");
    state.SetItemsProcessed(state.iterations() * system->getParticleCount());
    state.counters["alive"] = system->getParticleCount();
    system->release();
}

// The bare twin: the same emission rate, lives and gravity-mode physics, records packed by
// moving the last one into a dead one's place.
struct BareParticle {
    float x, y, dx, dy, radial, tangential;
    float r, g, b, a, dr, dg, db, da;
    float size, deltaSize, rotation, deltaRotation, life;
};

float bareRandom(uint32_t& seed)  // -1 .. 1
{
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
}

void BM_BareParticleUpdate(benchmark::State& state)
{
    const auto total = static_cast<size_t>(state.range(0));
    std::vector<BareParticle> particles;
    particles.reserve(total);
    uint32_t seed = 1;
    float emitCounter = 0.0f;
    const float rate = 1.0f / static_cast<float>(total);
    auto frame = [&] {
        if (particles.size() < total)
            emitCounter += kFrame;
        while (particles.size() < total && emitCounter > rate) {
            const float angle = bareRandom(seed) * 3.14159265f;
            const float speed = 50.0f + 20.0f * bareRandom(seed);
            particles.push_back(BareParticle{0, 0, std::cos(angle) * speed, std::sin(angle) * speed, 5.0f, 5.0f,
                                             1, 1, 1, 1, -0.5f * bareRandom(seed), -0.5f, -0.5f, -1.0f, 8.0f, 0.0f,
                                             0.0f, 0.0f, 1.0f + 0.5f * bareRandom(seed)});
            emitCounter -= rate;
        }
        for (size_t i = 0; i < particles.size();) {
            BareParticle& p = particles[i];
            p.life -= kFrame;
            if (p.life > 0.0f) {
                float rx = 0.0f, ry = 0.0f;
                if (p.x != 0.0f || p.y != 0.0f) {
                    const float length = std::sqrt(p.x * p.x + p.y * p.y);
                    rx = p.x / length, ry = p.y / length;
                }
                const float ax = rx * p.radial - ry * p.tangential;
                const float ay = ry * p.radial + rx * p.tangential - 30.0f;
                p.dx += ax * kFrame, p.dy += ay * kFrame;
                p.x += p.dx * kFrame, p.y += p.dy * kFrame;
                p.r += p.dr * kFrame, p.g += p.dg * kFrame, p.b += p.db * kFrame, p.a += p.da * kFrame;
                p.size = std::max(0.0f, p.size + p.deltaSize * kFrame);
                p.rotation += p.deltaRotation * kFrame;
                ++i;
            } else {
                p = particles.back();
                particles.pop_back();
            }
        }
    };
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(particles.data());
    }
    if (particles.empty())
        state.SkipWithError("no particle alive");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(particles.size()));
    state.counters["alive"] = static_cast<double>(particles.size());
}

void particleSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(150)->Arg(2000)->Arg(16384);
}
BENCHMARK(BM_ParticleUpdate)->Apply(particleSizes);
BENCHMARK(BM_BareParticleUpdate)->Apply(particleSizes);

// --- TMX ------------------------------------------------------------------------------------

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(const std::vector<unsigned char>& raw)
{
    std::string text;
    for (std::size_t i = 0; i < raw.size(); i += 3) {
        unsigned v = static_cast<unsigned>(raw[i]) << 16;
        if (i + 1 < raw.size()) v |= static_cast<unsigned>(raw[i + 1]) << 8;
        if (i + 2 < raw.size()) v |= static_cast<unsigned>(raw[i + 2]);
        text += kBase64Alphabet[(v >> 18) & 63];
        text += kBase64Alphabet[(v >> 12) & 63];
        text += i + 1 < raw.size() ? kBase64Alphabet[(v >> 6) & 63] : '=';
        text += i + 2 < raw.size() ? kBase64Alphabet[v & 63] : '=';
    }
    return text;
}

// The gid of cell i of every test map.
uint32_t cellGid(int i)
{
    return 1 + static_cast<uint32_t>(i % 37);
}

// A side x side map with one zlib-compressed layer, written into a fresh folder that is made
// the resource root for the benchmark's run (the map's names must stay inside the roots).
class TmxFixture {
public:
    explicit TmxFixture(int side)
    {
        char pattern[] = "/tmp/bench_tmx_XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return;
        folder = pattern;
        path = folder + "/map.tmx";
        std::vector<unsigned char> cells;
        for (int i = 0; i < side * side; ++i) {
            const uint32_t gid = cellGid(i);
            for (int b = 0; b < 4; ++b) cells.push_back(static_cast<unsigned char>(gid >> (8 * b)));
        }
        uLongf packedLength = compressBound(static_cast<uLong>(cells.size()));
        std::vector<unsigned char> packed(packedLength);
        compress(packed.data(), &packedLength, cells.data(), static_cast<uLong>(cells.size()));
        packed.resize(packedLength);
        std::ofstream(path) << "<map orientation=\"orthogonal\" width=\"" << side << "\" height=\"" << side
                            << "\" tilewidth=\"32\" tileheight=\"32\"><tileset firstgid=\"1\" name=\"t\" "
                               "tilewidth=\"32\" tileheight=\"32\"><image source=\"t.png\"/></tileset>"
                            << "<layer name=\"ground\" width=\"" << side << "\" height=\"" << side
                            << "\"><data encoding=\"base64\" compression=\"zlib\">" << base64(packed)
                            << "</data></layer></map>";
        // The tileset's image must be a file beside the map; reading the map does not decode it.
        std::ofstream(folder + "/t.png") << "image";
        platform::setResourceRoot(folder);
        CCFileUtils::purgeFileUtils();
    }
    ~TmxFixture()
    {
        if (folder.empty())
            return;
        std::remove(path.c_str());
        std::remove((folder + "/t.png").c_str());
        rmdir(folder.c_str());
        CCFileUtils::purgeFileUtils();
        platform::setResourceRoot("");
    }

    std::string folder;
    std::string path;
};

// Every cell of the map read back, in order.
bool allCells(const uint32_t* gids, size_t count)
{
    if (gids == nullptr)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (gids[i] != cellGid(static_cast<int>(i)))
            return false;
    return true;
}

void BM_ParseTMX(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    TmxFixture map(side);
    if (map.folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    CCPoolManager::sharedPoolManager()->push();
    for (auto _ : state) {
        CCTMXMapInfo* info = CCTMXMapInfo::formatWithTMXFile(map.path.c_str());
        CCTMXLayerInfo* layer = info && info->getLayers() && info->getLayers()->count() == 1
                                    ? static_cast<CCTMXLayerInfo*>(info->getLayers()->objectAtIndex(0))
                                    : nullptr;
        if (layer == nullptr || !allCells(layer->m_pTiles, size_t(side) * size_t(side))) {
            state.SkipWithError("the map was refused or its cells were not read back");
            break;
        }
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::sharedPoolManager()->push();
    }
    CCPoolManager::sharedPoolManager()->pop();
    state.SetItemsProcessed(state.iterations() * side * side);
}

// The bare twin: the file read, the layer's text found, base64-decoded and inflated into the
// same array of cells (and checked the same way).
void BM_BareDecodeTMX(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    TmxFixture map(side);
    if (map.folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    int8_t decode[256];
    std::fill(std::begin(decode), std::end(decode), int8_t(-1));
    for (int i = 0; i < 64; ++i)
        decode[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int8_t>(i);
    const size_t cellCount = size_t(side) * size_t(side);
    for (auto _ : state) {
        std::ifstream in(map.path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string xml = text.str();
        const size_t open = xml.find('>', xml.find("<data"));
        const size_t close = xml.find("</data>", open);
        std::vector<unsigned char> packed;
        packed.reserve((close - open) * 3 / 4);
        uint32_t bits = 0;
        int held = 0;
        for (size_t i = open + 1; i < close; ++i) {
            const int8_t v = decode[static_cast<unsigned char>(xml[i])];
            if (v < 0)
                continue;
            bits = (bits << 6) | uint32_t(v);
            held += 6;
            if (held >= 8) {
                held -= 8;
                packed.push_back(static_cast<unsigned char>(bits >> held));
            }
        }
        uint32_t* cells = static_cast<uint32_t*>(std::malloc(cellCount * 4));
        uLongf length = static_cast<uLongf>(cellCount * 4);
        const bool ok = uncompress(reinterpret_cast<Bytef*>(cells), &length, packed.data(),
                                   static_cast<uLong>(packed.size())) == Z_OK &&
                        length == cellCount * 4 && allCells(cells, cellCount);
        std::free(cells);
        if (!ok) {
            state.SkipWithError("the cells were not read back");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}

BENCHMARK(BM_ParseTMX)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDecodeTMX)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond);

BENCH_RATIOS({"particles 150: system / bare loop", "BM_ParticleUpdate/150", "BM_BareParticleUpdate/150", 2.0},
             {"particles 2000: system / bare loop", "BM_ParticleUpdate/2000", "BM_BareParticleUpdate/2000", 2.0},
             {"particles 16384: system / bare loop", "BM_ParticleUpdate/16384", "BM_BareParticleUpdate/16384", 2.0},
             {"TMX 64x64: map info / bare decode", "BM_ParseTMX/64", "BM_BareDecodeTMX/64", 2.0},
             {"TMX 512x512: map info / bare decode", "BM_ParseTMX/512", "BM_BareDecodeTMX/512", 2.0});

}  // namespace
