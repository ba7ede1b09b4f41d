#include "extensions/scene_file/CCBSoundEffect.h"

#include "engine/audio/SimpleAudioEngine.h"

namespace engine::extension {

CCBSoundEffect* CCBSoundEffect::create(const char* file, float pitch, float pan, float gain)
{
    CCBSoundEffect* action = new CCBSoundEffect();
    action->initWithSoundFile(file, pitch, pan, gain);
    action->autorelease();
    return action;
}

bool CCBSoundEffect::initWithSoundFile(const char* file, float pitch, float pan, float gain)
{
    m_soundFile = file != nullptr ? file : "";
    m_pitch = pitch;
    m_pan = pan;
    m_gain = gain;
    return true;
}

CCObject* CCBSoundEffect::copyWithZone(CCZone* pZone)
{
    CCBSoundEffect* copy = (pZone != nullptr && pZone->m_pCopyObject != nullptr)
                               ? static_cast<CCBSoundEffect*>(pZone->m_pCopyObject)
                               : new CCBSoundEffect();
    copy->initWithSoundFile(m_soundFile.c_str(), m_pitch, m_pan, m_gain);
    return copy;
}

void CCBSoundEffect::update(float)
{
    if (m_soundFile.empty()) return;
    audio::SimpleAudioEngine::sharedEngine()->playEffect(m_soundFile.c_str(), false);
}

}  // namespace engine::extension
