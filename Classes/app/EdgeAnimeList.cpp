#include "Classes/app/EdgeAnimeList.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"

#include <vector>

namespace {
EdgeAnimeList* g_edgeAnimeList = nullptr;
}

EdgeAnimeList* EdgeAnimeList::shared()
{
    if (!g_edgeAnimeList)
        g_edgeAnimeList = new EdgeAnimeList();
    return g_edgeAnimeList;
}

void EdgeAnimeList::purgeShared()
{
    if (g_edgeAnimeList)
        g_edgeAnimeList->release();
    g_edgeAnimeList = nullptr;
}

EdgeAnimeList::EdgeAnimeList() : m_list(new engine::CCArray()) {}

EdgeAnimeList::~EdgeAnimeList()
{
    m_list->release();
}

void EdgeAnimeList::add(EdgeAnime* anime)
{
    if (anime && !m_list->containsObject(anime))
        m_list->addObject(anime);
}

void EdgeAnimeList::remove(EdgeAnime* anime)
{
    if (anime)
        m_list->removeObject(anime);
}

void EdgeAnimeList::removeAll()
{
    for (unsigned int i = 0; i < m_list->count(); ++i)
        if (engine::CCNode* sprite = static_cast<EdgeAnime*>(m_list->objectAtIndex(i))->getSprite())
            sprite->removeFromParentAndCleanup(true);
    m_list->removeAllObjects();
}

void EdgeAnimeList::update(float dt)
{
    // An animation may drop itself while it advances: walk a retained snapshot.
    std::vector<EdgeAnime*> running;
    for (unsigned int i = 0; i < m_list->count(); ++i) {
        EdgeAnime* anime = static_cast<EdgeAnime*>(m_list->objectAtIndex(i));
        anime->retain();
        running.push_back(anime);
    }
    for (EdgeAnime* anime : running) {
        anime->advance(dt);
        anime->release();
    }
}

unsigned int EdgeAnimeList::count() const
{
    return m_list->count();
}
