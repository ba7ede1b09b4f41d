#include "Classes/data/sound/SoundRequest.h"

#include "Classes/data/sound/VemraSoundPlayer.h"

#include <cstdlib>

SoundRequest* SoundRequest::create()
{
    SoundRequest* request = new SoundRequest();
    request->autorelease();
    return request;
}

void SoundRequest::run()
{
    const int delay = m_delay;
    m_delay = delay - 1;
    if (delay > 1 || !m_pending) return;
    VemraSoundPlayer* player = VemraSoundPlayer::shared();
    const int cueId = std::atoi(m_name.c_str());
    switch (m_kind) {
    case kBgm: {
        const long long ms = static_cast<long long>(m_fadeTime) * 1000 / 60;
        if (m_fadeOutDelay > 0) {
            player->fadeOutBgm(ms);
            m_delay = m_fadeOutDelay;
            m_fadeOutDelay = 0;
            return;
        }
        if (m_fadeTime > 0) {
            player->stopBgm(true);
            player->fadeInBgm(ms);
        }
        if (m_bgmMode != 1) player->stopBgm(true);
        if (AdxPlayer* channel = player->getBgmChannel()) channel->setStartParameter(m_startParameter);
        player->resolveAndPlayBgm(m_name);
        break;
    }
    case kEffect:
        if (m_target == kSeSheet)
            player->playSeCueById(cueId);
        else if (m_target == kSystemSheet)
            player->playSe(cueId);
        break;
    case kSecondEffect:
        if (m_target == kSeSheet)
            player->playSeCueBById(cueId);
        else if (m_target == kSystemSheet)
            player->playSystemCueB(cueId);
        break;
    default:
        break;
    }
    m_pending = false;
}
