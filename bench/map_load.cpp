// Entering a map: MapDrawManager::loadMap of a 160 x 160 map (four layers, ground, 1,600
// objects and 1,600 events) from the pack in memory, beside a bare loop in the same run that
// reads the same fields with the same checks into flat std vectors. The cells (with their five
// images inline) are one block of the map; what remains of the gap is allocation: every object,
// event and page is a record of its own with its own arrays, and freeing the previous map.

#include "RatioReport.h"
#include "Classes/map/MapManager.h"
#include "Classes/map/field/MapData.h"
#include "Classes/net/ByteArray.h"
#include "engine/CCAutoreleasePool.h"
#include "server/MapPackWriter.h"

#include <benchmark/benchmark.h>
#include <picojson.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 160;

const std::string& mapLoadBenchPack()
{
    static const std::string pack = [] {
        std::string rows = "[";
        for (int y = 0; y < kSide; ++y) {
            rows += y ? ",\"" : "\"";
            for (int x = 0; x < kSide; ++x) rows += (x ? " " : "") + std::to_string(10 + (x + y) % 3) + ":" + std::to_string((x * 7 + y) % 16);
            rows += "\"";
        }
        rows += "]";
        std::string zeros = "[";
        for (int y = 0; y < kSide; ++y) {
            zeros += y ? ",\"" : "\"";
            for (int x = 0; x < kSide; ++x) zeros += x ? " 0" : "0";
            zeros += "\"";
        }
        zeros += "]";
        std::string objects, events;
        for (int i = 0; i < 1600; ++i) {
            const std::string at = "\"x\": " + std::to_string((i % 160) * 58) + ", \"y\": " + std::to_string((i / 10) * 58);
            objects += std::string(i ? "," : "") + "{" + at +
                       ", \"width\": 58, \"height\": 58, \"collision\": 1, \"graphic\": {\"image\": 11, \"frames\": 2, "
                       "\"scale\": 100}, \"hit\": [0, 0, 58, 58]}";
            events += std::string(i ? "," : "") + "{\"id\": " + std::to_string(i) + ", " + at +
                      ", \"width\": 58, \"height\": 58, \"pages\": [{\"graphic\": 1, \"image\": 12, \"trigger\": 3, "
                      "\"labels\": [0], \"script\": \"0102030405060708\"}]}";
        }
        const std::string json = "{\"images\": [{\"id\": 10, \"file\": \"a\"}, {\"id\": 11, \"file\": \"b\"}, {\"id\": 12, "
                                 "\"file\": \"c\"}], \"maps\": [{\"id\": 1, \"width\": " + std::to_string(kSide) +
                                 ", \"height\": " + std::to_string(kSide) + ", \"layers\": [" + rows + "," + rows + "," +
                                 rows + "," + rows + "], \"ground\": " + rows + ", \"collision\": " + zeros +
                                 ", \"areas\": " + zeros + ", \"objects\": [" + objects + "], \"events\": [" + events +
                                 "]}]}";
        picojson::value source;
        picojson::parse(source, json);
        std::string bytes, error;
        server::writeMapPackBytes(source, 1046, bytes, error);
        return bytes;
    }();
    return pack;
}

