#include "Classes/app/InterfaceLayer.h"

#include "Classes/app/BaseScene.h"
#include "Classes/app/TouchInfo.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCSet.h"
#include "engine/actions/CCActionManager.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "engine/touch_dispatcher/CCTouchDispatcher.h"
#include "platform/clock/DeviceClock.h"
#include "platform/device/DeviceInfo.h"

#include <cmath>
#include <cstdlib>
#include <vector>

using engine::CCArray;
using engine::CCDirector;
using engine::CCEvent;
using engine::CCLayer;
using engine::CCPoint;
using engine::CCSet;
using engine::CCSetIterator;
using engine::CCTouch;
using engine::kCCTouchesAllAtOnce;
using engine::kCCTouchesOneByOne;

namespace {

InterfaceLayer* g_interfaceLayerShared = nullptr;

float interfaceLayerDistance(TouchInfo* a, TouchInfo* b)
{
    CCPoint p = a->getLastPoint();
    CCPoint q = b->getLastPoint();
    return std::hypot(p.x - q.x, p.y - q.y);
}

std::vector<CCTouch*> interfaceLayerTouches(CCSet* set)
{
    std::vector<CCTouch*> out;
    if (set)
        for (CCSetIterator it = set->begin(); it != set->end(); ++it)
            if (CCTouch* touch = dynamic_cast<CCTouch*>(*it))
                out.push_back(touch);
    return out;
}

// The scene hears each phase once: the primary finger alone in single-touch mode, the whole set
// with multi-touch. With single touch, a set holding only untracked fingers reaches it not at all.
template <typename SingleResult>
void interfaceLayerForward(BaseScene* scene, bool multiTouch, CCTouch* primary, bool any, CCSet* touches,
                           CCEvent* event, SingleResult (BaseScene::*single)(CCTouch*, CCEvent*),
                           void (BaseScene::*all)(CCSet*, CCEvent*))
{
    if (primary && !multiTouch)
        (scene->*single)(primary, event);
    else if (multiTouch && any)
        (scene->*all)(touches, event);
}

} // namespace

InterfaceLayer* InterfaceLayer::shared()
{
    if (!g_interfaceLayerShared)
        g_interfaceLayerShared = new InterfaceLayer();
    return g_interfaceLayerShared;
}

bool InterfaceLayer::hasShared()
{
    return g_interfaceLayerShared != nullptr;
}

void InterfaceLayer::purgeShared()
{
    if (g_interfaceLayerShared)
        g_interfaceLayerShared->release();
    g_interfaceLayerShared = nullptr;
}

InterfaceLayer::InterfaceLayer()
{
    CCLayer::init();
    m_touches = CCArray::create();
    m_touches->retain();
    resetSettings();
    setTouchEnabled(true);
    CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(this, 0);
    m_blocked = false;
    m_forceCapable = isForceTouchCapable(::platform::DeviceInfo::deviceDescription());
}

InterfaceLayer::~InterfaceLayer()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_touches->release();
}

bool InterfaceLayer::isForceTouchCapable(const std::string& description)
{
    std::string machine = description.substr(0, description.find('_'));
    const std::string model = "iPhone";
    size_t at = machine.find(model);
    if (at == std::string::npos)
        return false;
    machine.erase(at, model.size());
    std::string major = machine.substr(0, machine.find(','));
    if (major.empty())
        return false;
    return std::atoi(major.c_str()) >= 8;
}

void InterfaceLayer::resetSettings()
{
    m_multiTouch = false;
    setTouchMode(kCCTouchesOneByOne);
    m_longPressDragEnabled = true;
    m_dragEnabled = true;
    m_flickEnabled = true;
    m_dragEndEnabled = true;
    m_pinchEnabled = false;
    m_dragDistance = 5.0f;
    m_pinchThreshold = 24.0f;
    m_doubleTapTime = 300;
    m_longPressTime = 250;
    m_flickTime = 300;
    m_forceThreshold = 1.6f;
    resetTracking();
}

