#include "Classes/app/BmDataList.h"

#include <algorithm>

namespace {
BmDataList* g_bmDataList = nullptr;
}

BmDataList* BmDataList::shared()
{
    if (!g_bmDataList)
        g_bmDataList = new BmDataList();
    return g_bmDataList;
}

void BmDataList::purgeShared()
{
    if (g_bmDataList)
        g_bmDataList->release();
    g_bmDataList = nullptr;
}

BmDataList::~BmDataList()
{
    removeAll();
}

void BmDataList::add(BmData* effect)
{
    if (!effect || std::find(m_effects.begin(), m_effects.end(), effect) != m_effects.end())
        return;
    effect->retain();
    m_effects.push_back(effect);
}

void BmDataList::remove(BmData* effect)
{
    auto found = std::find(m_effects.begin(), m_effects.end(), effect);
    if (found == m_effects.end())
        return;
    m_effects.erase(found);
    effect->release();
}

void BmDataList::removeAll()
{
    std::vector<BmData*> dropped;
    dropped.swap(m_effects);
    for (BmData* effect : dropped)
        effect->release();
}

void BmDataList::update(float dt)
{
    // An effect may start another or stop itself while it steps: a retained copy is stepped.
    std::vector<BmData*> stepping(m_effects);
    for (BmData* effect : stepping)
        effect->retain();
    for (BmData* effect : stepping)
        effect->step(dt);
    for (BmData* effect : stepping) {
        if (effect->isFinished())
            remove(effect);
        effect->release();
    }
}
