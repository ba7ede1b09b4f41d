#pragma once
// The game's particle animation: a particle system from a particle file that runs twice the
// file's duration (an endless -1 stays endless as -2), remembering the file's name.

#include "engine/particle_nodes/CCParticleSystemQuad.h"

#include <string>

namespace engine {
class CCArray;
}

class ParticleAnime : public engine::CCParticleSystemQuad {
public:
    // Autoreleased; null when the file does not load.
    static ParticleAnime* create(const std::string& fileName);

    const std::string& getName() const { return m_name; }
    // Places the effect at a point of the view (origin top left), turned into the GL point.
    void setPosition(float x, float y) override;
    using engine::CCParticleSystemQuad::setPosition;

private:
    ParticleAnime() = default;
    std::string m_name;
};

// The process-wide list of particle animations; the list keeps each one it holds.
class ParticleAnimeList : public engine::CCObject {
public:
    static ParticleAnimeList* shared();
    static void purgeShared();
    ~ParticleAnimeList() override;

    engine::CCArray* getAnimes() const { return m_animes; }

private:
    ParticleAnimeList();
    engine::CCArray* m_animes;
};
