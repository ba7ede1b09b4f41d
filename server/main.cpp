// The local game server and content server in one program, on 127.0.0.1 only.
//
//   server --content-root DIR [--build-content MANIFEST] [--ready-file FILE]
//          [--game-port N] [--content-port N] [--content-http]
//          [--max-requests N] [--idle-timeout SECONDS] [--keys FILE]...
//          [--certificate FILE --private-key FILE] [--signing-key FILE] [--notice-host TEXT]
//          [--work-dir DIR] [--manifest FILE] [--demand LINE]... [--demand-file FILE]
//          [--build-shipped DIR] [--build-only]
//
// With --build-content the content builder first writes the tree from the manifest's sources;
// with --build-shipped it writes the files the client ships with (its resource root before the
// first download: the plain message file, the in-app archives under cpk/, the screen files read
// by path) from the same manifest (or --manifest). --build-only stops after building.
// The game server answers the road from start-up to home (GameRoad) with the version parts of
// the manifest's content and keeps accounts in the work folder. Demands (faults, server
// messages, application-version parts) come from --demand lines and from the demand file,
// which is read and removed whenever it appears.
// Once both servers listen, the ready file gets "game_port=<n>" and "content_port=<n>" lines
// (written beside it and renamed, so a reader never sees half of it). The program stops on
// SIGINT or SIGTERM, after --max-requests requests, or after --idle-timeout seconds without one.
// `server --help` prints the options.

#include "server/ContentBuilder.h"
#include "server/ContentServer.h"
#include "server/GameRoad.h"
#include "server/GameServer.h"
#include "server/ServerKeys.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> g_serverStop{false};

void serverOnSignal(int) { g_serverStop = true; }

// Every option with its default (empty: none), and its line of the usage text. --help,
// --content-http and --build-only take no value; --keys may be given more than once.
struct ServerOption {
    const char* name;
    const char* value;  // the placeholder of the value; nullptr for a flag
    std::string fallback;
    const char* help;
};

const std::vector<ServerOption>& serverOptions()
{
    static const std::vector<ServerOption> options{
        {"--content-root", "DIR", "", "the content tree served under /cdn/ (required; it must exist unless built)"},
        {"--build-content", "MANIFEST", "", "first write the content tree from this manifest's sources"},
        {"--build-shipped", "DIR", "",
         "first write the client's shipped files (its resource root before the first download) from the "
         "--build-content or --manifest manifest into DIR"},
        {"--build-only", nullptr, "", "stop after building; no server starts (--content-root then need not exist)"},
        {"--ready-file", "FILE", "", "write game_port=N and content_port=N here once both servers listen"},
        {"--game-port", "N", "0", "the game server's port (0: one the system chooses)"},
        {"--content-port", "N", "0", "the content server's port (0: one the system chooses)"},
        {"--content-http", nullptr, "", "serve content over plain HTTP (the game server is always HTTPS)"},
        {"--max-requests", "N", "0", "stop after N requests to both servers together (0: never)"},
        {"--idle-timeout", "SECONDS", "0", "stop after this long without a request (0: never)"},
        {"--keys", "FILE", "",
         "a key file read over the build's own (" SERVER_DEFAULT_KEY_FILE "); may be repeated, later rows win"},
        {"--certificate", "FILE", SERVER_DEFAULT_CERT_DIR "/server.pem", "the servers' TLS certificate (PEM)"},
        {"--private-key", "FILE", SERVER_DEFAULT_CERT_DIR "/server.key", "the certificate's private key (PEM)"},
        {"--signing-key", "FILE", SERVER_DEFAULT_CERT_DIR "/answer_signing_private.pem",
         "the private key that signs game answers (PEM)"},
        {"--notice-host", "TEXT", "http://127.0.0.1/notice", "the notice host named in the game-setting answer"},
        {"--work-dir", "DIR", "", "where accounts are kept (default: the folder holding the content root)"},
        {"--manifest", "FILE", "",
         "the manifest whose content the version parts list (default: the --build-content one; none: no parts)"},
        {"--demand", "LINE", "", "a demand (fail, cut, message, app-version; see GameRoad.h); may be repeated"},
        {"--demand-file", "FILE", "", "read demands from this file whenever it appears, then remove it"},
        {"--help", nullptr, "", "print this text and exit"},
    };
    return options;
}

const ServerOption* serverFindOption(const std::string& name)
{
    for (const ServerOption& option : serverOptions())
        if (name == option.name) return &option;
    return nullptr;
}

void serverPrintUsage(std::FILE* to)
{
    std::fprintf(to, "usage: server --content-root DIR [options]\n"
                     "The local game server (HTTPS) and content server on 127.0.0.1.\n\n");
    for (const ServerOption& option : serverOptions()) {
        const std::string head = std::string(option.name) + (option.value ? std::string(" ") + option.value : "");
        std::fprintf(to, "  %-26s %s", head.c_str(), option.help);
        if (!option.fallback.empty()) std::fprintf(to, " [%s]", option.fallback.c_str());
        std::fprintf(to, "\n");
    }
}

int serverUsage(const std::string& why)
{
    std::fprintf(stderr, "server: %s (see server --help)\n", why.c_str());
    return 2;
}

bool serverReadable(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::ifstream(path).good();
}

