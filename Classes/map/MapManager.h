#pragma once
// The field map's shared state as far as message windows read it: the script variables and
// the types of the map effects now running. Main thread only.

#include "engine/CCObject.h"

#include <vector>

class MapManager : public engine::CCObject {
public:
    static MapManager* shared();
    // Frees the instance (tests start afresh).
    static void purgeShared();

    std::vector<int>& getScriptVariables() { return m_scriptVariables; }
    // Script variable `index` (0-based); 0 outside the table.
    int getScriptVariable(int index) const;

    std::vector<int>& getRunningEffectTypes() { return m_runningEffectTypes; }
    bool hasRunningEffectOfType(int type) const;

private:
    MapManager() = default;
    std::vector<int> m_scriptVariables;
    std::vector<int> m_runningEffectTypes;
};
