// The client program: launches the game headless, lets it run for a number of frames at
// the display's pace, and writes the last frame to an image file. Standard output carries the
// one result line; everything else goes to standard error.

#include "Classes/app/AppController.h"
#include "Classes/app/AppDelegate.h"
#include "app/ClientSettings.h"
#include "app/ClientShots.h"
#include "app/GameFeatures.h"
#include "app/RoadPlayer.h"
#include "engine/CCDirector.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/platform/UIApplication.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace engine;

namespace {

// The application object exists before the program starts, as the engine expects.
AppDelegate s_application;

constexpr int kMaxSide = 8192;

struct Options {
    int frames = 60;
    std::string output = "last-frame.png";
    std::string resourceRoot;
    std::string dataRoot;
    int screenWidth = 640;
    int screenHeight = 960;
    int designWidth = 0;
    int designHeight = 0;
    bool verbose = false;
    bool screenGiven = false;
    bool framesGiven = false;
    std::string shotsFolder;
    // The road: played when a goal is given.
    bool road = false;
    RoadPlayer::Goal goal = RoadPlayer::Goal::Home;
    std::string gameServer;
    std::string caFile;
    std::string contentScheme;
};

// The frames a road may take unless --frames says otherwise: the start-up cards alone take
// some 750, a first start downloads and creates the account.
constexpr int kRoadFrames = 7200;

void printUsage(FILE* out)
{
    std::fprintf(out,
                 "Usage: client [options]\n"
                 "Starts the game headless, runs it for a number of frames at 60 frames a second and\n"
                 "writes the last frame to an image file. Relative paths are taken from the current\n"
                 "folder.\n"
                 "\n"
                 "Options:\n"
                 "  --frames N          frames to run before the screenshot, 1 to 100000 (default 60:\n"
                 "                      one second)\n"
                 "  --output FILE       the image to write (default last-frame.png): a JPEG when FILE\n"
                 "                      ends in .jpg or .jpeg (in any case), otherwise a PNG; missing\n"
                 "                      folders are made, and only a regular file is ever replaced\n"
                 "  --resources DIR     the resource root, where the game's files are read from; it\n"
                 "                      must exist (default: Resources beside the program)\n"
                 "  --data DIR          the data root, where the game keeps what it writes; it must\n"
                 "                      exist (default: $XDG_DATA_HOME/client or ~/.local/share/client)\n"
                 "  --screen WxH        the screen's size in pixels, each side 1 to %d (default 640x960)\n"
                 "  --design WxH        the design size in points, each side 1 to %d, shown whole\n"
                 "                      (default: chosen by the game from the screen: 640x960 or 640x1136)\n"
                 "  --shots DIR         play the road (as --until home unless --until says otherwise)\n"
                 "                      and write one PNG of each screen entered into DIR (made\n"
                 "                      when missing), named NN-Screen.png; the screen is 640x1136\n"
                 "                      unless --screen says otherwise\n"
                 "  --until SCREEN      play the game's road as a new player until SCREEN (title or\n"
                 "                      home): tap the title's start area, tick the account form's\n"
                 "                      box and confirm the offered name; --frames is then the most\n"
                 "                      frames the road may take (default 7200); ends non-zero when\n"
                 "                      the road stops short (a notice, a question, the frames run\n"
                 "                      out), naming why\n"
                 "  --game-server HOST:PORT\n"
                 "                      the game server (always reached over https)\n"
                 "  --ca-file FILE      a CA certificate (PEM) trusted besides the system's, for a\n"
                 "                      local server's test certificate\n"
                 "  --content-scheme http|https\n"
                 "                      the content server's scheme (default https)\n"
                 "  --verbose           also print the engine's log (GL capabilities and other\n"
                 "                      diagnostics) and the sound library's on standard error\n"
                 "  --help              this text\n",
                 kMaxSide, kMaxSide);
}

bool parseSize(const char* text, int& width, int& height)
{
    char extra = 0;
    return text && std::sscanf(text, "%dx%d%c", &width, &height, &extra) == 2 && width > 0 && height > 0 &&
           width <= kMaxSide && height <= kMaxSide;
}

// The path made absolute against the current folder (the folder the command was started from).
std::string absolutePath(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

bool isFolder(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// Whether the image can be written at `path`: it is a regular file or nothing yet, and its
// folder (made when missing) takes a new file. Checked before the frames run, so that a long
// run does not end in a refusal; the image writer replaces the file by renaming over it, which
// would replace a device node or a pipe as readily.
bool checkOutput(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        std::fprintf(stderr, "client: --output %s is not a regular file; only a regular file is replaced\n",
                     path.c_str());
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::create_directories(folder, ec);
    if (!isFolder(folder.string())) {
        std::fprintf(stderr, "client: the folder %s for --output could not be made%s%s\n", folder.c_str(),
                     ec ? ": " : "", ec ? ec.message().c_str() : "");
        return false;
    }
    // A probe of the writer's own kind: a new file beside the target, removed at once.
    std::string probe = path + ".tmp-XXXXXX";
    const int fd = mkstemp(&probe[0]);
    if (fd < 0) {
        std::fprintf(stderr, "client: --output %s cannot be written: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

// Answers 0 to go on, otherwise the exit status.
int parseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        auto needValue = [&]() {
            if (!value) {
                std::fprintf(stderr, "client: %s needs a value\n", arg);
                return false;
            }
            ++i;
            return true;
        };
        // Options that take a text as it stands.
        const std::pair<const char*, std::string Options::*> texts[] = {
            {"--output", &Options::output},         {"--shots", &Options::shotsFolder},
            {"--resources", &Options::resourceRoot}, {"--data", &Options::dataRoot},
            {"--game-server", &Options::gameServer}, {"--ca-file", &Options::caFile}};
        std::string Options::*text = nullptr;
        for (const auto& [name, member] : texts)
            if (std::strcmp(arg, name) == 0)
                text = member;
        if (text) {
            if (!needValue())
                return 2;
            options.*text = value;
            continue;
        }
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            printUsage(stdout);
            return -1;
        } else if (std::strcmp(arg, "--verbose") == 0) {
            options.verbose = true;
        } else if (std::strcmp(arg, "--frames") == 0) {
            if (!needValue())
                return 2;
            char* end = nullptr;
            const long frames = std::strtol(value, &end, 10);
            if (*end != '\0' || frames < 1 || frames > 100000) {
                std::fprintf(stderr, "client: --frames wants a number from 1 to 100000\n");
                return 2;
            }
            options.frames = static_cast<int>(frames);
            options.framesGiven = true;
        } else if (std::strcmp(arg, "--until") == 0) {
            if (!needValue())
                return 2;
            if (std::strcmp(value, "title") == 0)
                options.goal = RoadPlayer::Goal::Title;
            else if (std::strcmp(value, "home") == 0)
                options.goal = RoadPlayer::Goal::Home;
            else {
                std::fprintf(stderr, "client: --until wants title or home\n");
                return 2;
            }
            options.road = true;
        } else if (std::strcmp(arg, "--content-scheme") == 0) {
            if (!needValue())
                return 2;
            if (std::strcmp(value, "http") != 0 && std::strcmp(value, "https") != 0) {
                std::fprintf(stderr, "client: --content-scheme wants http or https\n");
                return 2;
            }
            options.contentScheme = value;
        } else if (std::strcmp(arg, "--screen") == 0 || std::strcmp(arg, "--design") == 0) {
            if (!needValue())
                return 2;
            const bool screen = arg[2] == 's';
            options.screenGiven = options.screenGiven || screen;
            int& width = screen ? options.screenWidth : options.designWidth;
            int& height = screen ? options.screenHeight : options.designHeight;
            if (!parseSize(value, width, height)) {
                std::fprintf(stderr, "client: %s wants WIDTHxHEIGHT with each side from 1 to %d, such as 640x960\n",
                             arg, kMaxSide);
                return 2;
            }
        } else {
            std::fprintf(stderr, "client: unknown option %s (see --help)\n", arg);
            return 2;
        }
    }

    // Paths are the caller's: relative ones are taken from the current folder, and the
    // folders they name must be there before the game starts.
    options.output = absolutePath(options.output);
    // The shots are the road's screens.
    options.road = options.road || !options.shotsFolder.empty();
    if (!checkOutput(options.output))
        return 2;
    if (options.road && !options.framesGiven)
        options.frames = kRoadFrames;
    if (!options.caFile.empty()) {
        options.caFile = absolutePath(options.caFile);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(options.caFile, ec)) {
            std::fprintf(stderr, "client: the --ca-file %s is no file\n", options.caFile.c_str());
            return 2;
        }
    }
    if (!options.shotsFolder.empty()) {
        options.shotsFolder = absolutePath(options.shotsFolder);
        std::error_code ec;
        std::filesystem::create_directories(options.shotsFolder, ec);
        if (!isFolder(options.shotsFolder)) {
            std::fprintf(stderr, "client: the --shots folder %s could not be made\n", options.shotsFolder.c_str());
            return 2;
        }
        // The tall screen shows the system bar on every shot.
        if (!options.screenGiven) {
            options.screenWidth = 640;
            options.screenHeight = 1136;
        }
    }
    if (!options.resourceRoot.empty()) {
        options.resourceRoot = absolutePath(options.resourceRoot);
        if (!isFolder(options.resourceRoot)) {
            std::fprintf(stderr, "client: the --resources folder %s does not exist\n", options.resourceRoot.c_str());
            return 2;
        }
    }
    if (!options.dataRoot.empty()) {
        options.dataRoot = absolutePath(options.dataRoot);
        if (!isFolder(options.dataRoot)) {
            std::fprintf(stderr, "client: the --data folder %s does not exist\n", options.dataRoot.c_str());
            return 2;
        }
    }
    return 0;
}

// What a run of frames left: how many were drawn, whether an interrupt ended it, and whether
// its last frame was written to the output.
struct FramesRun {
    unsigned int drawn = 0;
    bool interrupted = false;
    bool saved = false;
};

// Runs at most --frames frames while `goOn` answers true, writes the last frame unless
// interrupted, and ends the engine.
FramesRun runFramesAndEnd(const Options& options, const std::function<bool()>& goOn)
{
    CCDirector* director = CCDirector::sharedDirector();
    // Counted from here: the launch itself may already have drawn a frame.
    const unsigned int first = director->getTotalFrames();
    runClientFramesWhile(options.frames, goOn);
    FramesRun run;
    run.drawn = director->getTotalFrames() - first;
    EAGLView* view = EAGLView::sharedEGLView();
    run.interrupted = clientInterruptSignal() != 0;
    run.saved = !run.interrupted && view && view->saveFrameToFile(options.output.c_str());
    // Popping the last scene ends the engine at the next turn of the loop.
    director->popScene();
    director->mainLoop();
    s_application.shutdown();
    return run;
}

// Plays the road on the launched engine and ends the engine; answers the exit status.
int playRoad(const Options& options)
{
    RoadPlayer road({options.goal, options.shotsFolder});
    addNewPlayerTapRules(road);
    RoadPlayer::Outcome outcome = RoadPlayer::Outcome::Playing;
    const auto [drawn, interrupted, saved] = runFramesAndEnd(options, [&] {
        outcome = road.step();
        return outcome == RoadPlayer::Outcome::Playing;
    });
    if (interrupted) {
        std::fprintf(stderr, "client: interrupted after %u frames on the road\n", drawn);
        endWithClientInterrupt();
    }
    for (const std::string& path : road.missingShots())
        std::fprintf(stderr, "client: could not write %s\n", path.c_str());
    if (!saved)
        std::fprintf(stderr, "client: could not write %s\n", options.output.c_str());
    std::string passed;
    for (const std::string& name : road.screens())
        passed += (passed.empty() ? "" : " > ") + name;
    std::fprintf(stderr, "client: screens entered: %s\n", passed.c_str());
    const char* goal = roadGoalSceneName(options.goal);
    if (outcome != RoadPlayer::Outcome::Reached) {
        std::fprintf(stderr, "client: %s was not reached after %u frames%s%s\n", goal, drawn,
                     road.failure().empty() ? "" : ": ", road.failure().c_str());
        return 1;
    }
    std::printf("client: %s reached after %u frames; %zu screens written%s%s, the last frame in %s\n", goal, drawn,
                road.shots().size(), options.shotsFolder.empty() ? "" : " into ", options.shotsFolder.c_str(),
                options.output.c_str());
    return saved && road.missingShots().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything is written (the output's probe included), so that an interrupt never
    // leaves a file half made.
    watchClientInterrupts();
    Options options;
    const int status = parseOptions(argc, argv, options);
    if (status < 0)
        return 0;
    if (status > 0)
        return status;

    // Standard output carries the result alone; the engine's diagnostics and the sound
    // library's own lines go to standard error, and only on request (a level the caller set
    // in the environment stands).
    setLogStream(options.verbose ? stderr : nullptr);
    setenv("ALSOFT_LOGLEVEL", options.verbose ? "3" : "0", 0);

    applyClientSettings({options.dataRoot, options.resourceRoot, options.gameServer, options.contentScheme,
                         options.caFile});

    const float scale = PlatformSettings::screenScale();
    PlatformSettings::setScreenSize(CCSize(options.screenWidth / scale, options.screenHeight / scale));
    s_application.setDesignResolutionOverride(CCSize(static_cast<float>(options.designWidth),
                                                     static_cast<float>(options.designHeight)));

    setClientBundleValues();

    // The feature folders join the framework's registries before the game starts.
    registerGameFeatures();

    AppController controller;
    if (!UIApplication::shared()->launch(&controller)) {
        std::fprintf(stderr, "client: the launch failed (no OpenGL ES 2.0 surface?%s)\n",
                     options.verbose ? "" : "; --verbose shows the engine's log");
        return 1;
    }

    if (options.road)
        return playRoad(options);
    const auto [drawn, interrupted, saved] = runFramesAndEnd(options, [] { return true; });
    if (interrupted) {
        std::fprintf(stderr, "client: interrupted after %u frames; %s was not written\n", drawn,
                     options.output.c_str());
        endWithClientInterrupt();
    }
    if (!saved) {
        std::fprintf(stderr, "client: could not write %s\n", options.output.c_str());
        return 1;
    }
    std::printf("client: %u frames run; the last one is in %s\n", drawn, options.output.c_str());
    return 0;
}