void InterfaceLayer::resetTracking(bool alsoSettings)
{
    if (alsoSettings) {
        resetSettings();
        return;
    }
    m_touches->removeAllObjects();
    m_singleTapPending = false;
    m_singleTapTime = 0;
    clearLastTap();
    m_pinchStartDistance = 0.0f;
    m_pinchLastDistance = 0.0f;
    m_pinchTouchA = -1;
    m_pinchTouchB = -1;
    m_pinching = false;
}

void InterfaceLayer::attach(BaseScene* scene)
{
    resetTracking();
    m_scene = scene;
    m_attached = true;
}

void InterfaceLayer::detach()
{
    resetTracking();
    m_scene = nullptr;
    m_attached = false;
}

void InterfaceLayer::setMultiTouchEnabled(bool on)
{
    m_multiTouch = on;
    setTouchMode(on ? kCCTouchesAllAtOnce : kCCTouchesOneByOne);
    resetTracking();
}

int InterfaceLayer::getDragDirection(TouchInfo* touch) const
{
    return touch ? touch->getDirection(m_dragDistance) : 0;
}

TouchInfo* InterfaceLayer::getTouchInfo(int id) const
{
    if (id < 0 || static_cast<unsigned int>(id) >= m_touches->count())
        return nullptr;
    return static_cast<TouchInfo*>(m_touches->objectAtIndex(static_cast<unsigned int>(id)));
}

int64_t InterfaceLayer::now() const
{
    return ::platform::DeviceClock::processorMilliseconds();
}

bool InterfaceLayer::gateOpen(bool cancelled) const
{
    if (m_blocked || !m_attached || !m_scene || !m_scene->isInitialized())
        return false;
    // Touches that arrive while the scene runs its push or pop delay are dropped.
    if (!cancelled && m_scene->getActionManager() &&
        m_scene->getActionManager()->numberOfRunningActionsInTarget(m_scene) > 0)
        return false;
    return m_scene->isInputEnabled();
}

bool InterfaceLayer::trackable(CCTouch* touch) const
{
    return touch->getID() == 0 || m_multiTouch;
}

TouchInfo* InterfaceLayer::trackedRecord(CCTouch* touch) const
{
    if (!trackable(touch))
        return nullptr;
    TouchInfo* record = getTouchInfo(touch->getID());
    return record && record->getId() == touch->getID() ? record : nullptr;
}

void InterfaceLayer::touchesBegan(CCSet* touches, CCEvent* event)
{
    if (!gateOpen(false))
        return;
    int64_t time = now();
    CCTouch* primary = nullptr;
    bool any = false;
    for (CCTouch* touch : interfaceLayerTouches(touches)) {
        if (!trackable(touch))
            continue;
        int id = touch->getID();
        if (id < 0)
            continue;
        any = true;
        if (id == 0)
            primary = touch;
        TouchInfo* record =
            TouchInfo::create(id, touch->getLocationInView(), static_cast<uint32_t>(time), touch->getForce());
        while (m_touches->count() < static_cast<unsigned int>(id))
            m_touches->addObject(TouchInfo::createFiller());
        if (m_touches->count() == static_cast<unsigned int>(id))
            m_touches->addObject(record);
        else
            m_touches->replaceObjectAtIndex(static_cast<unsigned int>(id), record);
        m_scene->onTouchDown(record);
        updatePinch(record, false);
    }
    interfaceLayerForward(m_scene, m_multiTouch, primary, any, touches, event, &BaseScene::touchBegan,
                          &BaseScene::touchesBegan);
}

