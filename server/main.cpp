// The local game server and content server in one program, on 127.0.0.1 only.
//
//   server --content-root DIR [--build-content MANIFEST] [--ready-file FILE]
//          [--game-port N] [--content-port N] [--content-http]
//          [--max-requests N] [--idle-timeout SECONDS] [--keys FILE]
//          [--certificate FILE --private-key FILE] [--signing-key FILE] [--notice-host TEXT]
//
// With --build-content the content builder first writes the tree from the manifest's sources.
// Once both servers listen, the ready file gets "game_port=<n>" and "content_port=<n>" lines
// (written beside it and renamed, so a reader never sees half of it). The program stops on
// SIGINT or SIGTERM, after --max-requests requests, or after --idle-timeout seconds without one.

#include "server/ContentBuilder.h"
#include "server/ContentServer.h"
#include "server/GameServer.h"
#include "server/ServerKeys.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace {

std::atomic<bool> g_serverStop{false};

void serverOnSignal(int) { g_serverStop = true; }

bool serverWriteReadyFile(const std::string& path, int gamePort, int contentPort)
{
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << "game_port=" << gamePort << "\ncontent_port=" << contentPort << "\n";
        if (!out.flush()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

int serverUsage(const char* why)
{
    std::fprintf(stderr, "server: %s\n", why);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options{
        {"--keys", SERVER_DEFAULT_KEY_FILE},
        {"--certificate", SERVER_DEFAULT_CERT_DIR "/server.pem"},
        {"--private-key", SERVER_DEFAULT_CERT_DIR "/server.key"},
        {"--signing-key", SERVER_DEFAULT_CERT_DIR "/answer_signing_private.pem"},
        {"--game-port", "0"},
        {"--content-port", "0"},
        {"--max-requests", "0"},
        {"--idle-timeout", "0"},
        {"--notice-host", "http://127.0.0.1/notice"},
    };
    bool contentHttp = false;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--content-http") {
            contentHttp = true;
        } else if (name.rfind("--", 0) == 0 && i + 1 < argc) {
            options[name] = argv[++i];
        } else {
            return serverUsage("unknown or incomplete option");
        }
    }
    static const char* const known[] = {"--keys", "--certificate", "--private-key", "--signing-key",
                                        "--game-port", "--content-port", "--max-requests", "--idle-timeout",
                                        "--notice-host", "--content-root", "--build-content", "--ready-file"};
    for (const auto& [name, value] : options) {
        bool ok = false;
        for (const char* k : known) ok = ok || name == k;
        if (!ok) return serverUsage("unknown option");
    }
    if (options["--content-root"].empty()) return serverUsage("--content-root is required");

    server::ServerKeys keys;
    if (!keys.load(options["--keys"])) return serverUsage("the key file cannot be read");
    const std::string root = options["--content-root"];
    if (!options["--build-content"].empty()) {
        std::string error;
        if (!server::buildContentTree(options["--build-content"], keys, root, error)) {
            std::fprintf(stderr, "server: %s\n", error.c_str());
            return 1;
        }
    }

    const server::TlsFiles tls{options["--certificate"], options["--private-key"]};
    server::GameServer game(keys, tls, options["--signing-key"]);
    server::ContentServer content(root, contentHttp ? server::TlsFiles{} : tls);
    if (!game.signerLoaded()) return serverUsage("the signing key cannot be read");
    if (!content.start(std::atoi(options["--content-port"].c_str())) ||
        !game.start(std::atoi(options["--game-port"].c_str()))) {
        std::fprintf(stderr, "server: cannot listen on 127.0.0.1\n");
        return 1;
    }
    const int contentPort = content.port();
    const std::string noticeHost = options["--notice-host"];
    game.handle("OTX6Fmvu", [contentPort, noticeHost](const server::GameRequest&) {
        return server::gameSettingAnswer(contentPort, noticeHost);
    });

    // A client that hangs up mid-answer (a time-out, a cut transfer) must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, serverOnSignal);
    std::signal(SIGTERM, serverOnSignal);
    if (!options["--ready-file"].empty() &&
        !serverWriteReadyFile(options["--ready-file"], game.port(), contentPort)) {
        std::fprintf(stderr, "server: cannot write the ready file\n");
        return 1;
    }
    std::printf("server: game https://127.0.0.1:%d, content %s://127.0.0.1:%d/cdn/\n", game.port(),
                contentHttp ? "http" : "https", contentPort);
    std::fflush(stdout);

    const long maxRequests = std::atol(options["--max-requests"].c_str());
    const double idleSeconds = std::atof(options["--idle-timeout"].c_str());
    while (!g_serverStop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const long served = game.host().requestCount() + content.host().requestCount();
        if (maxRequests > 0 && served >= maxRequests) break;
        const auto last = std::max(game.host().lastActivity(), content.host().lastActivity());
        if (idleSeconds > 0 &&
            std::chrono::steady_clock::now() - last > std::chrono::duration<double>(idleSeconds))
            break;
    }
    game.stop();
    content.stop();
    return 0;
}
