#include "extensions/armature/animation/CCArmatureAnimation.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "extensions/armature/CCArmature.h"
#include "extensions/armature/CCBone.h"
#include "extensions/armature/animation/CCTween.h"
#include "extensions/armature/datas/CCDatas.h"
#include "extensions/armature/display/CCDisplayManager.h"
#include "extensions/armature/utils/CCTweenFunction.h"

#include <cmath>

namespace engine::extension {

CCArmatureAnimation* CCArmatureAnimation::create(CCArmature* armature)
{
    auto* animation = new CCArmatureAnimation();
    if (animation->init(armature)) {
        animation->autorelease();
        return animation;
    }
    delete animation;
    return nullptr;
}

CCArmatureAnimation::~CCArmatureAnimation()
{
    if (m_tweenList)
        m_tweenList->release();
    if (m_animationData)
        m_animationData->release();
    if (m_userObject)
        m_userObject->release();
}

bool CCArmatureAnimation::init(CCArmature* armature)
{
    m_armature = armature;
    if (m_tweenList)
        m_tweenList->release();
    m_tweenList = CCArray::create();
    m_tweenList->retain();
    return true;
}

void CCArmatureAnimation::setUserObject(CCObject* userObject)
{
    if (userObject)
        userObject->retain();
    if (m_userObject)
        m_userObject->release();
    m_userObject = userObject;
}

void CCArmatureAnimation::setAnimationData(CCAnimationData* data)
{
    if (data == m_animationData)
        return;
    if (data)
        data->retain();
    if (m_animationData)
        m_animationData->release();
    m_animationData = data;
}

int CCArmatureAnimation::getMovementCount() const
{
    return m_animationData ? m_animationData->getMovementCount() : 0;
}

void CCArmatureAnimation::pause()
{
    for (CCObject* o : *m_tweenList)
        static_cast<CCTween*>(o)->pause();
    CCProcessBase::pause();
}

void CCArmatureAnimation::resume()
{
    for (CCObject* o : *m_tweenList)
        static_cast<CCTween*>(o)->resume();
    CCProcessBase::resume();
}

void CCArmatureAnimation::stop()
{
    for (CCObject* o : *m_tweenList)
        static_cast<CCTween*>(o)->stop();
    m_tweenList->removeAllObjects();
    CCProcessBase::stop();
}

void CCArmatureAnimation::setSpeedScale(float speedScale)
{
    if (speedScale == m_speedScale)
        return;
    m_speedScale = speedScale;
    m_processScale = m_movementData ? m_speedScale * m_movementData->scale : m_speedScale;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_armature->getBoneDic(), element)
    {
        auto* bone = static_cast<CCBone*>(element->getObject());
        bone->getTween()->setProcessScale(m_processScale);
        if (bone->getChildArmature())
            bone->getChildArmature()->getAnimation()->setSpeedScale(m_processScale);
    }
}

void CCArmatureAnimation::play(const char* animationName, int durationTo, int durationTween, int loop,
                               int tweenEasing)
{
    // An unknown movement leaves the current one playing.
    if (animationName == nullptr || m_animationData == nullptr)
        return;
    CCMovementData* movement = m_animationData->getMovement(animationName);
    if (movement == nullptr)
        return;

    m_movementData = movement;
    m_rawDuration = movement->duration;
    m_movementID = animationName;
    m_processScale = m_speedScale * movement->scale;

    if (durationTo == -1)
        durationTo = movement->durationTo;
    if (durationTween == -1)
        durationTween = movement->durationTween;
    if (durationTween == 0)
        durationTween = movement->duration;
    if (tweenEasing == TweenEasingNone)
        tweenEasing = movement->tweenEasing;
    if (loop < 0)
        loop = movement->loop ? 1 : 0;

    m_onMovementList = false;
    CCProcessBase::play(durationTo, durationTween, loop, tweenEasing);

    if (m_rawDuration == 0) {
        m_loopType = SingleFrame;
    } else {
        m_durationTween = durationTween;
        m_loopType = loop ? ToLoopFront : NoLoop;
    }

    m_tweenList->removeAllObjects();
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_armature->getBoneDic(), element)
    {
        auto* bone = static_cast<CCBone*>(element->getObject());
        CCMovementBoneData* track = movement->getMovementBoneData(bone->getName());
        CCTween* tween = bone->getTween();
        if (track && track->frameList.count() > 0) {
            m_tweenList->addObject(tween);
            track->duration = float(movement->duration);
            tween->play(track, durationTo, durationTween, loop, tweenEasing);
            tween->setProcessScale(m_processScale);
            if (bone->getChildArmature())
                bone->getChildArmature()->getAnimation()->setSpeedScale(m_processScale);
        } else if (!bone->isIgnoreMovementBoneData()) {
            bone->getDisplayManager()->changeDisplayWithIndex(-1, false);
            tween->stop();
        }
    }
    m_armature->update(0.0f);
}

