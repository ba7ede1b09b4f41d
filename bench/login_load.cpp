// The login's master-data load: the registry loads every table loaded at start, as the login
// does before the home screen, over the demo content's tables (built by the content builder
// under the build's key file and placed in the caches folder as the download leaves them).
// Beside it a bare loop over the same files Base64-decodes and decrypts each line with OpenSSL
// EVP and parses it with picojson (a text table's lines, which are not JSON, are split at their
// "^" into key and texts instead). Most demo tables hold one row, so the work is many small
// files, which is what a login reads. The goal is to stay within 1.5 times the bare loop.

#include "BareMstRow.h"
#include "RatioReport.h"
#include "Classes/data/DataMstManager.h"
#include "Classes/data/DataResponseParts.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/mst/MstResponseParts.h"
#include "Classes/data/text/TextLoaders.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/zvAnalyticsItemData.h"
#include "engine/CCAutoreleasePool.h"
#include "engine/platform/WritableDataRoot.h"
#include "server/ContentBuilder.h"
#include "server/ServerKeys.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One file of the login's load, for the bare loop.
struct BareFile {
    std::string path;
    unsigned char key[16] = {};
    bool text = false;
};

struct LoginLoadSetup {
    std::vector<BareFile> files;
    std::string error;  // why the setup failed; empty when it did not

    LoginLoadSetup()
    {
        const std::filesystem::path root = std::filesystem::temp_directory_path() / "login_load_bench";
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        std::filesystem::create_directories(root);
        engine::platform::setWritableDataRoot(root.string());
        if (!KeyTable::loadForTesting(BENCH_KEY_FILE)) {
            error = "the build's key file does not load";
            return;
        }
        server::ServerKeys keys;
        if (!keys.load(BENCH_KEY_FILE)) {
            error = "the content builder cannot read the build's key file";
            return;
        }
        // The registrations of the game's launch that the master-data registry sees.
        registerDataResponseParts();
        zvAnalyticsItemData::registerLoader();
        installTextLoaders();
        registerMstResponseParts();

        std::vector<server::ContentRow> rows;
        const std::string tree = (root / "tree").string();
        if (!server::readContentManifest(BENCH_CONTENT_MANIFEST, rows, error) ||
            !server::buildContentTree(BENCH_CONTENT_MANIFEST, keys, tree, error))
            return;

        // The tables as the download leaves them: in the caches folder under their versioned
        // names, with their versions set.
        const std::string caches = engine::platform::cachesFolder();
        std::filesystem::create_directories(caches);
        DataMstManager* manager = DataMstManager::shared();
        for (const server::ContentRow& row : rows) {
            if (row.key.empty()) continue;
            std::filesystem::copy_file(server::masterFilePath(tree, server::isTextFolderRow(row), row.name, row.version),
                                       caches + server::versionedFileName(row.version, row.name) + ".dat",
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) {
                error = "cannot place " + row.key + ": " + ec.message();
                return;
            }
            manager->setLoaderVersion(row.key, row.version);
        }

        // The bare loop reads the files that the registry's load reads.
        for (const auto& entry : manager->getLoaders()) {
            MstDataLoader* loader = entry.second;
            if (!loader->isLoadedAtStart() || loader->getVersion() <= 0) continue;
            BareFile file;
            file.path = manager->getLocalMstPath(entry.first);
            file.text = loader->isLocalizedText();
            std::string value;
            if (file.path.empty() || !keys.find("file", loader->getDecodeKey(), value) || value.size() > 16) {
                error = "no file or key for " + entry.first;
                return;
            }
            std::memcpy(file.key, value.data(), value.size());
            files.push_back(file);
        }
        if (files.empty()) error = "no table is loaded at start";
    }
};

LoginLoadSetup& loginLoadSetup()
{
    static LoginLoadSetup setup;
    return setup;
}

void BM_LoginMasterDataLoad(benchmark::State& state)
{
    LoginLoadSetup& setup = loginLoadSetup();
    if (!setup.error.empty()) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!DataMstManager::shared()->loadAll()) {
            state.SkipWithError("the master-data load failed");
            break;
        }
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    state.counters["tables"] = static_cast<double>(setup.files.size());
}
BENCHMARK(BM_LoginMasterDataLoad)->Unit(benchmark::kMillisecond);

void BM_BareDecodeDecryptParseFiles(benchmark::State& state)
{
    LoginLoadSetup& setup = loginLoadSetup();
    if (!setup.error.empty()) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    std::vector<unsigned char> raw, plain;
    for (auto _ : state) {
        std::size_t fields = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        for (const BareFile& bare : setup.files) {
            // Both sides start from the files on disk.
            std::ifstream in(bare.path, std::ios::binary);
            const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::size_t start = 0;
            while (start < file.size()) {
                std::size_t end = file.find('\n', start);
                if (end == std::string::npos) end = file.size();
                if (end > start) {
                    if (!bare.text) {
                        fields += benchbare::decryptParseRow(ctx, bare.key, file.data() + start, end - start, raw, plain);
                    } else {
                        const std::size_t n = benchbare::decryptRow(ctx, bare.key, file.data() + start, end - start,
                                                                    raw, plain);
                        const char* text = reinterpret_cast<const char*>(plain.data());
                        const char* caret = static_cast<const char*>(std::memchr(text, '^', n));
                        const std::size_t keyLength = caret ? static_cast<std::size_t>(caret - text) : n;
                        const std::string key(text, keyLength);
                        const std::string texts(caret ? caret + 1 : text + n, text + n);
                        fields += key.size() + texts.size() > 0 ? 2 : 0;
                    }
                }
                start = end + 1;
            }
        }
        EVP_CIPHER_CTX_free(ctx);
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_BareDecodeDecryptParseFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_RATIOS({"login master-data load: registry over the demo tables / bare decode, decrypt and parse",
              "BM_LoginMasterDataLoad", "BM_BareDecodeDecryptParseFiles", 1.5});
