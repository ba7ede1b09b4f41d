#include "Classes/util/ParticleAnime.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"

namespace {
ParticleAnimeList* g_particleAnimeList = nullptr;
}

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

void ParticleAnime::setPosition(float x, float y)
{
    engine::CCParticleSystemQuad::setPosition(
        engine::CCDirector::sharedDirector()->convertToGL(engine::CCPoint(x, y)));
}

ParticleAnimeList* ParticleAnimeList::shared()
{
    if (!g_particleAnimeList)
        g_particleAnimeList = new ParticleAnimeList();
    return g_particleAnimeList;
}

void ParticleAnimeList::purgeShared()
{
    if (g_particleAnimeList)
        g_particleAnimeList->release();
    g_particleAnimeList = nullptr;
}

ParticleAnimeList::ParticleAnimeList() : m_animes(new engine::CCArray()) {}

ParticleAnimeList::~ParticleAnimeList()
{
    m_animes->release();
}
