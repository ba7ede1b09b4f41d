// The mission table over a 50,000-row mission master that the content builder writes: missions
// fetched by random id with an empty record cache, and every dungeon's missions, each beside a
// bare loop that opens the file, seeks to the same offsets, decrypts with OpenSSL EVP and
// parses with picojson (goal: within 1.3 times). Also the index with its dungeon section
// restored from the cache file beside the index built from the master file (printed, no goal).
// Every lookup must find its record, or the benchmark stops with an error.

#include "BareMstRow.h"
#include "RatioReport.h"
#include "Classes/mission/MissionMstList.h"
#include "Classes/net/KeyTable.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/platform/WritableDataRoot.h"
#include "server/ContentBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kMissionRows = 50000;
constexpr int kMissionDungeons = 500;
constexpr int kMissionFirstId = 10000;
constexpr int kMissionLookups = 1000;
const char* const kMissionBenchKey = "MissionBnKey";

struct Span {
    std::uint32_t offset = 0, length = 0;
};

struct MissionBenchSetup {
    std::string path;
    std::string cachePath;
    std::vector<int> ids;                        // random lookups
    std::map<int, std::vector<int>> dungeons;    // dungeon -> mission ids in file order
    std::map<int, Span> spans;                   // mission id -> its line
    bool ready = false;

    MissionBenchSetup()
    {
        const std::string root = (std::filesystem::temp_directory_path() / "mission_mst_bench").string();
        std::filesystem::create_directories(root);
        engine::platform::setWritableDataRoot(root);
        const std::string keys = root + "/keys.tsv";
        std::ofstream(keys) << "file\tF_MISSION_MST\t" << kMissionBenchKey << "\n";
        KeyTable::loadForTesting(keys);
        const std::string folder = engine::platform::cachesFolder();
        std::filesystem::create_directories(folder);
        path = folder + "Ver1_24Eka6wL.dat";
        cachePath = folder + "24Eka6wL.i";
        server::MasterFileWriter writer(kMissionBenchKey);
        server::addFixtureMissions(writer, kMissionFirstId, kMissionRows, kMissionDungeons);
        writer.write(path);
        writer.forEachRecordLine([this](const picojson::object& row, std::uint32_t offset, std::uint32_t length) {
            const int id = std::atoi(row.at("qo3PECw6").get<std::string>().c_str());
            spans[id] = Span{offset, length};
            dungeons[std::atoi(row.at("U9iHsau3").get<std::string>().c_str())].push_back(id);
        });
        MissionMstList* list = MissionMstList::shared();
        list->setVersion(1);
        std::filesystem::remove(cachePath);
        ready = list->loadFile(path) == 0 && list->indexSize() == static_cast<std::size_t>(kMissionRows);
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> pick(0, kMissionRows - 1);
        for (int i = 0; i < kMissionLookups; ++i) ids.push_back(kMissionFirstId + pick(rng));
    }
};

MissionBenchSetup& missionBenchSetup()
{
    static MissionBenchSetup setup;
    return setup;
}

void BM_MissionGetById(benchmark::State& state)
{
    MissionBenchSetup& setup = missionBenchSetup();
    if (!setup.ready) state.SkipWithError("the mission master was not indexed");
    MissionMstList* list = MissionMstList::shared();
    for (auto _ : state) {
        state.PauseTiming();
        list->clearCache();
        engine::CCPoolManager::sharedPoolManager()->push();
        state.ResumeTiming();
        int sum = 0;
        for (int id : setup.ids) {
            const MissionMst* mission = list->getMissionMst(id);
            if (mission == nullptr || mission->getId() != id) {
                state.SkipWithError("a lookup found no record");
                break;
            }
            sum += mission->getEnergyCost();
        }
        state.PauseTiming();
        engine::CCPoolManager::sharedPoolManager()->pop();
        state.ResumeTiming();
        benchmark::DoNotOptimize(sum);
    }
    list->clearCache();
}
BENCHMARK(BM_MissionGetById)->Unit(benchmark::kMillisecond);

