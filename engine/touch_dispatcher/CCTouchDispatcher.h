#pragma once
// Hands the GL view's touches to the registered receivers. Targeted handlers come first,
// in ascending priority, one touch at a time; whatever they do not swallow then goes to
// the standard handlers as a set. Receivers may register and unregister from inside a
// touch callback: such changes wait until the dispatch in progress has finished.
// Main thread only.

#include "engine/CCObject.h"
#include "engine/touch_dispatcher/EGLTouchDelegate.h"

#include <vector>

namespace engine {

class CCArray;
class CCTouchDelegate;
class CCTouchHandler;

// Indices of the four phases of a touch.
enum {
    CCTOUCHBEGAN = 0,
    CCTOUCHMOVED = 1,
    CCTOUCHENDED = 2,
    CCTOUCHCANCELLED = 3,
    ccTouchMax = 4,
};

class CCTouchDispatcher : public CCObject, public EGLTouchDelegate {
public:
    CCTouchDispatcher() = default;
    ~CCTouchDispatcher() override;

    bool init();

    void touchesBegan(CCSet* touches, CCEvent* event) override;
    void touchesMoved(CCSet* touches, CCEvent* event) override;
    void touchesEnded(CCSet* touches, CCEvent* event) override;
    void touchesCancelled(CCSet* touches, CCEvent* event) override;

    bool isDispatchEvents() const { return m_dispatchEvents; }
    // While off, touches are dropped and claimed touches are left as they are.
    void setDispatchEvents(bool dispatchEvents) { m_dispatchEvents = dispatchEvents; }

    // The delegate must not be null. A delegate is registered at most once per list.
    void addStandardDelegate(CCTouchDelegate* delegate, int priority);
    void addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
    // Takes the delegate out of both lists; a null or unknown delegate is ignored.
    void removeDelegate(CCTouchDelegate* delegate);
    void removeAllDelegates();

    // The handler of the delegate in either list (targeted first), or null.
    CCTouchHandler* findHandler(CCTouchDelegate* delegate);
    CCArray* getTargetedHandlers() const { return m_targetedHandlers; }
    CCArray* getStandardHandlers() const { return m_standardHandlers; }
    bool isLocked() const { return m_locked; }

    // Runs one phase (CCTOUCHBEGAN ...) of the touches through the handlers.
    void touches(CCSet* touches, CCEvent* event, unsigned int index);

private:
    void forceAddHandler(CCTouchHandler* handler, CCArray* array);
    void forceRemoveDelegate(CCTouchDelegate* delegate);
    void forceRemoveAllDelegates();
    void addHandler(CCTouchHandler* handler, CCArray* array);
    void applyDeferredChanges();

    CCArray* m_targetedHandlers = nullptr;
    CCArray* m_standardHandlers = nullptr;
    bool m_locked = false;
    bool m_toAdd = false;
    bool m_toRemove = false;
    CCArray* m_handlersToAdd = nullptr;
    std::vector<CCTouchDelegate*> m_handlersToRemove;
    bool m_toQuit = false;
    bool m_dispatchEvents = true;
    int m_handlerHelperData[ccTouchMax] = {CCTOUCHBEGAN, CCTOUCHMOVED, CCTOUCHENDED, CCTOUCHCANCELLED};
};

} // namespace engine
