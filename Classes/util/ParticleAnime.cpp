#include "Classes/util/ParticleAnime.h"

ParticleAnime* ParticleAnime::create(const std::string& fileName)
{
    ParticleAnime* anime = new ParticleAnime();
    if (!anime->initWithFile(fileName.c_str())) {
        anime->release();
        return nullptr;
    }
    anime->setDuration(anime->getDuration() * 2.0f);
    anime->m_name = fileName;
    anime->autorelease();
    return anime;
}
