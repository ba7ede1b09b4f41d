// A background answer of about 1 MB (40 tags of 130 records, six fields each) taken from its
// text to plain data by the parse worker's decoding: the envelope read, the body's signature
// checked, the body decrypted through the key table and read, every tag's records handed
// over as arrays. Beside it a bare baseline over the same bytes: picojson reads the envelope,
// OpenSSL Base64-decodes and decrypts the body, picojson reads the clear text. The goal is to
// stay within 1.3 times the bare baseline.

#include "RatioReport.h"
#include "Classes/net/KeyTable.h"
#include "Classes/net/ResponseParseWorker.h"
#include "Classes/net/SSLUtils.h"
#include "server/GameServer.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <picojson.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kBenchRequestId = "BenReq01";
constexpr const char* kBenchKey = "benchK01";

struct ParserBenchSetup {
    std::string answer;
    SSLUtils verifier;

    ParserBenchSetup()
    {
        const std::string dir = (std::filesystem::temp_directory_path() / "bench_response_parser").string();
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/keys.tsv") << "request " << kBenchRequestId << " " << kBenchKey << "\n";
        if (!KeyTable::loadForTesting(dir + "/keys.tsv")) std::abort();
        const std::string certs = TEST_CERT_DIR;
        if (!verifier.loadPublicKey(certs + "/answer_signing_public.pem")) std::abort();
        server::ServerKeys keys;
        keys.set("request", kBenchRequestId, kBenchKey);
        server::GameServer writer(keys, server::TlsFiles{}, certs + "/answer_signing_private.pem");
        server::GameAnswer content;
        for (int tag = 0; tag < 40; ++tag) {
            char name[16];
            std::snprintf(name, sizeof name, "Tg%06d", tag);
            std::vector<server::AnswerRecord>& records = content.tags[name];
            for (int r = 0; r < 130; ++r)
                records.push_back({{"fieldAa1", std::to_string(r * 7919 % 100000)},
                                   {"fieldBb2", "word" + std::to_string(r % 97)},
                                   {"fieldCc3", std::to_string(tag) + ":" + std::to_string(r)},
                                   {"fieldDd4", "1"},
                                   {"fieldEe5", "2017-03-05 12:34:56"},
                                   {"fieldFf6", "amber,birch,cedar"}});
        }
        answer = writer.writeAnswer(content, kBenchKey);
        std::fprintf(stderr, "answer: %zu bytes\n", answer.size());
    }
};

ParserBenchSetup& parserBenchSetup()
{
    static ParserBenchSetup setup;
    return setup;
}

void BM_ParseWorkerDecode(benchmark::State& state)
{
    ParserBenchSetup& setup = parserBenchSetup();
    ParseJob job;
    job.requestId = kBenchRequestId;
    job.key = kBenchRequestId;
    job.text = setup.answer;
    std::size_t tags = 0;
    for (auto _ : state) {
        const ParsedAnswer parsed = ResponseParseWorker::decode(job, &setup.verifier);
        tags = parsed.tags.size();
        benchmark::DoNotOptimize(tags);
    }
    if (tags != 41) state.SkipWithError("the answer did not decode");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(setup.answer.size()));
}
BENCHMARK(BM_ParseWorkerDecode)->Unit(benchmark::kMillisecond);

void BM_BareDecryptAndParse(benchmark::State& state)
{
    ParserBenchSetup& setup = parserBenchSetup();
    unsigned char key[16] = {};
    std::memcpy(key, kBenchKey, std::strlen(kBenchKey));
    std::size_t tags = 0;
    for (auto _ : state) {
        picojson::value envelope;
        picojson::parse(envelope, setup.answer);
        const std::string& cipher = envelope.get("t7n6cVWf").get("qrVcDe48").get<std::string>();
        std::vector<unsigned char> raw(cipher.size());
        int decoded = EVP_DecodeBlock(raw.data(), reinterpret_cast<const unsigned char*>(cipher.data()),
                                      static_cast<int>(cipher.size()));
        if (!cipher.empty() && cipher.back() == '=') --decoded;
        if (cipher.size() > 1 && cipher[cipher.size() - 2] == '=') --decoded;
        std::vector<unsigned char> plain(static_cast<std::size_t>(decoded) + 16);
        int outLen = 0, finalLen = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key, nullptr);
        EVP_DecryptUpdate(ctx, plain.data(), &outLen, raw.data(), decoded);
        EVP_DecryptFinal_ex(ctx, plain.data() + outLen, &finalLen);
        EVP_CIPHER_CTX_free(ctx);
        picojson::value body;
        std::string err;
        picojson::parse(body, plain.begin(), plain.begin() + outLen + finalLen, &err);
        tags = body.is<picojson::object>() ? body.get<picojson::object>().size() : 0;
        benchmark::DoNotOptimize(tags);
    }
    if (tags != 40) state.SkipWithError("the bare decryption failed");
}
BENCHMARK(BM_BareDecryptAndParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_RATIOS({"1 MB background answer to plain data: parse worker / bare OpenSSL and picojson",
              "BM_ParseWorkerDecode", "BM_BareDecryptAndParse", 1.3});