void CCArmatureAnimation::playWithIndex(int index, int durationTo, int durationTween, int loop, int tweenEasing)
{
    if (m_animationData == nullptr || index < 0 || index >= int(m_animationData->movementNames.size()))
        return;
    const std::string name = m_animationData->movementNames[size_t(index)];
    play(name.c_str(), durationTo, durationTween, loop, tweenEasing);
}

void CCArmatureAnimation::playWithNames(const std::vector<std::string>& movementNames, int durationTo, bool loop)
{
    m_movementList.clear();
    m_movementListLoop = loop;
    m_movementListDurationTo = durationTo;
    m_onMovementList = true;
    m_movementIndex = 0;
    m_movementList = movementNames;
    updateMovementList();
}

void CCArmatureAnimation::playWithIndexes(const std::vector<int>& movementIndexes, int durationTo, bool loop)
{
    if (m_animationData == nullptr)
        return;
    const std::vector<std::string>& names = m_animationData->movementNames;
    std::vector<std::string> list;
    for (int index : movementIndexes) {
        // An index outside the movement names makes the whole call ignored.
        if (index < 0 || index >= int(names.size()))
            return;
        list.push_back(names[size_t(index)]);
    }
    playWithNames(list, durationTo, loop);
}

void CCArmatureAnimation::playWithArray(CCArray* movementNames, int durationTo, bool loop)
{
    std::vector<std::string> names;
    if (movementNames) {
        for (CCObject* o : *movementNames)
            if (auto* s = dynamic_cast<CCString*>(o))
                names.push_back(s->getCString());
    }
    playWithNames(names, durationTo, loop);
}

void CCArmatureAnimation::playWithIndexArray(CCArray* movementIndexes, int durationTo, bool loop)
{
    std::vector<int> indexes;
    if (movementIndexes) {
        for (CCObject* o : *movementIndexes)
            if (auto* i = dynamic_cast<CCInteger*>(o))
                indexes.push_back(i->getValue());
    }
    playWithIndexes(indexes, durationTo, loop);
}

void CCArmatureAnimation::gotoAndPlay(int frameIndex)
{
    if (m_movementData == nullptr || frameIndex < 0 || frameIndex >= m_movementData->duration)
        return;
    const bool ignoreFrameEvent = m_ignoreFrameEvent;
    m_ignoreFrameEvent = true;
    m_isPlaying = true;
    m_isComplete = m_isPause = false;
    CCProcessBase::gotoFrame(frameIndex);
    m_currentPercent = float(m_curFrameIndex) / float(m_movementData->duration - 1);
    m_currentFrame = float(m_nextFrameIndex) * m_currentPercent;
    for (CCObject* o : *m_tweenList)
        static_cast<CCTween*>(o)->gotoAndPlay(frameIndex);
    m_armature->update(0.0f);
    m_ignoreFrameEvent = ignoreFrameEvent;
}

void CCArmatureAnimation::gotoAndPause(int frameIndex)
{
    gotoAndPlay(frameIndex);
    pause();
}