void InterfaceLayer::touchesMoved(CCSet* touches, CCEvent* event)
{
    if (!gateOpen(false))
        return;
    CCTouch* primary = nullptr;
    float primaryMeasured = 0.0f;
    bool any = false;
    for (CCTouch* touch : interfaceLayerTouches(touches)) {
        TouchInfo* record = trackedRecord(touch);
        if (!record)
            continue;
        any = true;
        float measured = m_forceCapable ? record->getDistance() : 0.0f;
        if (touch->getID() == 0) {
            primary = touch;
            primaryMeasured = measured;
        }
        record->setForce(touch->getForce());
        record->addPoint(touch->getLocationInView());
        if (!record->isDragging() && record->getDistance() >= m_dragDistance)
            record->setDragging(true);
        if (updatePinch(record, false) || !record->isDragging())
            continue;
        // A force-capable screen reports small slides of a pressing finger: not a drag yet.
        if (m_forceCapable && measured <= 10.0f)
            return;
        if (record->isLongPressed()) {
            if (m_longPressDragEnabled)
                m_scene->onLongPressDrag(record);
        } else if (m_dragEnabled) {
            m_scene->onDrag(record);
        }
    }
    if (m_forceCapable && primary && primaryMeasured <= 10.0f)
        return;
    interfaceLayerForward(m_scene, m_multiTouch, primary, any, touches, event, &BaseScene::touchMoved,
                          &BaseScene::touchesMoved);
}

void InterfaceLayer::touchesEnded(CCSet* touches, CCEvent* event)
{
    if (!gateOpen(false))
        return;
    int64_t time = now();
    CCTouch* primary = nullptr;
    bool any = false;
    for (CCTouch* touch : interfaceLayerTouches(touches)) {
        TouchInfo* record = trackedRecord(touch);
        if (!record)
            continue;
        any = true;
        if (touch->getID() == 0)
            primary = touch;
        record->retain();
        record->addPoint(touch->getLocationInView());
        record->setEnded(true);
        if (record->isLongPressed()) {
            if (m_longPressDragEnabled)
                m_scene->onLongPressEnd(record);
        } else if (!updatePinch(record, true)) {
            if (record->isDragging()) {
                if (time - static_cast<int64_t>(record->getStartTime()) < m_flickTime) {
                    if (m_flickEnabled)
                        m_scene->onFlick(record);
                } else if (m_dragEndEnabled) {
                    m_scene->onDragEnd(record);
                }
            } else {
                m_scene->onTap(record);
                handleTapRelease(record, time);
            }
        }
        record->release();
    }
    interfaceLayerForward(m_scene, m_multiTouch, primary, any, touches, event, &BaseScene::touchEnded,
                          &BaseScene::touchesEnded);
}

void InterfaceLayer::touchesCancelled(CCSet* touches, CCEvent* event)
{
    if (!gateOpen(true))
        return;
    CCTouch* primary = nullptr;
    bool any = false;
    for (CCTouch* touch : interfaceLayerTouches(touches)) {
        TouchInfo* record = trackedRecord(touch);
        if (!record)
            continue;
        any = true;
        if (touch->getID() == 0)
            primary = touch;
        record->addPoint(touch->getLocationInView());
        record->setEnded(true);
        m_scene->onTouchCancel(record);
    }
    interfaceLayerForward(m_scene, m_multiTouch, primary, any, touches, event, &BaseScene::touchCancelled,
                          &BaseScene::touchesCancelled);
}

void InterfaceLayer::clearLastTap()
{
    m_lastTapId = -1;
    m_lastTapTime = 0;
    m_lastTapPoint = CCPoint(0, 0);
}

void InterfaceLayer::handleTapRelease(TouchInfo* touch, int64_t time)
{
    if (m_blocked)
        return;
    m_singleTapPending = false;
    if (touch->getId() == m_lastTapId && time - m_lastTapTime <= m_doubleTapTime) {
        m_scene->onDoubleTap(touch);
        clearLastTap();
        return;
    }
    m_lastTapId = touch->getId();
    m_lastTapTime = time;
    m_lastTapPoint = touch->getLastPoint();
    m_singleTapPending = true;
    m_singleTapTime = time;
}

void InterfaceLayer::updateTimedGestures()
{
    if (!m_attached)
        return;
    checkSingleTap();
    detectLongPress();
}