// A whole decimal number no greater than `high`, nothing before or after it.
bool serverParseWhole(const std::string& text, long high, long& value)
{
    if (text.empty() || text.size() > 15 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stol(text);
    return value <= high;
}

// A non-negative decimal number of seconds ("0.2", "1800").
bool serverParseSeconds(const std::string& text, double& value)
{
    if (text.empty() || text.size() > 15 || text.find_first_not_of("0123456789.") != std::string::npos ||
        std::count(text.begin(), text.end(), '.') > 1 || text == ".")
        return false;
    value = std::strtod(text.c_str(), nullptr);
    return true;
}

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

}  // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (const ServerOption& option : serverOptions()) options[option.name] = option.fallback;
    std::vector<std::string> keyFiles{SERVER_DEFAULT_KEY_FILE};
    std::vector<std::string> demands;
    bool contentHttp = false;
    bool buildOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const ServerOption* option = serverFindOption(name);
        if (!option) return serverUsage("unknown option " + name);
        if (name == "--help") {
            serverPrintUsage(stdout);
            return 0;
        }
        if (name == "--content-http" || name == "--build-only") {
            (name == "--content-http" ? contentHttp : buildOnly) = true;
            continue;
        }
        if (i + 1 >= argc) return serverUsage(name + " needs a value (" + option->value + ")");
        const std::string value = argv[++i];
        if (name == "--keys") keyFiles.push_back(value);
        if (name == "--demand") demands.push_back(value);
        options[name] = value;
    }
    const std::string root = options["--content-root"];
    if (root.empty() && !(buildOnly && options["--build-content"].empty()))
        return serverUsage("--content-root is required");
    const std::string shipped = options["--build-shipped"];
    const std::string manifest = options["--manifest"].empty() ? options["--build-content"] : options["--manifest"];
    if (!shipped.empty() && manifest.empty()) return serverUsage("--build-shipped needs --build-content or --manifest");
    long maxRequests = 0;
    double idleSeconds = 0;
    if (!serverParseWhole(options["--max-requests"], 1L << 40, maxRequests))
        return serverUsage("--max-requests takes a whole number, not " + options["--max-requests"]);
    if (!serverParseSeconds(options["--idle-timeout"], idleSeconds))
        return serverUsage("--idle-timeout takes a number of seconds, not " + options["--idle-timeout"]);
    long gamePort = 0, contentPort = 0;
    for (const auto& [name, port] : {std::pair{"--game-port", &gamePort}, std::pair{"--content-port", &contentPort}})
        if (!serverParseWhole(options[name], 65535, *port))
            return serverUsage(std::string(name) + " takes a port from 0 to 65535, not " + options[name]);

    server::ServerKeys keys;
    for (const std::string& file : keyFiles)
        if (!keys.load(file)) return serverUsage("the key file " + file + " cannot be read");
    for (const std::string& id : server::GameRoad::requestIds()) {
        std::string key;
        if (!keys.find("request", id, key))
            std::fprintf(stderr, "server: no request key for %s in the key files; the game server answers it 400\n",
                         id.c_str());
    }
    if (!options["--build-content"].empty()) {
        std::error_code ec;
        std::filesystem::create_directories(root, ec);
        std::string error;
        if (!server::buildContentTree(options["--build-content"], keys, root, error)) {
            std::fprintf(stderr, "server: %s\n", error.c_str());
            return 1;
        }
    }
    if (!shipped.empty()) {
        std::string error;
        if (!server::buildShippedFiles(manifest, shipped, error)) {
            std::fprintf(stderr, "server: %s\n", error.c_str());
            return 1;
        }
    }
    if (buildOnly) return 0;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return serverUsage("the content root " + root + " is no folder");
    for (const char* file : {"--certificate", "--private-key", "--signing-key"})
        if (!serverReadable(options[file]))
            return serverUsage(std::string("the ") + (file + 2) + " " + options[file] + " cannot be read");

    const server::TlsFiles tls{options["--certificate"], options["--private-key"]};
    server::GameServer game(keys, tls, options["--signing-key"]);
    server::ContentServer content(root, contentHttp ? server::TlsFiles{} : tls);
    if (!game.signerLoaded()) return serverUsage("the signing key " + options["--signing-key"] + " is no private key");
    if (!game.host().valid()) return serverUsage("the certificate or its private key cannot be used");
    if (!content.start(static_cast<int>(contentPort)) || !game.start(static_cast<int>(gamePort))) {
        const bool contentFailed = content.port() <= 0;
        std::fprintf(stderr, "server: the %s server cannot listen on 127.0.0.1:%ld (is the port in use?)\n",
                     contentFailed ? "content" : "game", contentFailed ? contentPort : gamePort);
        return 1;
    }
    const int servedContentPort = content.port();
    server::GameRoad::Settings road;
    road.contentPort = servedContentPort;
    road.noticeHost = options["--notice-host"];
    road.workFolder = options["--work-dir"];
    if (road.workFolder.empty())
        road.workFolder = std::filesystem::absolute(root).lexically_normal().parent_path().string();
    std::string error;
    if (!manifest.empty() && !server::readContentCatalog(manifest, road.catalog, error)) {
        std::fprintf(stderr, "server: %s\n", error.c_str());
        return 1;
    }
    server::GameRoad gameRoad(game, road);
    if (!gameRoad.install(error)) {
        std::fprintf(stderr, "server: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& line : demands)
        if (!gameRoad.demand(line, error)) return serverUsage(error);
    const std::string demandFile = options["--demand-file"];

    // A client that hangs up mid-answer (a time-out, a cut transfer) must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, serverOnSignal);
    std::signal(SIGTERM, serverOnSignal);
    if (!options["--ready-file"].empty() &&
        !serverWriteReadyFile(options["--ready-file"], game.port(), servedContentPort)) {
        std::fprintf(stderr, "server: cannot write the ready file\n");
        return 1;
    }
    std::printf("server: game https://127.0.0.1:%d, content %s://127.0.0.1:%d/cdn/\n", game.port(),
                contentHttp ? "http" : "https", servedContentPort);
    std::fflush(stdout);

    while (!g_serverStop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!demandFile.empty() && !gameRoad.consumeDemandFile(demandFile, error))
            std::fprintf(stderr, "server: %s\n", error.c_str());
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
