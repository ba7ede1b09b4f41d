// A seekable master table of 50,000 rows without a record cache: records fetched by random id
// through `getObject`, beside a bare loop that opens the file, seeks to the same offsets, reads
// the line, decrypts it with OpenSSL and parses it with picojson (goal: within 1.3 times).
// Also the index restored from its cache file beside the index built by decrypting every line.

#include "BareMstRow.h"
#include "RatioReport.h"
#include "Classes/data/JsonMapInt.h"
#include "Classes/data/SeekableMstDataList.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/TextCipher.h"
#include "Classes/util/text/JsonMapString.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/platform/WritableDataRoot.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kSeekRows = 50000;
constexpr int kSeekLookups = 1000;
const char* const kSeekKey = "SeekKey1";

class SeekBenchRecord : public engine::CCObject {
public:
    int id = 0;
    int values[6] = {};
    std::string label;
};

class SeekBenchList : public SeekableMstDataList<int, SeekBenchRecord> {
public:
    const char* getMstKey() override { return "F_SEEK_BENCH_MST"; }
    const char* getFileName() override { return "SeekBnch"; }
    const char* getDecodeKey() override { return "F_SEEK_BENCH_MST"; }
    int getKey(const picojson::object& row) override { return getJsonMapInt(nullptr, "id", row); }
    void setupObject(SeekBenchRecord* record, const picojson::object& row) override
    {
        static const char* const fields[6] = {"v1", "v2", "v3", "v4", "v5", "v6"};
        record->id = getJsonMapInt(nullptr, "id", row);
        for (int i = 0; i < 6; ++i) record->values[i] = getJsonMapInt(nullptr, fields[i], row);
        record->label = getJsonMapString(nullptr, "label", row);
    }
    const IndexEntry& entry(int key) const { return index.at(key); }
};

struct SeekBenchSetup {
    std::string path;
    std::string cachePath;
    SeekBenchList list;
    std::vector<int> ids;

    SeekBenchSetup()
    {
        const std::string root = (std::filesystem::temp_directory_path() / "mst_seek_bench").string();
        std::filesystem::create_directories(root);
        engine::platform::setWritableDataRoot(root);
        const std::string keys = root + "/keys.tsv";
        std::ofstream(keys) << "file\tF_SEEK_BENCH_MST\t" << kSeekKey << "\n";
        KeyTable::loadForTesting(keys);
        const std::string folder = engine::platform::cachesFolder();
        std::filesystem::create_directories(folder);
        path = folder + "Ver1_SeekBnch.dat";
        cachePath = folder + "SeekBnch.i";
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < kSeekRows; ++i) {
            std::string row = "{\"id\":" + std::to_string(i * 3 + 1);
            for (int f = 1; f <= 6; ++f) row += ",\"v" + std::to_string(f) + "\":" + std::to_string(i * f + 11);
            row += ",\"label\":\"row label number " + std::to_string(i) + "\"}";
            std::string line;
            encryptAes256Base64(row.c_str(), kSeekKey, line);
            out << line << '\n';
        }
        out.close();
        list.setVersion(1);
        std::filesystem::remove(cachePath);
        list.loadFile(path);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pick(0, kSeekRows - 1);
        for (int i = 0; i < kSeekLookups; ++i) ids.push_back(pick(rng) * 3 + 1);
    }
};

SeekBenchSetup& seekBenchSetup()
{
    static SeekBenchSetup setup;
    return setup;
}

void BM_SeekGetObject(benchmark::State& state)
{
    SeekBenchSetup& setup = seekBenchSetup();
    for (auto _ : state) {
        int sum = 0;
        for (int id : setup.ids) {
            SeekBenchRecord* record = setup.list.getObject(id);
            if (record == nullptr) {
                state.SkipWithError("missing row");
                break;
            }
            sum += record->values[0];
        }
        engine::CCPoolManager::sharedPoolManager()->pop();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SeekGetObject)->Unit(benchmark::kMillisecond);

void BM_BareSeekDecryptParse(benchmark::State& state)
{
    SeekBenchSetup& setup = seekBenchSetup();
    unsigned char key[16] = {};
    std::memcpy(key, kSeekKey, std::strlen(kSeekKey));
    std::vector<IndexEntry> entries;
    for (int id : setup.ids) entries.push_back(setup.list.entry(id));
    std::vector<unsigned char> raw, plain;
    std::string line;
    for (auto _ : state) {
        std::size_t fields = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        for (const IndexEntry& e : entries) {
            std::FILE* file = std::fopen(setup.path.c_str(), "rb");
            fields += benchbare::readDecryptParseRow(ctx, key, file, static_cast<long>(e.offset), e.length, line,
                                                     raw, plain);
            std::fclose(file);
        }
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_BareSeekDecryptParse)->Unit(benchmark::kMillisecond);

void BM_IndexFromCacheFile(benchmark::State& state)
{
    SeekBenchSetup& setup = seekBenchSetup();
    SeekBenchList list;
    list.setVersion(1);
    for (auto _ : state) {
        if (list.loadFile(setup.path) != 0 || list.indexSize() != static_cast<std::size_t>(kSeekRows))
            state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_IndexFromCacheFile)->Unit(benchmark::kMillisecond);

void BM_IndexFromMasterFile(benchmark::State& state)
{
    SeekBenchSetup& setup = seekBenchSetup();
    SeekBenchList list;
    list.setVersion(1);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(setup.cachePath);
        state.ResumeTiming();
        if (list.loadFile(setup.path) != 0) state.SkipWithError("parse failed");
    }
}
BENCHMARK(BM_IndexFromMasterFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_RATIOS({"seekable getObject by random id, no record cache / bare open, seek, read, decrypt, parse",
              "BM_SeekGetObject", "BM_BareSeekDecryptParse", 1.3},
             {"index restored from the cache file / index built from the master file", "BM_IndexFromCacheFile",
              "BM_IndexFromMasterFile", 1.0});
