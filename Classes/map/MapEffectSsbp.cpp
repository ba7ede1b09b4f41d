#include "Classes/map/MapEffectSsbp.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/SS5PlayerList.h"
#include "Classes/ui/ScrlLayer.h"

MapEffectSsbp* MapEffectSsbp::create()
{
    auto* effect = new MapEffectSsbp();
    effect->autorelease();
    return effect;
}

MapEffectSsbp::~MapEffectSsbp()
{
    releasePlayer();
}

void MapEffectSsbp::setup(int group, int layerIndex, int x, int y, int option, const std::string& file,
                          const std::string& pack, const std::string& motion, int loopCount,
                          const std::string& restartLabel)
{
    m_group = group;
    m_layerIndex = layerIndex;
    m_x = x;
    m_y = y;
    m_option = option;
    m_file = file;
    m_pack = pack;
    m_motion = motion;
    m_loopCount = loopCount;
    m_restartLabel = restartLabel;
}

void MapEffectSsbp::createPlayer()
{
    releasePlayer();
    SS5PlayerList* players = SS5PlayerList::shared();
    const std::string name = players->ensureResource(m_file);
    m_player = players->createPlayer(name, m_motion, m_layerIndex, static_cast<float>(m_x), static_cast<float>(m_y),
                                     m_option, 1, 0);
    if (m_player == nullptr)
        return;
    m_player->setDelegate(this);
    m_player->retain();
}

void MapEffectSsbp::releasePlayer()
{
    releaseOwnedPlayer(m_player);
}

void MapEffectSsbp::start()
{
    if (m_autoPlay)
        createPlayer();
}

void MapEffectSsbp::update()
{
    if (m_player == nullptr)
        return;
    // The shared layers were rebuilt under the player: make it again on the new layer.
    if (m_player->getParent() != GameLayer::shared()->getLayer(m_layerIndex))
        createPlayer();
    if (m_player == nullptr)
        return;
    // After the end of a play the effect goes on with its restart animation, once; without
    // one (or when the project lacks it) the restart stays pending.
    if (m_restartPending && !m_restartLabel.empty() && m_player->play(m_restartLabel, 1, 0))
        m_restartPending = false;
}

void MapEffectSsbp::setPlaying(bool on, bool release)
{
    m_autoPlay = on;
    if (on) {
        if (m_player)
            m_player->setVisible(true);
        else
            createPlayer();
    } else if (release) {
        releasePlayer();
    } else if (m_player) {
        m_player->setVisible(false);
    }
}

void MapEffectSsbp::setPlayerOpacity(int value)
{
    if (m_player)
        m_player->setOpacity(value);
}

void MapEffectSsbp::setPlayerX(int x)
{
    m_x = x;
    if (m_player)
        m_player->setPositionX(static_cast<float>(x));
}

void MapEffectSsbp::onAnimationEnd(ss::Player*)
{
    m_finished = true;
    m_restartPending = true;
}
