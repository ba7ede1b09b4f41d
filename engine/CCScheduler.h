#pragma once
// The per-frame clock of the engine: update callbacks ordered by priority and selector
// timers. Any callback may schedule or unschedule anything, itself included, while the
// tick runs; removals that would pull an entry out from under the running walk are
// deferred (see the "salvaged" flags and the marked-for-deletion update entries).

#include "engine/CCObject.h"
#include "engine/support/ccRecordPool.h"
#include "engine/support/ccStepOrder.h"

#include <cstdint>

namespace engine {

class CCScheduler;

// A member operation of a target taking the elapsed seconds.
typedef void (CCObject::*SEL_SCHEDULE)(float);
#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)

// Repeat count of a timer that never stops.
constexpr unsigned int kCCRepeatForever = 0xFFFFFFFEu;
// Lowest priority value: the action manager runs before every other update.
constexpr int kCCPrioritySystem = INT32_MIN;

class CCTimer : public CCObject {
public:
    CCTimer();

    // Sets the timer up to call `selector` on `target`. `scheduler` is the scheduler that
    // holds the timer; a finished timer removes itself from it.
    bool initWithTarget(CCScheduler* scheduler, CCObject* target, SEL_SCHEDULE selector,
                        float interval, unsigned int repeat, float delay);

    void update(float dt) override;

    float getInterval() const { return m_interval; }
    void setInterval(float interval) { m_interval = interval; }
    SEL_SCHEDULE getSelector() const { return m_selector; }
    CCObject* getTarget() const { return m_target; }
    unsigned int getTimesExecuted() const { return m_timesExecuted; }
    int getScriptHandler() const { return m_scriptHandler; }

private:
    friend class CCScheduler;

    // The body of update, which the scheduler's tick calls directly.
    inline void tick(float dt);
    inline void fire();

    // What every tick reads comes first, right after the object's own fields.
    CCObject* m_target = nullptr;  // not retained
    SEL_SCHEDULE m_selector = nullptr;
    float m_elapsed = -1.0f;
    float m_interval = 0.0f;
    bool m_runForever = false;
    bool m_useDelay = false;
    unsigned int m_timesExecuted = 0;
    unsigned int m_repeat = 0;
    float m_delay = 0.0f;
    int m_scriptHandler = 0;  // no script engine is installed, so this stays 0
    CCScheduler* m_scheduler = nullptr;  // not retained: it owns the timer
};

struct _listEntry;
struct _hashUpdateEntry;
struct _hashSelectorEntry;

class CCScheduler : public CCObject {
public:
    CCScheduler();
    ~CCScheduler() override;

    float getTimeScale() const { return m_timeScale; }

    // The frame tick: update callbacks by priority, then timers, then deferred removals.
    void update(float dt) override;

    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval,
                          unsigned int repeat, float delay, bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused);
    void scheduleUpdateForTarget(CCObject* target, int priority, bool paused);

    void unscheduleSelector(SEL_SCHEDULE selector, CCObject* target);
    void unscheduleUpdateForTarget(const CCObject* target);
    void unscheduleAllForTarget(CCObject* target);
    void unscheduleAll();
    void unscheduleAllWithMinPriority(int minPriority);

    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);
    bool isTargetPaused(CCObject* target);

private:
    void removeHashElement(_hashSelectorEntry* element);
    void removeUpdateFromHash(_listEntry* entry);
    void priorityIn(_listEntry** list, CCObject* target, int priority, bool paused);
    void appendIn(_listEntry** list, CCObject* target, bool paused);

    float m_timeScale = 1.0f;
    _listEntry* m_updatesNegList = nullptr;
    _listEntry* m_updates0List = nullptr;
    _listEntry* m_updatesPosList = nullptr;
    _hashUpdateEntry* m_hashForUpdates = nullptr;
    _hashSelectorEntry* m_hashForTimers = nullptr;
    // The update lists' entries come from one pool, so a list scheduled in one go lies in
    // memory in list order; the timer entries come from another and are walked in this
    // order, not along the hash chain. Both keep the per-frame walks reading memory ahead
    // instead of one record at a time.
    ccRecordPool m_listEntries;
    ccRecordPool m_timerEntries;
    ccStepOrder<_hashSelectorEntry> m_timerOrder;
    unsigned int m_tickDepth = 0;  // update calls in progress (a callback may tick again)
    _hashSelectorEntry* m_currentTarget = nullptr;
    bool m_currentTargetSalvaged = false;
    bool m_updateHashLocked = false;
    bool m_updatesMarked = false;  // an update entry was marked for deletion since the last sweep
};

} // namespace engine
