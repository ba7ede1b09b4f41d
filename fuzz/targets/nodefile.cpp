// Node files of the timeline editor: the input is read by the node reader as a file beside a
// small image and a sheet, its tree built, and its cached animation cloned and stepped on the
// tree. A damaged file gives no tree and an empty action, never a fault.

#include "fuzz/FuzzSupport.h"

#include "extensions/timeline/ActionTimeline.h"
#include "extensions/timeline/ActionTimelineCache.h"
#include "extensions/timeline/NodeReader.h"

#include "engine/CCNode.h"

using namespace engine;
using namespace studio::timeline;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    fuzzsupport::writeScratchPNG("scene/dot.png", 8, 8);
    fuzzsupport::writeScratchPNG("scene/sheet.png", 4, 4);
    fuzzsupport::writeScratchFile(
        "scene/sheet.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
        "<key>leaf</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
        "<key>sourceSize</key><string>{4,4}</string></dict></dict>"
        "<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("scene/walk.json", data, size);
    CCNode* root = NodeReader::sharedNodeReader()->createNodeFromFile("scene/walk.json");
    if (root != nullptr) {
        ActionTimeline* action = ActionTimelineCache::sharedActionTimelineCache()->getActionClone("scene/walk.json");
        action->startWithTarget(root);
        action->gotoFrameAndPlay(0);
        for (int step = 0; step < 10; ++step) action->step(1.0f / 20);
    }
    NodeReader::destroyInstance();
    ActionTimelineCache::destroyInstance();
    return 0;
}
