#include "extensions/timeline/Timeline.h"

#include "engine/CCArray.h"
#include "extensions/timeline/Frame.h"

#include <climits>

namespace studio::timeline {

namespace {

// Frame indices come from files; their differences are taken wide and kept inside int.
int timelineSpan(int from, int to)
{
    const long long span = static_cast<long long>(to) - static_cast<long long>(from);
    if (span > INT_MAX) return INT_MAX;
    if (span < INT_MIN) return INT_MIN;
    return static_cast<int>(span);
}

}  // namespace

Timeline* Timeline::create()
{
    auto* timeline = new Timeline();
    if (!timeline->init()) {
        delete timeline;
        return nullptr;
    }
    timeline->autorelease();
    return timeline;
}

Timeline::~Timeline()
{
    if (m_frames != nullptr) {
        // Frames held elsewhere must not point back at a timeline that is gone.
        for (engine::CCObject* object : *m_frames) {
            static_cast<Frame*>(object)->setTimeline(nullptr);
        }
        m_frames->release();
    }
}

bool Timeline::init()
{
    m_frames = new engine::CCArray();
    return m_frames->init();
}

Frame* Timeline::frameAt(unsigned int position) const
{
    return static_cast<Frame*>(m_frames->objectAtIndex(position));
}

void Timeline::gotoFrame(int frame)
{
    if (m_frames->count() == 0) {
        return;
    }
    binarySearchKeyFrame(frame);
    apply(frame);
}

void Timeline::stepToFrame(int frame)
{
    if (m_frames->count() == 0) {
        return;
    }
    updateCurrentKeyFrame(frame);
    apply(frame);
}

void Timeline::addFrame(Frame* frame)
{
    m_frames->addObject(frame);
    frame->setTimeline(this);
}

void Timeline::insertFrame(Frame* frame, int index)
{
    if (index < 0 || static_cast<unsigned int>(index) > m_frames->count()) {
        return;
    }
    m_frames->insertObject(frame, static_cast<unsigned int>(index));
    frame->setTimeline(this);
}

void Timeline::removeFrame(Frame* frame)
{
    if (!m_frames->containsObject(frame)) {
        return;
    }
    if (m_currentKeyFrame == frame) {
        m_currentKeyFrame = nullptr;
    }
    frame->setTimeline(nullptr);
    m_frames->removeObject(frame);
}

void Timeline::setNode(engine::CCNode* node)
{
    m_node = node;
    for (engine::CCObject* object : *m_frames) {
        static_cast<Frame*>(object)->setNode(node);
    }
}

Timeline* Timeline::clone()
{
    Timeline* timeline = create();
    timeline->setActionTag(m_actionTag);
    for (engine::CCObject* object : *m_frames) {
        timeline->addFrame(static_cast<Frame*>(object)->clone());
    }
    return timeline;
}

void Timeline::apply(int frame)
{
    if (m_currentKeyFrame == nullptr) {
        return;
    }
    const float percent =
        m_betweenDuration == 0 ? 0.0f : float(timelineSpan(m_currentKeyFrameIndex, frame)) / float(m_betweenDuration);
    m_currentKeyFrame->apply(percent);
}

void Timeline::binarySearchKeyFrame(int frame)
{
    const unsigned int count = m_frames->count();
    Frame* first = frameAt(0);
    Frame* last = frameAt(count - 1);
    Frame* from = nullptr;
    Frame* to = nullptr;
    bool needEnter = false;

    if (frame < first->getFrameIndex()) {
        needEnter = m_currentKeyFrameIndex >= first->getFrameIndex();
        from = to = first;
        m_currentKeyFrameIndex = 0;
        m_betweenDuration = first->getFrameIndex();
    } else if (frame >= last->getFrameIndex()) {
        from = to = last;
        m_currentKeyFrameIndex = last->getFrameIndex();
        m_betweenDuration = 0;
    } else {
        // Frames out of order (a damaged file) may hide the stretch; the search still ends, and
        // then the first stretch serves.
        int target = 0;
        int low = 0;
        int high = int(count) - 1;
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            const int midIndex = frameAt(unsigned(mid))->getFrameIndex();
            if (mid + 1 < int(count) && midIndex <= frame && frame < frameAt(unsigned(mid + 1))->getFrameIndex()) {
                target = mid;
                break;
            }
            if (midIndex > frame) {
                high = mid - 1;
            } else {
                low = mid + 1;
            }
        }
        from = frameAt(unsigned(target));
        to = frameAt(unsigned(target + 1));
        needEnter = target == 0 && m_currentKeyFrameIndex < from->getFrameIndex();
        m_currentKeyFrameIndex = from->getFrameIndex();
        m_betweenDuration = timelineSpan(from->getFrameIndex(), to->getFrameIndex());
    }

    if (needEnter || from != m_currentKeyFrame) {
        m_currentKeyFrame = from;
        m_currentKeyFrame->onEnter(to);
    }
}

void Timeline::updateCurrentKeyFrame(int frame)
{
    if (m_currentKeyFrameIndex <= frame &&
        static_cast<long long>(frame) < static_cast<long long>(m_currentKeyFrameIndex) + m_betweenDuration) {
        return;
    }
    const unsigned int count = m_frames->count();
    Frame* from = nullptr;
    Frame* to = nullptr;
    // Compared unsigned: a negative frame counts as lying after the last key frame.
    const auto at = static_cast<unsigned int>(frame);
    if (at < static_cast<unsigned int>(frameAt(0)->getFrameIndex())) {
        from = to = frameAt(0);
        m_currentKeyFrameIndex = 0;
        m_betweenDuration = from->getFrameIndex();
    } else if (at >= static_cast<unsigned int>(frameAt(count - 1)->getFrameIndex())) {
        from = to = frameAt(count - 1);
        m_currentKeyFrameIndex = from->getFrameIndex();
        m_betweenDuration = 0;
    } else {
        // Walk forward from where the last stretch ended, wrapping after the last key frame. One
        // lap is enough for frames in order; the bound keeps a damaged file from looping.
        for (unsigned int steps = 0; steps <= count; ++steps) {
            m_fromIndex = (m_toIndex >= 0 && unsigned(m_toIndex) < count) ? m_toIndex : 0;
            from = frameAt(unsigned(m_fromIndex));
            m_currentKeyFrameIndex = from->getFrameIndex();
            m_toIndex = (unsigned(m_fromIndex) + 1 < count) ? m_fromIndex + 1 : 0;
            to = frameAt(unsigned(m_toIndex));
            const auto fromAt = static_cast<unsigned int>(from->getFrameIndex());
            if (at == fromAt || (fromAt <= at && at < static_cast<unsigned int>(to->getFrameIndex()))) {
                break;
            }
        }
        m_betweenDuration = timelineSpan(from->getFrameIndex(), to->getFrameIndex());
    }
    m_currentKeyFrame = from;
    m_currentKeyFrame->onEnter(to);
}

}  // namespace studio::timeline
