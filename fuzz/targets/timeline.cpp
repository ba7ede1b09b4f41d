// Node-file animations: the input is read by the timeline cache as a file, a clone is bound to
// a small tree (plain nodes, a colour node and a sprite carrying tags 0 to 4) and played,
// stepped and jumped across its range. A damaged file gives an empty action, never a fault.

#include "fuzz/FuzzSupport.h"

#include "engine/CCNodeRGBA.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "extensions/timeline/ActionTimeline.h"
#include "extensions/timeline/ActionTimelineCache.h"
#include "extensions/timeline/TimelineActionData.h"

#include <climits>

using namespace engine;
using namespace studio::timeline;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    fuzzsupport::writeScratchPNG("inside.png", 8, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("anim/action.json", data, size);
    ActionTimeline* action = ActionTimelineCache::sharedActionTimelineCache()->getActionClone("anim/action.json");
    if (action != nullptr) {
        CCNode* root = CCNode::create();
        root->setUserObject(TimelineActionData::create(0));
        CCNode* parent = root;
        for (int tag = 1; tag <= 4; ++tag) {
            CCNode* node = tag == 3 ? static_cast<CCNode*>(CCSprite::create()) : new CCNodeRGBA();
            if (tag != 3) {
                node->init();
                node->autorelease();
            }
            node->setUserObject(TimelineActionData::create(tag));
            parent->addChild(node);
            if (tag % 2 == 0) parent = node;
        }
        action->startWithTarget(root);
        action->gotoFrameAndPlay(0);
        for (int step = 0; step < 40; ++step) action->step(1.0f / 20);
        const int end = action->getEndFrame();
        for (const long long frame : {-1LL, 0LL, 1LL, end / 2LL, 1LL * end, end + 1LL})
            action->gotoFrame(frame > INT_MAX ? INT_MIN : int(frame));
        action->gotoFrameAndPause(end / 3);
    }
    ActionTimelineCache::destroyInstance();
    return 0;
}
