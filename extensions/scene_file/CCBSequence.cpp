#include "extensions/scene_file/CCBSequence.h"

#include "extensions/scene_file/CCBSequenceProperty.h"

namespace engine::extension {

CCBSequence* CCBSequence::create()
{
    CCBSequence* sequence = new CCBSequence();
    sequence->autorelease();
    return sequence;
}

CCBSequence::~CCBSequence()
{
    CC_SAFE_RELEASE(m_callbackChannel);
    CC_SAFE_RELEASE(m_soundChannel);
}

void CCBSequence::setCallbackChannel(CCBSequenceProperty* channel)
{
    CC_SAFE_RETAIN(channel);
    CC_SAFE_RELEASE(m_callbackChannel);
    m_callbackChannel = channel;
}

void CCBSequence::setSoundChannel(CCBSequenceProperty* channel)
{
    CC_SAFE_RETAIN(channel);
    CC_SAFE_RELEASE(m_soundChannel);
    m_soundChannel = channel;
}

}  // namespace engine::extension
