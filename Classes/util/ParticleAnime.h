#pragma once
// The game's particle animation: a particle system from a particle file that runs twice the
// file's duration (an endless -1 stays endless as -2), remembering the file's name.

#include "engine/particle_nodes/CCParticleSystemQuad.h"

#include <string>

class ParticleAnime : public engine::CCParticleSystemQuad {
public:
    // Autoreleased; null when the file does not load.
    static ParticleAnime* create(const std::string& fileName);

    const std::string& getName() const { return m_name; }

private:
    ParticleAnime() = default;
    std::string m_name;
};
