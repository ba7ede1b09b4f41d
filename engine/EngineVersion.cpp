#include "engine/EngineVersion.h"

namespace engine {

const char* engineVersion()
{
    return "engine 2.2.6";
}

} // namespace engine