ByteArray* mapLoadBenchArray()
{
    const std::string& bytes = mapLoadBenchPack();
    std::unique_ptr<unsigned char[]> copy(new unsigned char[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return new ByteArray(std::move(copy), static_cast<int>(bytes.size()));
}

void BM_MapLoad(benchmark::State& state)
{
    engine::CCPoolManager::sharedPoolManager()->push();
    MapManager* manager = MapManager::shared();
    manager->clearImages();
    for (int id : {10, 11, 12}) manager->addImage(id, "bench_absent.png");
    ByteArray* pack = mapLoadBenchArray();
    manager->setMapFileData(pack);
    pack->release();
    for (auto _ : state) {
        if (!manager->loadMap(1)) state.SkipWithError("the map was refused");
        benchmark::DoNotOptimize(manager->getMapData());
    }
    MapManager::purgeShared();
    engine::CCPoolManager::sharedPoolManager()->pop();
}
BENCHMARK(BM_MapLoad)->Unit(benchmark::kMillisecond);

// The same walk with the same checks into flat vectors.
struct BareMap {
    std::vector<int> images;  // 5 x 2 per cell
    std::vector<unsigned char> collision, areas;
    std::vector<int> objects;  // 20 values per object
    std::vector<int> events;
    std::vector<std::string> scripts;
};

int bareIndex(const std::vector<int>& ids, int id)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return -1;
}

bool bareLoad(ByteArray* p, BareMap& m)
{
    std::string error;
    MapPackHeader header;
    if (!readMapPackHeader(p, header, false, error)) return false;
    const std::vector<int> ids = {10, 11, 12};
    const int start = p->getPosition();
    const int length = p->readInt();
    p->readShort();
    if (length < 6 || length > p->getLength() - start) return false;
    p->readInt();
    const int w = p->readShort(), h = p->readShort();
    p->readByte();
    const int cells = w * h;
    if (w < 1 || h < 1 || w > 1024 || h > 1024 || cells > 262144 || cells > p->remaining()) return false;
    m.images.assign(static_cast<size_t>(cells) * 10, -1);
    for (int layer = 0; layer < 5; ++layer) {
        const bool present = layer == 4 || p->readByte() != 0;
        if (present && cells > p->remaining() / 4) return false;
        if (!present) continue;
        for (int c = 0; c < cells; ++c) {
            m.images[static_cast<size_t>(c) * 10 + layer * 2] = bareIndex(ids, p->readShort());
            m.images[static_cast<size_t>(c) * 10 + layer * 2 + 1] = p->readShort();
        }
    }
    if (2 * cells > p->remaining()) return false;
    m.collision.resize(static_cast<size_t>(cells));
    m.areas.resize(static_cast<size_t>(cells));
    for (int c = 0; c < cells; ++c) m.collision[static_cast<size_t>(c)] = static_cast<unsigned char>(p->readByte());
    for (int c = 0; c < cells; ++c) m.areas[static_cast<size_t>(c)] = static_cast<unsigned char>(p->readByte());
    for (int list = 0; list < 2; ++list) {
        const int n = p->readInt();
        if (n < 0 || n > p->remaining() / 9) return false;
        p->skip(n * 9);
    }
    const int objects = p->readShort();
    if (objects < 0 || objects > p->remaining() / 14) return false;
    m.objects.clear();
    for (int i = 0; i < objects; ++i) {
        for (int k = 0; k < 2; ++k) m.objects.push_back(p->readInt());
        for (int k = 0; k < 2; ++k) m.objects.push_back(p->readShort());
        const int collision = p->readByte(), graphic = p->readByte();
        if (graphic) {
            m.objects.push_back(bareIndex(ids, p->readShort()));
            for (int k = 0; k < 2; ++k) m.objects.push_back(p->readShort());
            for (int k = 0; k < 5; ++k) m.objects.push_back(p->readByte());
            m.objects.push_back(p->readShort());
            if (collision)
                for (int k = 0; k < 4; ++k) m.objects.push_back(p->readShort());
        }
    }
    const int events = p->readShort();
    if (events < 0 || events > p->remaining() / 26) return false;
    m.events.clear();
    m.scripts.clear();
    for (int i = 0; i < events; ++i) {
        m.events.push_back(p->readInt());
        m.events.push_back(p->readByte());
        for (int k = 0; k < 2; ++k) m.events.push_back(p->readInt());
        for (int k = 0; k < 7; ++k) m.events.push_back(p->readShort());
        for (int k = 0; k < 2; ++k) m.events.push_back(p->readByte());
        const int pages = p->readByte();
        for (int q = 0; q < pages; ++q) {
            if (p->readByte() > 0) {
                m.events.push_back(bareIndex(ids, p->readShort()));
                for (int k = 0; k < 2; ++k) m.events.push_back(p->readShort());
                for (int k = 0; k < 9; ++k) m.events.push_back(p->readByte());
            }
            for (int k = 0; k < 4; ++k) m.events.push_back(p->readByte());
            const int conditions = p->readByte();
            for (int k = 0; k < conditions; ++k) {
                m.events.push_back(p->readInt());
                m.events.push_back(p->readByte());
            }
            const int labels = p->readByte();
            for (int k = 0; k < labels; ++k) m.events.push_back(p->readShort());
            int size = 0;
            const unsigned char* script = readScriptBytes(p, &size);
            if (!script) return false;
            m.scripts.emplace_back(reinterpret_cast<const char*>(script), static_cast<size_t>(size));
        }
    }
    return !p->hasFailed() && p->getPosition() == start + length;
}

void BM_MapLoadBareLoop(benchmark::State& state)
{
    ByteArray* pack = mapLoadBenchArray();
    BareMap map;
    for (auto _ : state) {
        if (!bareLoad(pack, map)) state.SkipWithError("the bare loop refused the map");
        benchmark::DoNotOptimize(map.images.data());
    }
    pack->release();
}
BENCHMARK(BM_MapLoadBareLoop)->Unit(benchmark::kMillisecond);

BENCH_RATIOS({"map load 160 x 160: loadMap / bare loop", "BM_MapLoad", "BM_MapLoadBareLoop", 4.0});

}  // namespace
