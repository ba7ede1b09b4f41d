// The client program: launches the game headless, lets it run for a number of frames at
// the display's pace, and writes the last frame to a PNG file.

#include "Classes/app/AppController.h"
#include "Classes/app/AppDelegate.h"
#include "engine/CCDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/PlatformSettings.h"
#include "platform/ResourceRoot.h"
#include "engine/platform/UIApplication.h"
#include "engine/platform/WritableDataRoot.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace engine;

namespace {

// The application object exists before the program starts, as the engine expects.
AppDelegate s_application;

struct Options {
    int frames = 60;
    std::string output = "last-frame.png";
    std::string resourceRoot;
    std::string dataRoot;
    int screenWidth = 640;
    int screenHeight = 960;
    int designWidth = 0;
    int designHeight = 0;
};

void printUsage(FILE* out)
{
    std::fprintf(out,
                 "Usage: client [options]\n"
                 "Starts the game headless, runs it for a number of frames at 60 frames a second and\n"
                 "writes the last frame to a PNG file.\n"
                 "\n"
                 "Options:\n"
                 "  --frames N          frames to run before the screenshot (default 60)\n"
                 "  --output FILE       the PNG file to write (default last-frame.png)\n"
                 "  --resources DIR     the resource root, where the game's files are read from\n"
                 "  --data DIR          the data root, where the game keeps what it writes\n"
                 "  --screen WxH        the screen's size in pixels (default 640x960)\n"
                 "  --design WxH        the design size in points, shown whole (default: chosen by\n"
                 "                      the game from the screen: 640x960 or 640x1136)\n"
                 "  --help              this text\n");
}

bool parseSize(const char* text, int& width, int& height)
{
    char extra = 0;
    return text && std::sscanf(text, "%dx%d%c", &width, &height, &extra) == 2 && width > 0 && height > 0 &&
           width <= 8192 && height <= 8192;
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
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            printUsage(stdout);
            return -1;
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
        } else if (std::strcmp(arg, "--output") == 0) {
            if (!needValue())
                return 2;
            options.output = value;
        } else if (std::strcmp(arg, "--resources") == 0) {
            if (!needValue())
                return 2;
            options.resourceRoot = value;
        } else if (std::strcmp(arg, "--data") == 0) {
            if (!needValue())
                return 2;
            options.dataRoot = value;
        } else if (std::strcmp(arg, "--screen") == 0) {
            if (!needValue())
                return 2;
            if (!parseSize(value, options.screenWidth, options.screenHeight)) {
                std::fprintf(stderr, "client: --screen wants WIDTHxHEIGHT, such as 640x960\n");
                return 2;
            }
        } else if (std::strcmp(arg, "--design") == 0) {
            if (!needValue())
                return 2;
            if (!parseSize(value, options.designWidth, options.designHeight)) {
                std::fprintf(stderr, "client: --design wants WIDTHxHEIGHT, such as 640x960\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "client: unknown option %s (see --help)\n", arg);
            return 2;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    const int status = parseOptions(argc, argv, options);
    if (status < 0)
        return 0;
    if (status > 0)
        return status;

    if (!options.dataRoot.empty())
        platform::setWritableDataRoot(options.dataRoot);
    if (!options.resourceRoot.empty())
        platform::setResourceRoot(options.resourceRoot);

    const float scale = PlatformSettings::screenScale();
    PlatformSettings::setScreenSize(CCSize(options.screenWidth / scale, options.screenHeight / scale));
    s_application.setDesignResolutionOverride(CCSize(static_cast<float>(options.designWidth),
                                                     static_cast<float>(options.designHeight)));

    AppController controller;
    if (!UIApplication::shared()->launch(&controller)) {
        std::fprintf(stderr, "client: the launch failed (no OpenGL ES 2.0 surface?)\n");
        return 1;
    }

    CCDirector* director = CCDirector::sharedDirector();
    const unsigned int last = director->getTotalFrames() + static_cast<unsigned int>(options.frames);
    FramePacer::shared()->runRealTime(
        [&] { return FramePacer::shared()->linkCount() > 0 && director->getTotalFrames() < last; });

    const unsigned int drawn = director->getTotalFrames();
    EAGLView* view = EAGLView::sharedEGLView();
    const bool saved = view && view->saveFrameToFile(options.output.c_str());

    // Popping the last scene ends the engine at the next turn of the loop.
    director->popScene();
    director->mainLoop();

    if (!saved) {
        std::fprintf(stderr, "client: could not write %s\n", options.output.c_str());
        return 1;
    }
    std::printf("client: %u frames drawn; the last one is in %s\n", drawn, options.output.c_str());
    return 0;
}
