#pragma once
// Fingers for tests: sends touch phases at view points (design points, origin top left)
// straight through the director's touch dispatcher, as the GL view would.

#include "engine/CCDirector.h"
#include "engine/CCGeometry.h"
#include "engine/CCSet.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"
#include "tests/support/PixelProjection.h"

#include <vector>

namespace testsupport {

// A screen of the given size in points under the director's 2D projection, so that touches at
// view points turn into the GL locations that nodes compare with their bounds.
inline void useTouchScreen(float width, float height)
{
    engine::CCDirector::sharedDirector()->setWinSizeInPoints(engine::CCSize(width, height));
    loadPixelProjection(width, height, -1024, 1024);
}

class TouchDriver {
public:
    TouchDriver() = default;
    TouchDriver(const TouchDriver&) = delete;
    TouchDriver& operator=(const TouchDriver&) = delete;
    ~TouchDriver()
    {
        for (engine::CCTouch* t : m_touches)
            t->release();
    }

    void began(float x, float y, int finger = 0) { send(finger, engine::CCTOUCHBEGAN, x, y); }
    void moved(float x, float y, int finger = 0) { send(finger, engine::CCTOUCHMOVED, x, y); }
    void ended(float x, float y, int finger = 0) { send(finger, engine::CCTOUCHENDED, x, y); }
    void cancelled(float x, float y, int finger = 0) { send(finger, engine::CCTOUCHCANCELLED, x, y); }
    void tap(float x, float y)
    {
        began(x, y);
        ended(x, y);
    }

private:
    void send(int finger, int phase, float x, float y)
    {
        while (static_cast<int>(m_touches.size()) <= finger)
            m_touches.push_back(new engine::CCTouch());
        engine::CCTouch* touch = m_touches[finger];
        touch->setTouchInfo(finger, x, y, 0.0f);
        engine::CCSet* set = new engine::CCSet();
        set->addObject(touch);
        engine::CCTouchDispatcher* d = engine::CCDirector::sharedDirector()->getTouchDispatcher();
        switch (phase) {
        case engine::CCTOUCHBEGAN: d->touchesBegan(set, nullptr); break;
        case engine::CCTOUCHMOVED: d->touchesMoved(set, nullptr); break;
        case engine::CCTOUCHENDED: d->touchesEnded(set, nullptr); break;
        default: d->touchesCancelled(set, nullptr); break;
        }
        set->release();
    }

    std::vector<engine::CCTouch*> m_touches;
};

} // namespace testsupport
