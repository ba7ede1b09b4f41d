// Sprite sheets: the property list is read into frames of "page.png" or "sheet.png" (64 x 64,
// beside it), and sprites of the frames the seeds name are drawn.

#include "fuzz/FuzzSupport.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    fuzzsupport::writeScratchPNG("page.png", 64, 64);
    // A sheet that names no texture uses the image of its own name.
    fuzzsupport::writeScratchPNG("sheet.png", 64, 64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("sheet.plist", data, size);
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile("sheet.plist");
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        if (CCSpriteFrame* frame = cache->getSpriteFrameByName(name)) {
            if (CCSprite* sprite = CCSprite::createWithSpriteFrame(frame)) {
                sprite->setPosition(CCPoint(32, 32));
                fuzzsupport::drawOnce(sprite);
            }
        }
    }
    cache->removeSpriteFramesFromFile("sheet.plist");
    return 0;
}
