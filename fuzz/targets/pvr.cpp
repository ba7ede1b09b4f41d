// PVR texture files, plain, gzip-packed or in a CCZ container, laid out and uploaded.
// Input: one byte (modulo 3: plain, gzip, CCZ), then the file.

#include "fuzz/FuzzSupport.h"

#include "engine/textures/CCTexturePVR.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::ensureGL();
    fuzzsupport::InputScope scope;
    static const char* const kNames[] = {"texture.pvr", "texture.pvr.gz", "texture.pvr.ccz"};
    const std::string path = fuzzsupport::writeScratchFile(kNames[data[0] % 3], data + 1, size - 1);
    auto* texture = new CCTexturePVR();
    texture->initWithContentsOfFile(path.c_str());
    texture->release();
    return 0;
}
