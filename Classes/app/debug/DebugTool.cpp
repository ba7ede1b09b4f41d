#include "Classes/app/debug/DebugTool.h"

#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/UICacheTable.h"
#include "engine/sprite_nodes/CCSpriteFrameCache.h"

DebugTool* DebugTool::shared()
{
    static DebugTool* tool = new DebugTool();
    return tool;
}

void DebugTool::purgeCachesIfRequested()
{
    DebugTool* tool = shared();
    if (!tool->isCachePurgeRequested())
        return;
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeAllSpriteFrames();
    UICacheTable::shared()->clear();
    SS5PlayerList::shared()->removeAllPlayers();
    tool->setCachePurgeRequested(false);
}
