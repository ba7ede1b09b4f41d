// Message scripts of the field map: any bytes type out to the end through every tag without a
// fault, and the step never runs past the characters.

#include "fuzz/FuzzSupport.h"

#include "Classes/map/MapManager.h"
#include "Classes/map/MapScriptManager.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    MapManager::shared()->getScriptVariables() = {1, 2, 3};
    MapManager::shared()->getRunningEffectTypes() = {7};
    MapScriptManager* script = new MapScriptManager();
    script->namePrefix = "p_";
    script->startMessage(std::string(reinterpret_cast<const char*>(data), size));
    for (size_t guard = 0; guard < 4 * size + 16 && script->state != 6; ++guard) {
        if (script->state == 1 || script->state == 2 || script->state == 4) script->state = script->nextState;
        if (script->state == 3) script->state = 0;
        script->skipToEnd = guard % 3 == 0;
        script->stepMessage();
        if (script->charIndex > static_cast<int>(script->chars.size())) std::abort();
    }
    script->release();
    return 0;
}
