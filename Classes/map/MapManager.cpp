#include "Classes/map/MapManager.h"

#include <algorithm>

namespace {
MapManager*& mapManagerInstance()
{
    static MapManager* instance = nullptr;
    return instance;
}
} // namespace

MapManager* MapManager::shared()
{
    MapManager*& instance = mapManagerInstance();
    if (!instance) instance = new MapManager();
    return instance;
}

void MapManager::purgeShared()
{
    MapManager*& instance = mapManagerInstance();
    if (instance) instance->release();
    instance = nullptr;
}

int MapManager::getScriptVariable(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_scriptVariables.size()) return 0;
    return m_scriptVariables[static_cast<size_t>(index)];
}

bool MapManager::hasRunningEffectOfType(int type) const
{
    return std::find(m_runningEffectTypes.begin(), m_runningEffectTypes.end(), type) != m_runningEffectTypes.end();
}
