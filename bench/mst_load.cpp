// A parsable master table of 50,000 rows (twelve fields each) loaded through its loader and
// response part into records, beside a bare loop over the same file that Base64-decodes,
// decrypts with OpenSSL EVP and parses each line with picojson. The loader's goal is to stay
// within 1.5 times the bare loop.

#include "BareMstRow.h"
#include "RatioReport.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/MstDataDictionary.h"
#include "Classes/data/ParsableMstDataLoader.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/ResponseData.h"
#include "Classes/net/TextCipher.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/platform/WritableDataRoot.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <picojson.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 50000;
const char* const kKey = "BenchKey";
const char* const kFields[12] = {"a1", "b2", "c3", "d4", "e5", "f6", "g7", "h8", "i9", "j10", "k11", "l12"};

class BenchRecord : public engine::CCObject {
public:
    int values[10] = {};
    std::string name;
    std::string text;
};

class BenchTable : public MstDataDictionary<int, BenchRecord*>, public ParsableMstDataLoader {
public:
    class Part : public ResponseData {
    public:
        explicit Part(BenchTable* table) : table(table) {}
        bool readParam(int, int fieldIndex, const char* key, const char* value, bool last) override
        {
            if (record == nullptr) record = new BenchRecord();
            if (key[0] == 'k') record->name = value;
            else if (key[0] == 'l') record->text = value;
            else if (fieldIndex < 10) record->values[fieldIndex] = std::atoi(value);
            if (last) {
                table->setObject(record, record->values[0]);
                record->release();
                record = nullptr;
            }
            return true;
        }
        void onParseBegin(const picojson::value&) override { table->removeAllObjects(); }
        BenchTable* table;
        BenchRecord* record = nullptr;
    };
    const char* getMstKey() override { return "F_BENCH_MST"; }
    const char* getFileName() override { return "Bench000"; }
    const char* getDecodeKey() override { return "F_BENCH_MST"; }
    ResponseData* createResponse() override { return new Part(this); }
};

struct BenchSetup {
    std::string root;
    std::string path;
    BenchTable* table = nullptr;

    BenchSetup()
    {
        root = (std::filesystem::temp_directory_path() / "mst_load_bench").string();
        std::filesystem::create_directories(root);
        engine::platform::setWritableDataRoot(root);
        const std::string keys = root + "/keys.tsv";
        std::ofstream(keys) << "file\tF_BENCH_MST\t" << kKey << "\n";
        KeyTable::loadForTesting(keys);
        std::string text;
        for (int i = 0; i < kRows; ++i) {
            std::ostringstream row;
            row << "{";
            for (int f = 0; f < 12; ++f) {
                row << (f ? "," : "") << "\"" << kFields[f] << "\":";
                if (f == 10) row << "\"name" << i << "\"";
                else if (f == 11) row << "\"a longer text of the row " << i << "\"";
                else row << (f == 0 ? i : i * 7 + f);
            }
            row << "}";
            std::string line;
            encryptAes256Base64(row.str().c_str(), kKey, line);
            text += line + "\n";
        }
        const std::string caches = engine::platform::cachesFolder();
        std::filesystem::create_directories(caches);
        path = caches + "Ver1_Bench000.dat";
        std::ofstream(path, std::ios::binary) << text;
        table = new BenchTable();
        DataMstManager::shared()->registerLoader(table);
        DataMstManager::shared()->setLoaderVersion("F_BENCH_MST", 1);
    }
};

BenchSetup& benchSetup()
{
    static BenchSetup setup;
    return setup;
}

void BM_LoaderIntoRecords(benchmark::State& state)
{
    BenchSetup& setup = benchSetup();
    for (auto _ : state) {
        if (setup.table->load() != 0) state.SkipWithError("load failed");
        engine::CCPoolManager::sharedPoolManager()->pop();
        benchmark::DoNotOptimize(setup.table->count());
    }
}
BENCHMARK(BM_LoaderIntoRecords)->Unit(benchmark::kMillisecond);

void BM_BareDecodeDecryptParse(benchmark::State& state)
{
    BenchSetup& setup = benchSetup();
    unsigned char key[16] = {};
    std::memcpy(key, kKey, std::strlen(kKey));
    for (auto _ : state) {
        // Both sides start from the file on disk.
        std::ifstream in(setup.path, std::ios::binary);
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t fields = 0;
        std::size_t start = 0;
        std::vector<unsigned char> raw, plain;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        while (start < file.size()) {
            std::size_t end = file.find('\n', start);
            if (end == std::string::npos) end = file.size();
            fields += benchbare::decryptParseRow(ctx, key, file.data() + start, end - start, raw, plain);
            start = end + 1;
        }
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_BareDecodeDecryptParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_RATIOS({"master table load: loader and records / bare decode, decrypt and parse", "BM_LoaderIntoRecords",
              "BM_BareDecodeDecryptParse", 1.5});
