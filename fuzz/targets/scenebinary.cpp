// Scene files in the binary container: the input is read by the scene reader as a ".csb" file
// beside images, attribute files, a layout and an armature that its components may name, in
// both attach modes. A damaged file gives null, never a fault.

#include "fuzz/FuzzSupport.h"

#include "extensions/armature/utils/CCArmatureDataManager.h"
#include "extensions/scene/SceneReader.h"

using namespace engine;
using namespace engine::extension;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    fuzzsupport::writeScratchPNG("stage/art/small.png", 2, 2);
    fuzzsupport::writeScratchPNG("stage/art/large.png", 6, 6);
    fuzzsupport::writeScratchFile("stage/stats.json", R"({"speed":3})");
    fuzzsupport::writeScratchFile("stage/more.json", R"({"speed":9})");
    fuzzsupport::writeScratchFile("stage/ui/panel.json",
                                  R"({"version":"1.0.0.0","designWidth":40,"designHeight":30,"widgetTree":{
        "classname":"Panel","options":{"name":"hud","width":40,"height":30},
        "children":[{"classname":"Button","options":{"name":"go","tag":4,"x":3,"y":5}}]}})");
    fuzzsupport::writeScratchFile("stage/anim/reed.json", R"({"content_scale":1,"armature_data":[{"name":"reed",
        "version":0.3,"bone_data":[{"name":"stem","parent":"","x":0,"y":0,"z":0,"display_data":[]}]}],
        "animation_data":[{"name":"reed","mov_data":[{"name":"sway","dr":10,"to":0,"drTW":0,"lp":true,"twE":0,
        "mov_bone_data":[{"name":"stem","dl":0,"frame_data":[{"x":0,"y":0,"dI":0,"dr":10,"fi":0},
        {"x":0,"y":0,"dI":0,"dr":1,"fi":10}]}]}]}],"texture_data":[],"config_file_path":[]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("stage/one.csb", data, size);
    for (const int mode : {0, 1}) SceneReader::sharedSceneReader()->createNodeFromFile("stage/one.csb", mode);
    SceneReader::purge();
    CCArmatureDataManager::purge();
    return 0;
}
