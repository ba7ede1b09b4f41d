// Particle lists: the property list is read, the system made from it (its texture named
// beside it or embedded), run for a few steps and drawn. "page.png" sits beside it.

#include "fuzz/FuzzSupport.h"

#include "engine/particle_nodes/CCParticleSystemQuad.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    fuzzsupport::writeScratchPNG("page.png", 16, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("particles.plist", data, size);
    if (CCParticleSystemQuad* system = CCParticleSystemQuad::create("particles.plist")) {
        system->setPosition(CCPoint(32, 32));
        for (int step = 0; step < 4; ++step) system->update(0.25f);
        fuzzsupport::drawOnce(system);
    }
    return 0;
}