void InterfaceLayer::checkSingleTap()
{
    if (!m_singleTapPending || !m_scene || now() - m_singleTapTime <= m_doubleTapTime || m_lastTapId < 0)
        return;
    TouchInfo* record = getTouchInfo(m_lastTapId);
    clearLastTap();
    m_singleTapPending = false;
    if (record && record->getId() >= 0)
        m_scene->onSingleTap(record);
}

void InterfaceLayer::detectLongPress()
{
    if (m_blocked || !m_scene || CCDirector::sharedDirector()->getRunningScene() != m_scene)
        return;
    int64_t time = now();
    bool pinchPair = m_pinchTouchA >= 0 && m_pinchTouchB >= 0;
    for (unsigned int i = 0; i < m_touches->count(); ++i) {
        TouchInfo* record = static_cast<TouchInfo*>(m_touches->objectAtIndex(i));
        // Filler records never produce gestures, and a released finger is no longer held.
        if (record->getId() < 0 || record->isEnded())
            continue;
        m_scene->onTouchHold(record);
        if (record->isDragging() || record->isLongPressed())
            continue;
        if (pinchPair && (record->getId() == m_pinchTouchA || record->getId() == m_pinchTouchB))
            continue;
        if (time - static_cast<int64_t>(record->getStartTime()) >= m_longPressTime ||
            record->getForce() >= m_forceThreshold) {
            record->setLongPressed(true);
            m_scene->onLongPress(record);
        }
    }
}

bool InterfaceLayer::updatePinch(TouchInfo* touch, bool ending)
{
    if (!m_pinchEnabled || m_blocked)
        return false;
    int id = touch->getId();
    if (ending) {
        if (id != m_pinchTouchA && id != m_pinchTouchB)
            return false;
        if (m_pinching && m_pinchTouchA >= 0 && m_pinchTouchB >= 0) {
            TouchInfo* a = getTouchInfo(m_pinchTouchA);
            TouchInfo* b = getTouchInfo(m_pinchTouchB);
            if (a && b) {
                float d = interfaceLayerDistance(a, b);
                m_scene->onPinchEnd(a, b, m_pinchStartDistance == 0.0f ? 1.0f : d / m_pinchStartDistance);
            }
        }
        m_pinchStartDistance = 0.0f;
        m_pinchLastDistance = 0.0f;
        if (id == m_pinchTouchA)
            m_pinchTouchA = -1;
        else
            m_pinchTouchB = -1;
        m_pinching = false;
        return false;
    }
    bool joined = false;
    if (id == m_pinchTouchA || id == m_pinchTouchB) {
        if (m_pinchTouchA == -1)
            return false;
    } else if (m_pinchTouchA == -1) {
        m_pinchTouchA = id;
        joined = true;
    } else if (m_pinchTouchB == -1) {
        m_pinchTouchB = id;
        joined = true;
    } else {
        return false;
    }
    if (m_pinchTouchA < 0 || m_pinchTouchB < 0)
        return false;
    TouchInfo* a = getTouchInfo(m_pinchTouchA);
    TouchInfo* b = getTouchInfo(m_pinchTouchB);
    if (!a || !b || a->getId() < 0 || b->getId() < 0)
        return false;
    float d = interfaceLayerDistance(a, b);
    if (joined) {
        m_pinchStartDistance = d;
        m_pinchLastDistance = d;
    }
    float scale;
    if (m_pinchStartDistance == 0.0f) {
        if (!m_pinching) {
            m_pinchLastDistance = d;
            return true;
        }
        scale = 1.0f;
    } else {
        scale = d / m_pinchStartDistance;
        if (!m_pinching) {
            if (std::fabs(d - m_pinchStartDistance) < m_pinchThreshold) {
                m_pinchLastDistance = d;
                return true;
            }
            m_pinching = true;
        }
    }
    m_scene->onPinch(a, b, scale);
    if (d < m_pinchLastDistance)
        m_scene->onPinchIn(a, b, scale);
    else if (d > m_pinchLastDistance)
        m_scene->onPinchOut(a, b, scale);
    m_pinchLastDistance = d;
    return true;
}
