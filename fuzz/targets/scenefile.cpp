// Scene files in JSON: the input is read by the scene reader as a file beside a small image and
// an attribute file, in both attach modes. A damaged file gives null, never a fault.

#include "fuzz/FuzzSupport.h"

#include "extensions/scene/SceneReader.h"

using namespace engine;
using namespace engine::extension;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    fuzzsupport::writeScratchPNG("levels/art/small.png", 2, 2);
    fuzzsupport::writeScratchFile("levels/stats.json", R"({"speed":3})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("levels/one.json", data, size);
    for (const int mode : {0, 1}) SceneReader::sharedSceneReader()->createNodeFromFile("levels/one.json", mode);
    SceneReader::purge();
    return 0;
}