void CCArmatureAnimation::update(float dt)
{
    CCProcessBase::update(dt);
    for (CCObject* o : *m_tweenList)
        static_cast<CCTween*>(o)->update(dt);

    while (!m_frameEventQueue.empty()) {
        CCFrameEvent event = m_frameEventQueue.front();
        m_frameEventQueue.pop_front();
        // A receiver cleared since the event was queued drops it.
        if (m_frameEventTarget && m_frameEventCallFunc) {
            m_ignoreFrameEvent = true;
            (m_frameEventTarget->*m_frameEventCallFunc)(event.bone, event.frameEventName.c_str(),
                                                        event.originFrameIndex, event.currentFrameIndex);
            m_ignoreFrameEvent = false;
        }
    }
    while (!m_movementEventQueue.empty()) {
        CCMovementEvent event = m_movementEventQueue.front();
        m_movementEventQueue.pop_front();
        if (m_movementEventTarget && m_movementEventCallFunc)
            (m_movementEventTarget->*m_movementEventCallFunc)(event.armature, event.movementType,
                                                              event.movementID.c_str());
    }
}

void CCArmatureAnimation::updateHandler()
{
    if (m_currentPercent < 1.0f)
        return;
    switch (m_loopType) {
    case NoLoop:
        m_loopType = PlayOnce;
        m_currentFrame = (m_currentPercent - 1.0f) * float(m_nextFrameIndex);
        m_currentPercent = m_currentFrame / float(m_durationTween);
        if (m_currentPercent >= 1.0f)
            break;
        m_nextFrameIndex = m_durationTween;
        movementEvent(m_armature, MovementStart, m_movementID.c_str());
        break;
    case ToLoopFront:
        m_loopType = LoopFront;
        m_currentPercent = std::fmod(m_currentPercent, 1.0f);
        m_currentFrame = m_nextFrameIndex == 0 ? 0.0f : std::fmod(m_currentFrame, float(m_nextFrameIndex));
        m_nextFrameIndex = m_durationTween > 1 ? m_durationTween : 1;
        movementEvent(m_armature, MovementStart, m_movementID.c_str());
        break;
    case PlayOnce:
    case SingleFrame:
        m_currentPercent = 1.0f;
        m_isComplete = true;
        m_isPlaying = false;
        movementEvent(m_armature, MovementComplete, m_movementID.c_str());
        updateMovementList();
        break;
    default:
        m_currentFrame = std::fmod(m_currentFrame, float(m_nextFrameIndex));
        m_toIndex = 0;
        movementEvent(m_armature, MovementLoopComplete, m_movementID.c_str());
        break;
    }
}

void CCArmatureAnimation::updateMovementList()
{
    if (!m_onMovementList)
        return;
    if (m_movementListLoop) {
        if (m_movementList.empty())
            return;
        play(m_movementList[m_movementIndex].c_str(), m_movementListDurationTo, -1, 0, TweenEasingNone);
        ++m_movementIndex;
        if (m_movementIndex >= m_movementList.size())
            m_movementIndex = 0;
    } else if (m_movementIndex < m_movementList.size()) {
        play(m_movementList[m_movementIndex].c_str(), m_movementListDurationTo, -1, 0, TweenEasingNone);
        ++m_movementIndex;
    }
    m_onMovementList = true;
}

void CCArmatureAnimation::frameEvent(CCBone* bone, const char* frameEventName, int originFrameIndex,
                                     int currentFrameIndex)
{
    if (m_frameEventTarget == nullptr || m_frameEventCallFunc == nullptr)
        return;
    m_frameEventQueue.push_back(CCFrameEvent{bone, frameEventName ? frameEventName : "", originFrameIndex,
                                             currentFrameIndex});
}

void CCArmatureAnimation::movementEvent(CCArmature* armature, MovementEventType type, const char* movementID)
{
    if (m_movementEventTarget == nullptr || m_movementEventCallFunc == nullptr)
        return;
    m_movementEventQueue.push_back(CCMovementEvent{armature, type, movementID ? movementID : ""});
}

void ArmatureMovementDispatcher::animationEvent(CCArmature* armature, MovementEventType type, const char* movementID)
{
    // Copied: a listener may remove itself while it is called.
    const auto listeners = m_listeners;
    for (const auto& entry : listeners)
        (entry.first->*entry.second)(armature, type, movementID);
}

void ArmatureMovementDispatcher::addAnimationEventCallBack(CCObject* listener, SEL_MovementEventCallFunc callback)
{
    if (listener && callback)
        m_listeners.emplace(listener, callback);
}

void ArmatureMovementDispatcher::removeAnimationEventCallBack(CCObject* listener, SEL_MovementEventCallFunc callback)
{
    (void)callback;
    m_listeners.erase(listener);
}

}  // namespace engine::extension
