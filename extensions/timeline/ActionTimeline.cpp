#include "extensions/timeline/ActionTimeline.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "extensions/timeline/Timeline.h"
#include "extensions/timeline/TimelineActionData.h"

#include <climits>

namespace studio::timeline {

ActionTimeline* ActionTimeline::create()
{
    auto* action = new ActionTimeline();
    if (!action->init()) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

ActionTimeline::~ActionTimeline()
{
    for (auto& entry : m_timelineMap) {
        entry.second->release();
    }
    if (m_timelineList != nullptr) {
        // Timelines held elsewhere must not point back at an action that is gone.
        for (engine::CCObject* object : *m_timelineList) {
            static_cast<Timeline*>(object)->setActionTimeline(nullptr);
        }
        m_timelineList->release();
    }
    CC_SAFE_RELEASE(m_attachedObject);
}

bool ActionTimeline::init()
{
    m_timelineList = new engine::CCArray();
    return m_timelineList->init();
}

void ActionTimeline::gotoFrameAndPlay(int startIndex)
{
    gotoFrameAndPlay(startIndex, true);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, m_duration, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, endIndex, startIndex, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, int currentFrameIndex, bool loop)
{
    m_startFrame = startIndex;
    m_endFrame = endIndex;
    m_currentFrame = currentFrameIndex;
    m_loop = loop;
    m_time = double(m_currentFrame) * m_frameInterval;
    resume();
    gotoFrame(m_currentFrame);
}

void ActionTimeline::gotoFrameAndPause(int startIndex)
{
    m_startFrame = m_currentFrame = startIndex;
    m_time = double(m_currentFrame) * m_frameInterval;
    pause();
    gotoFrame(m_currentFrame);
}

void ActionTimeline::setCurrentFrame(int frameIndex)
{
    if (frameIndex >= m_startFrame && frameIndex <= m_endFrame) {
        m_currentFrame = frameIndex;
        m_time = double(m_currentFrame) * m_frameInterval;
    }
}

void ActionTimeline::addTimeline(Timeline* timeline)
{
    const int tag = timeline->getActionTag();
    engine::CCArray*& tagged = m_timelineMap[tag];
    if (tagged == nullptr) {
        tagged = new engine::CCArray();
        tagged->init();
    }
    if (!tagged->containsObject(timeline)) {
        m_timelineList->addObject(timeline);
        tagged->addObject(timeline);
        timeline->setActionTimeline(this);
    }
}

void ActionTimeline::removeTimeline(Timeline* timeline)
{
    const auto found = m_timelineMap.find(timeline->getActionTag());
    if (found == m_timelineMap.end() || !found->second->containsObject(timeline)) {
        return;
    }
    // The link is cleared while the timeline is still held.
    timeline->setActionTimeline(nullptr);
    timeline->retain();
    found->second->removeObject(timeline);
    m_timelineList->removeObject(timeline);
    timeline->release();
}

ActionTimeline* ActionTimeline::clone()
{
    ActionTimeline* action = create();
    action->setDuration(m_duration);
    action->setTimeSpeed(m_timeSpeed);
    for (const auto& entry : m_timelineMap) {
        for (engine::CCObject* object : *entry.second) {
            action->addTimeline(static_cast<Timeline*>(object)->clone());
        }
    }
    return action;
}

void ActionTimeline::setAttachedObject(engine::CCObject* object)
{
    if (object != nullptr) {
        object->retain();
    }
    CC_SAFE_RELEASE(m_attachedObject);
    m_attachedObject = object;
}

void ActionTimeline::gotoFrame(int frameIndex)
{
    for (engine::CCObject* object : *m_timelineList) {
        static_cast<Timeline*>(object)->gotoFrame(frameIndex);
    }
}

void ActionTimeline::stepToFrame(int frameIndex)
{
    for (engine::CCObject* object : *m_timelineList) {
        static_cast<Timeline*>(object)->stepToFrame(frameIndex);
    }
}

void ActionTimeline::setFrameEventCallFunc(engine::CCObject* target, SEL_FrameEventCallFunc callFunc)
{
    m_frameEventTarget = target;
    m_frameEventCallFunc = callFunc;
}

void ActionTimeline::clearFrameEventCallFunc()
{
    m_frameEventTarget = nullptr;
    m_frameEventCallFunc = nullptr;
}

void ActionTimeline::emitFrameEvent(Frame* frame)
{
    if (m_frameEventTarget != nullptr && m_frameEventCallFunc != nullptr) {
        (m_frameEventTarget->*m_frameEventCallFunc)(frame);
    }
}

void ActionTimeline::startWithTarget(engine::CCNode* target)
{
    CCAction::startWithTarget(target);
    bindNodes(target);
}

void ActionTimeline::bindNodes(engine::CCNode* node)
{
    if (node == nullptr) {
        return;
    }
    if (auto* data = dynamic_cast<TimelineActionData*>(node->getUserObject())) {
        const auto found = m_timelineMap.find(data->getActionTag());
        if (found != m_timelineMap.end()) {
            for (engine::CCObject* object : *found->second) {
                static_cast<Timeline*>(object)->setNode(node);
            }
        }
    }
    if (engine::CCArray* children = node->getChildren()) {
        for (engine::CCObject* child : *children) {
            bindNodes(static_cast<engine::CCNode*>(child));
        }
    }
}

void ActionTimeline::step(float dt)
{
    if (!m_playing || m_timelineMap.empty() || m_duration == 0) {
        return;
    }
    m_time += static_cast<double>(dt * m_timeSpeed);
    if (m_time != m_time) {
        m_time = 0;  // a speed that is no number (infinite times zero) must not poison the clock
    }
    const double frames = m_time / m_frameInterval;
    m_currentFrame = frames >= double(INT_MAX) ? INT_MAX : frames <= double(INT_MIN) ? INT_MIN : int(frames);
    stepToFrame(m_currentFrame);
    if (m_time > double(m_endFrame) * m_frameInterval) {
        m_playing = m_loop;
        m_time = double(m_loop ? m_startFrame : m_endFrame) * m_frameInterval;
    }
}

}  // namespace studio::timeline
