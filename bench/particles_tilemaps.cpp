// Per-frame cost of a full particle system's update (emission, motion and recycling of dead
// records, no drawing), and the cost of reading a compressed TMX map of many cells.

#include "engine/CCAutoreleasePool.h"
#include "engine/particle_nodes/CCParticleSystem.h"
#include "engine/tilemap_parallax_nodes/CCTMXMapInfo.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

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
    for (int i = 0; i < 120; ++i) system->update(1.0f / 60.0f);  // reach the steady state
    for (auto _ : state) {
        system->update(1.0f / 60.0f);
        benchmark::DoNotOptimize(system->getParticleCount());
    }
    state.SetItemsProcessed(state.iterations() * system->getParticleCount());
    system->release();
}
BENCHMARK(BM_ParticleUpdate)->Arg(150)->Arg(2000)->Arg(16384);

std::string base64(const std::vector<unsigned char>& raw)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < raw.size(); i += 3) {
        unsigned v = static_cast<unsigned>(raw[i]) << 16;
        if (i + 1 < raw.size()) v |= static_cast<unsigned>(raw[i + 1]) << 8;
        if (i + 2 < raw.size()) v |= static_cast<unsigned>(raw[i + 2]);
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += i + 1 < raw.size() ? kAlphabet[(v >> 6) & 63] : '=';
        text += i + 2 < raw.size() ? kAlphabet[v & 63] : '=';
    }
    return text;
}

void BM_ParseTMX(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    std::vector<unsigned char> cells;
    for (int i = 0; i < side * side; ++i) {
        const unsigned gid = 1 + static_cast<unsigned>(i % 37);
        for (int b = 0; b < 4; ++b) cells.push_back(static_cast<unsigned char>(gid >> (8 * b)));
    }
    uLongf packedLength = compressBound(static_cast<uLong>(cells.size()));
    std::vector<unsigned char> packed(packedLength);
    compress(packed.data(), &packedLength, cells.data(), static_cast<uLong>(cells.size()));
    packed.resize(packedLength);

    const std::string path = "bench_map.tmx";
    std::ofstream(path) << "<map orientation=\"orthogonal\" width=\"" << side << "\" height=\"" << side
                        << "\" tilewidth=\"32\" tileheight=\"32\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" "
                           "tileheight=\"32\"><image source=\"t.png\"/></tileset>"
                        << "<layer name=\"ground\" width=\"" << side << "\" height=\"" << side
                        << "\"><data encoding=\"base64\" compression=\"zlib\">" << base64(packed)
                        << "</data></layer></map>";
    CCPoolManager::sharedPoolManager()->push();
    for (auto _ : state) {
        CCTMXMapInfo* info = CCTMXMapInfo::formatWithTMXFile(path.c_str());
        benchmark::DoNotOptimize(info);
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::sharedPoolManager()->push();
    }
    CCPoolManager::sharedPoolManager()->pop();
    state.SetItemsProcessed(state.iterations() * side * side);
    std::remove(path.c_str());
}
BENCHMARK(BM_ParseTMX)->Arg(64)->Arg(512);

}  // namespace
