#include "Classes/ui/CCPointCache.h"

CCPointCache* CCPointCache::create(const engine::CCPoint& point)
{
    CCPointCache* box = new CCPointCache(point);
    box->autorelease();
    return box;
}
