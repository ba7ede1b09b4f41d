#include "Classes/battle/BattleSsbpEffect.h"

#include "Classes/ui/SS5PlayerList.h"

BattleSsbpEffect* BattleSsbpEffect::create(const std::string& fileName, const std::string& animeName, int layerIndex,
                                           float x, float y, int zOrder, int delayFrames)
{
    auto* effect = new BattleSsbpEffect();
    effect->m_fileName = fileName;
    effect->m_animeName = animeName;
    effect->m_layerIndex = layerIndex;
    effect->m_x = x;
    effect->m_y = y;
    effect->m_zOrder = zOrder;
    effect->m_delayFrames = delayFrames;
    effect->autorelease();
    return effect;
}

BattleSsbpEffect::~BattleSsbpEffect()
{
    releasePlayer();
}

void BattleSsbpEffect::releasePlayer()
{
    releaseOwnedPlayer(m_player);
}

void BattleSsbpEffect::start()
{
    m_started = true;
    SS5PlayerList* players = SS5PlayerList::shared();
    players->ensureResource(kBattleProject);
    releasePlayer();  // a second start replaces the first player
    m_player = players->createPlayer(m_fileName, m_animeName, m_layerIndex, static_cast<float>(static_cast<int>(m_x)),
                                     static_cast<float>(static_cast<int>(m_y)), m_zOrder, 1, 0);
    if (m_player == nullptr)
        return;
    m_player->retain();
    m_player->setDelegate(this);
}

void BattleSsbpEffect::onAnimationEnd(ss::Player*)
{
    m_alive = false;
}
