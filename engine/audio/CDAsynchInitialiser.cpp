#include "engine/audio/CDAsynchInitialiser.h"

#include "engine/audio/CDAudioManager.h"

namespace engine {

void CDAsynchInitialiser::main()
{
    CDAudioManager::sharedManager();
}

} // namespace engine
