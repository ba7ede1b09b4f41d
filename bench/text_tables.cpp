// The localised text tables, 20,000 lines of a key and seven columns in mixed scripts:
// - the plain table read through the file utilities and parsed by the text manager, beside a
//   careful bare loop that reads the file once and splits it in place at "\n" and "^" into
//   views of the key and the chosen column in a vector reserved to the line count (goal:
//   within 1.5 times);
// - the enciphered form read by decryptTextFile, beside a bare loop that Base64-decodes and
//   decrypts each line with OpenSSL EVP (goal: within 1.3 times).

#include "Classes/data/text/EncryptedTextFile.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/TextCipher.h"
#include "RatioReport.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/WritableDataRoot.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kTextTablesLines = 20000;
constexpr int kTextTablesColumn = 3;  // French

struct TextTablesSetup {
    std::string plainPath;
    std::string cipherPath;
    std::string key;

    TextTablesSetup()
    {
        const std::string root = (std::filesystem::temp_directory_path() / "text_tables_bench").string();
        std::filesystem::create_directories(root);
        engine::platform::setWritableDataRoot(root);
        // A key made for this run only.
        static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::mt19937 rng{std::random_device{}()};
        for (int i = 0; i < 16; ++i) key += kAlnum[rng() % 62];
        const std::string keys = root + "/keys.tsv";
        std::ofstream(keys) << "file\tF_TEXT_BENCH\t" << key << "\n";
        KeyTable::loadForTesting(keys);

        std::string plain, cipher, line;
        for (int i = 0; i < kTextTablesLines; ++i) {
            const std::string n = std::to_string(i);
            const std::string row = "BENCH_TEXT_" + n + "^plain words number " + n + "^\xe6\x96\x87\xe5\xad\x97 " + n +
                                    "^\xea\xb8\x80\xec\x9e\x90 " + n + "^mots d\xc3\xa9j\xc3\xa0 " + n +
                                    "^W\xc3\xb6rter \xc3\xbc" "ber " + n + "^palabras a\xc3\xb1o " + n +
                                    "^extra column " + n;
            plain += row + "\n";
            encryptAes256Base64(row.c_str(), key.c_str(), line);
            if (!cipher.empty()) cipher += '\n';
            cipher += line;
        }
        plainPath = root + "/plain.csv";
        cipherPath = root + "/cipher.dat";
        std::ofstream(plainPath, std::ios::binary) << plain;
        std::ofstream(cipherPath, std::ios::binary) << cipher;
        LocalizationManager::shared()->setLanguage(1);
    }
};

TextTablesSetup& textTablesSetup()
{
    static TextTablesSetup setup;
    return setup;
}

void BM_ParseTextTable(benchmark::State& state)
{
    TextTablesSetup& setup = textTablesSetup();
    for (auto _ : state) {
        std::vector<unsigned char> bytes;
        engine::CCFileUtils::sharedFileUtils()->readFileData(setup.plainPath.c_str(), bytes);
        TextTable table;
        TextManager::shared()->parseTextTable(std::string(bytes.begin(), bytes.end()), table);
        if (table.size() != kTextTablesLines) state.SkipWithError("lines lost");
        benchmark::DoNotOptimize(table.size());
    }
}
BENCHMARK(BM_ParseTextTable)->Unit(benchmark::kMillisecond);

void BM_BareSplitInPlace(benchmark::State& state)
{
    TextTablesSetup& setup = textTablesSetup();
    for (auto _ : state) {
        // The file read once, at its known size; keys and texts stay views into it.
        std::string file;
        if (std::FILE* in = std::fopen(setup.plainPath.c_str(), "rb")) {
            std::fseek(in, 0, SEEK_END);
            file.resize(static_cast<std::size_t>(std::ftell(in)));
            std::fseek(in, 0, SEEK_SET);
            file.resize(std::fread(&file[0], 1, file.size(), in));
            std::fclose(in);
        }
        const std::string_view text(file);
        std::vector<std::pair<std::string_view, std::string_view>> table;
        table.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            const std::size_t keyEnd = text.find('^', start);
            if (keyEnd < end) {
                std::size_t field = keyEnd + 1;
                for (int c = 0; c < kTextTablesColumn && field < end; ++c) field = text.find('^', field) + 1;
                std::size_t fieldEnd = text.find('^', field);
                if (fieldEnd > end) fieldEnd = end;
                table.emplace_back(text.substr(start, keyEnd - start), text.substr(field, fieldEnd - field));
            }
            start = end + 1;
        }
        if (table.size() != kTextTablesLines) state.SkipWithError("lines lost");
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_BareSplitInPlace)->Unit(benchmark::kMillisecond);

void BM_DecryptTextFile(benchmark::State& state)
{
    TextTablesSetup& setup = textTablesSetup();
    std::string out;
    for (auto _ : state) {
        if (!decryptTextFile(setup.cipherPath, "F_TEXT_BENCH", out) || out.empty()) state.SkipWithError("failed");
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_DecryptTextFile)->Unit(benchmark::kMillisecond);

void BM_BareDecodeDecrypt(benchmark::State& state)
{
    TextTablesSetup& setup = textTablesSetup();
    unsigned char key[16] = {};
    std::memcpy(key, setup.key.data(), 16);
    for (auto _ : state) {
        std::ifstream in(setup.cipherPath, std::ios::binary);
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string out;
        out.reserve(file.size());
        std::vector<unsigned char> raw, plain;
        // The cipher fetched once, as a careful bare loop would.
        EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        std::size_t start = 0;
        while (start < file.size()) {
            std::size_t end = file.find('\n', start);
            if (end == std::string::npos) end = file.size();
            const std::size_t n = end - start;
            raw.resize(n);
            int decoded = EVP_DecodeBlock(raw.data(), reinterpret_cast<const unsigned char*>(file.data() + start),
                                          static_cast<int>(n));
            if (n >= 1 && file[end - 1] == '=') --decoded;
            if (n >= 2 && file[end - 2] == '=') --decoded;
            plain.resize(static_cast<std::size_t>(decoded) + 16);
            int outLen = 0, finalLen = 0;
            EVP_DecryptInit_ex2(ctx, cipher, key, nullptr, nullptr);
            EVP_DecryptUpdate(ctx, plain.data(), &outLen, raw.data(), decoded);
            EVP_DecryptFinal_ex(ctx, plain.data() + outLen, &finalLen);
            if (!out.empty()) out += '\n';
            out.append(reinterpret_cast<const char*>(plain.data()), static_cast<std::size_t>(outLen + finalLen));
            start = end + 1;
        }
        EVP_CIPHER_CTX_free(ctx);
        EVP_CIPHER_free(cipher);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_BareDecodeDecrypt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_RATIOS({"text table 20k lines: parseTextTable / bare split in place", "BM_ParseTextTable",
              "BM_BareSplitInPlace", 1.5},
             {"enciphered text table 20k lines: decryptTextFile / bare Base64 and EVP loop", "BM_DecryptTextFile",
              "BM_BareDecodeDecrypt", 1.3});
