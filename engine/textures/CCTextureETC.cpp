#include "engine/textures/CCTextureETC.h"

#include "engine/platform/ImageDecoder.h"

namespace engine {

CCTextureETC::CCTextureETC() = default;

CCTextureETC::~CCTextureETC() = default;

bool CCTextureETC::initWithFile(const char* path)
{
    imageLog("ETC texture %s not loaded: ETC textures are not supported on this platform", path ? path : "(null)");
    return false;
}

} // namespace engine
