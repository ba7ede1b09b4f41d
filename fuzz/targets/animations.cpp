// Animation lists (both formats): the property list is read into animations of the frames of
// "sheet.plist" (frames a.png, b.png and c.png of "page.png", beside it), and the animations
// the seeds name are played to their end on a sprite.

#include "fuzz/FuzzSupport.h"

#include "engine/actions/CCActionInterval.h"
#include "engine/sprite_nodes/CCAnimation.h"
#include "engine/sprite_nodes/CCAnimationCache.h"
#include "engine/sprite_nodes/CCSprite.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    fuzzsupport::writeScratchPNG("page.png", 64, 64);
    fuzzsupport::writeScratchFile(
        "sheet.plist",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
        "<key>a.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"
        "<key>b.png</key><dict><key>frame</key><string>{{8,0},{8,8}}</string><key>rotated</key><true/></dict>"
        "<key>c.png</key><dict><key>frame</key><string>{{0,8},{16,16}}</string></dict></dict>"
        "<key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>page.png</string></dict></dict></plist>\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("animations.plist", data, size);
    CCAnimationCache* cache = CCAnimationCache::sharedAnimationCache();
    cache->addAnimationsWithFile("animations.plist");
    for (const char* name : {"walk", "jump"}) {
        CCAnimation* animation = cache->animationByName(name);
        if (!animation) continue;
        CCSprite* sprite = CCSprite::create();
        CCAnimate* animate = CCAnimate::create(animation);
        if (!sprite || !animate) continue;
        animate->startWithTarget(sprite);
        for (int step = 0; step <= 4 && !animate->isDone(); ++step) animate->step(animation->getDuration() / 4 + 0.01f);
        animate->stop();
    }
    return 0;
}