void BM_BareMissionById(benchmark::State& state)
{
    MissionBenchSetup& setup = missionBenchSetup();
    unsigned char key[16] = {};
    std::memcpy(key, kMissionBenchKey, std::strlen(kMissionBenchKey));
    std::vector<Span> entries;
    for (int id : setup.ids) entries.push_back(setup.spans.at(id));
    std::vector<unsigned char> raw, plain;
    std::string line;
    for (auto _ : state) {
        std::size_t fields = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        for (const Span& e : entries) {
            std::FILE* file = std::fopen(setup.path.c_str(), "rb");
            fields += benchbare::readDecryptParseRow(ctx, key, file, static_cast<long>(e.offset), e.length, line,
                                                     raw, plain);
            std::fclose(file);
        }
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_BareMissionById)->Unit(benchmark::kMillisecond);

void BM_MissionsOfEveryDungeon(benchmark::State& state)
{
    MissionBenchSetup& setup = missionBenchSetup();
    if (!setup.ready) state.SkipWithError("the mission master was not indexed");
    MissionMstList* list = MissionMstList::shared();
    for (auto _ : state) {
        state.PauseTiming();
        list->clearCache();
        engine::CCPoolManager::sharedPoolManager()->push();
        state.ResumeTiming();
        std::size_t found = 0;
        for (const auto& [dungeon, ids] : setup.dungeons) {
            GenericArray<MissionMst*>* missions = list->getMissionsOfDungeon(dungeon);
            if (missions->count() != ids.size()) {
                state.SkipWithError("a dungeon's list missed a record");
                break;
            }
            found += missions->count();
        }
        state.PauseTiming();
        engine::CCPoolManager::sharedPoolManager()->pop();
        state.ResumeTiming();
        benchmark::DoNotOptimize(found);
    }
    list->clearCache();
}
BENCHMARK(BM_MissionsOfEveryDungeon)->Unit(benchmark::kMillisecond);

void BM_BareMissionsOfEveryDungeon(benchmark::State& state)
{
    MissionBenchSetup& setup = missionBenchSetup();
    unsigned char key[16] = {};
    std::memcpy(key, kMissionBenchKey, std::strlen(kMissionBenchKey));
    std::vector<std::vector<Span>> groups;
    for (const auto& entry : setup.dungeons) {
        groups.emplace_back();
        for (int id : entry.second) groups.back().push_back(setup.spans.at(id));
    }
    std::vector<unsigned char> raw, plain;
    std::string line;
    for (auto _ : state) {
        std::size_t fields = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        for (const std::vector<Span>& group : groups) {
            std::FILE* file = std::fopen(setup.path.c_str(), "rb");
            for (const Span& e : group)
                fields += benchbare::readDecryptParseRow(ctx, key, file, static_cast<long>(e.offset), e.length, line,
                                                         raw, plain);
            std::fclose(file);
        }
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_BareMissionsOfEveryDungeon)->Unit(benchmark::kMillisecond);

void BM_MissionIndexFromCache(benchmark::State& state)
{
    MissionBenchSetup& setup = missionBenchSetup();
    MissionMstList* list = MissionMstList::shared();
    for (auto _ : state) {
        if (list->loadFile(setup.path) != 0 || list->indexSize() != static_cast<std::size_t>(kMissionRows) ||
            list->getGroupIds(kMissionDungeons / 2 + 100).size() != setup.dungeons.at(kMissionDungeons / 2 + 100).size())
            state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_MissionIndexFromCache)->Unit(benchmark::kMillisecond);

void BM_MissionIndexFromMasterFile(benchmark::State& state)
{
    MissionBenchSetup& setup = missionBenchSetup();
    MissionMstList* list = MissionMstList::shared();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(setup.cachePath);
        state.ResumeTiming();
        if (list->loadFile(setup.path) != 0 || list->indexSize() != static_cast<std::size_t>(kMissionRows))
            state.SkipWithError("indexing failed");
    }
}
BENCHMARK(BM_MissionIndexFromMasterFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_RATIOS({"mission by random id, empty record cache / bare open, seek, read, decrypt, parse", "BM_MissionGetById",
              "BM_BareMissionById", 1.3},
             {"missions of every dungeon, empty record cache / bare loop, file opened once a dungeon",
              "BM_MissionsOfEveryDungeon", "BM_BareMissionsOfEveryDungeon", 1.3},
             {"mission index and dungeon lists from the cache file / built from the master file",
              "BM_MissionIndexFromCache", "BM_MissionIndexFromMasterFile", 1.0});
