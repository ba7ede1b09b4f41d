// The transfer pump's per-frame cost while 5 downloads run in parallel from the loopback
// content server over HTTPS, beside a bare curl_multi_perform / curl_multi_info_read loop over
// the same five transfers. Both write each body to a temporary file and, when it ends, flush,
// sync and rename it into place, so the bare loop does the same work without the kit around
// it. One iteration moves one whole set, 5 files of 4 MiB from start to end, frame by frame:
// a single frame moves whatever bytes happened to arrive, so timing frames would compare
// unequal amounts of work. Goal: within 1.5x.

#include "RatioReport.h"
#include "platform/download_task/DownloadTask.h"
#include "platform/download_task/TransferPump.h"
#include "platform/file_writer/FileWriter.h"
#include "server/ContentServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kTransfers = 5;
constexpr std::size_t kFileBytes = 4u << 20;

std::string downloadPumpCert(const char* name)
{
    return std::string(TEST_CERT_DIR) + "/" + name;
}

// The content tree and its server, shared by both benchmarks.
struct DownloadPumpContent {
    std::string root;
    std::string out;
    std::unique_ptr<server::ContentServer> server;

    DownloadPumpContent()
    {
        const std::string base = (std::filesystem::temp_directory_path() / ("bench_pump." + std::to_string(::getpid()))).string();
        root = base + "/tree";
        out = base + "/out";
        std::filesystem::create_directories(root + "/bench");
        std::filesystem::create_directories(out);
        std::string body(kFileBytes, '\0');
        for (std::size_t i = 0; i < body.size(); ++i)
            body[i] = static_cast<char>((i * 131) ^ (i >> 9));
        for (int i = 0; i < kTransfers; ++i)
            std::ofstream(root + "/bench/Ver1_part" + std::to_string(i) + ".bin", std::ios::binary) << body;
        server = std::make_unique<server::ContentServer>(
            root, server::TlsFiles{downloadPumpCert("server.pem"), downloadPumpCert("server.key")});
        server->start();
        platform::TransferPump::setCAFile(downloadPumpCert("ca.pem"));
    }
    std::string url(int i) const
    {
        return "https://127.0.0.1:" + std::to_string(server->port()) + "/cdn/bench/Ver1_part" + std::to_string(i) +
               ".bin";
    }
    std::string destination(const char* who, int i) const { return out + "/" + who + std::to_string(i) + ".bin"; }
};

DownloadPumpContent& downloadPumpContent()
{
    static DownloadPumpContent s_content;
    return s_content;
}

void BM_DownloadPumpFrame(benchmark::State& state)
{
    DownloadPumpContent& content = downloadPumpContent();
    std::vector<std::unique_ptr<platform::DownloadTask>> tasks;
    for (int i = 0; i < kTransfers; ++i)
        tasks.push_back(std::make_unique<platform::DownloadTask>());
    int finished = 0;
    int failed = 0;
    auto startAll = [&] {
        finished = 0;
        for (int i = 0; i < kTransfers; ++i)
            tasks[i]->start(content.url(i), content.destination("kit", i), 60.0,
                            [&](const platform::DownloadTask::Result& result) {
                                ++finished;
                                failed += result.outcome == platform::DownloadTask::Outcome::Completed ? 0 : 1;
                            });
    };
    std::int64_t frames = 0;
    for (auto _ : state) {
        startAll();
        while (finished < kTransfers) {
            platform::TransferPump::shared().pump();
            ++frames;
            // Every byte is in; the files are being made durable on the writer thread. Block on
            // it as the bare loop blocks on its own sync, rather than spin empty frames.
            if (!platform::TransferPump::shared().hasTransfers())
                platform::FileWriter::shared().waitIdle();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kTransfers * kFileBytes);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    if (failed)
        state.SkipWithError("a transfer failed");
}
BENCHMARK(BM_DownloadPumpFrame)->Unit(benchmark::kMillisecond);

struct BareTransfer {
    CURL* easy = nullptr;
    std::FILE* file = nullptr;
    std::string temp;
    std::string destination;
};

size_t downloadPumpBareWrite(char* data, size_t size, size_t count, void* user)
{
    return std::fwrite(data, 1, size * count, static_cast<BareTransfer*>(user)->file);
}

void BM_BareMultiFrame(benchmark::State& state)
{
    DownloadPumpContent& content = downloadPumpContent();
    CURLM* multi = curl_multi_init();
    std::vector<BareTransfer> transfers(kTransfers);
    int finished = 0;
    int failed = 0;
    auto startOne = [&](int i) {
        BareTransfer& t = transfers[i];
        t.destination = content.destination("bare", i);
        t.temp = t.destination + ".part";
        t.file = std::fopen(t.temp.c_str(), "wb");
        t.easy = curl_easy_init();
        curl_easy_setopt(t.easy, CURLOPT_URL, content.url(i).c_str());
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(t.easy, CURLOPT_CAINFO, downloadPumpCert("ca.pem").c_str());
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &downloadPumpBareWrite);
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
        curl_multi_add_handle(multi, t.easy);
    };
    auto startAll = [&] {
        finished = 0;
        for (int i = 0; i < kTransfers; ++i)
            startOne(i);
    };
    std::int64_t frames = 0;
    for (auto _ : state) {
        startAll();
        while (finished < kTransfers) {
            int running = 0;
            curl_multi_perform(multi, &running);
            ++frames;
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                BareTransfer* t = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
                failed += message->data.result == CURLE_OK ? 0 : 1;
                curl_multi_remove_handle(multi, t->easy);
                curl_easy_cleanup(t->easy);
                std::fflush(t->file);
                ::fsync(::fileno(t->file));
                std::fclose(t->file);
                std::rename(t->temp.c_str(), t->destination.c_str());
                t->easy = nullptr;
                t->file = nullptr;
                ++finished;
            }
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kTransfers * kFileBytes);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    for (BareTransfer& t : transfers) {
        if (t.file && t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            std::fclose(t.file);
        }
    }
    curl_multi_cleanup(multi);
    if (failed)
        state.SkipWithError("a transfer failed");
}
BENCHMARK(BM_BareMultiFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_RATIOS({"download pump, 5 transfers of 4 MiB: kit / bare multi loop", "BM_DownloadPumpFrame", "BM_BareMultiFrame",
              1.5});
