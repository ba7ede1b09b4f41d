#include "engine/textures/CCTextureETC.h"

#include "engine/platform/CCCommon.h"

namespace engine {

CCTextureETC::CCTextureETC() = default;

CCTextureETC::~CCTextureETC() = default;

bool CCTextureETC::initWithFile(const char* path)
{
    logMessage("ETC texture %s not loaded: ETC textures are not supported on this platform", path ? path : "(null)");
    return false;
}

} // namespace engine
