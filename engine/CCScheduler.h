#pragma once
// The per-frame clock of the engine: update callbacks ordered by priority and selector
// timers. Any callback may schedule or unschedule anything, itself included, while the
// tick runs; removals that would pull an entry out from under the running walk are
// deferred (see the "salvaged" flags and the marked-for-deletion update entries).

#include "engine/CCObject.h"
#include "engine/support/ccRecordPool.h"
#include "engine/support/ccStepOrder.h"

#include <cstdint>
#include <vector>

namespace engine {

class CCScheduler;

// A member operation of a target taking the elapsed seconds.
typedef void (CCObject::*SEL_SCHEDULE)(float);
#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)

// Repeat count of a timer that never stops.
constexpr unsigned int kCCRepeatForever = 0xFFFFFFFEu;
// Lowest priority value: the action manager runs before every other update.
constexpr int kCCPrioritySystem = INT32_MIN;

// One timer's state as a plain record. The scheduler keeps its timers' records inside its
// per-target entries, one after another, so that its tick reads them in order; a CCTimer
// wraps one record for use on its own. The target is not part of the record: every timer of
// an entry has the entry's target, and leaving it out lets an entry's first record share one
// cache line with the entry's header.
struct ccTimerRecord {
    SEL_SCHEDULE selector;
    float elapsed;  // -1: the first tick has not been seen yet
    float interval;
    float delay;
    unsigned int timesExecuted;
    unsigned int repeat;
    bool runForever;
    bool useDelay;

    void init(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);

    // One tick's advance of the clock: true when the timer fires now. The caller then calls
    // fire and, on the record as it is after the call, afterFiring.
    bool advance(float dt)
    {
        if (elapsed == -1.0f) {
            // The tick right after scheduling only starts the clock.
            elapsed = 0.0f;
            timesExecuted = 0;
            return false;
        }
        elapsed += dt;
        if (useDelay)
            return elapsed >= delay;
        return elapsed >= interval;
    }

    void fire(CCObject* target) const
    {
        if (target && selector)
            (target->*selector)(elapsed);
        // A script handler would be called here with the elapsed time; no script engine exists.
    }

    void afterFiring()
    {
        if (runForever && !useDelay) {
            elapsed = 0.0f;  // the excess over the interval is dropped
        } else if (useDelay) {
            elapsed -= delay;
            timesExecuted += 1;
            useDelay = false;
        } else {
            elapsed = 0.0f;
            timesExecuted += 1;
        }
    }

    // Repeats forever at its interval and its clock runs: a firing needs no bookkeeping but
    // the clock's reset, as afterFiring would do it.
    bool plain() const { return runForever && !useDelay && elapsed != -1.0f; }

    // Fired its last time: its scheduler removes it.
    bool spent() const { return !runForever && timesExecuted > repeat; }
};

class CCTimer : public CCObject {
public:
    CCTimer();

    // Sets the timer up to call `selector` on `target`. `scheduler` is the scheduler that
    // removes the timer's selector once the timer has fired its last time.
    bool initWithTarget(CCScheduler* scheduler, CCObject* target, SEL_SCHEDULE selector,
                        float interval, unsigned int repeat, float delay);

    void update(float dt) override;

    float getInterval() const { return m_record.interval; }
    void setInterval(float interval) { m_record.interval = interval; }
    SEL_SCHEDULE getSelector() const { return m_record.selector; }
    CCObject* getTarget() const { return m_target; }
    unsigned int getTimesExecuted() const { return m_record.timesExecuted; }
    // No script engine is installed, so a timer never has a script handler.
    int getScriptHandler() const { return 0; }

private:
    ccTimerRecord m_record{};
    CCObject* m_target = nullptr;  // not retained
    CCScheduler* m_scheduler = nullptr;  // not retained
};

struct _listEntry;

// One of the update lists: its entries linked by priority, equal priorities in scheduling
// order, and the same entries and their targets in arrays. The tick walks the arrays while
// they match the links, so that it knows every target ahead instead of finding each entry
// through the one before, and while no entry is held it reads no entry at all; an append
// keeps the arrays matching, any other change of the links leaves them to be rebuilt by the
// next tick.
struct _updateList {
    _listEntry* head = nullptr;
    std::vector<_listEntry*> order;
    std::vector<CCObject*> targets;  // order[i]'s target
    unsigned int held = 0;           // entries paused or marked for deletion
    unsigned int walks = 0;          // walks along the arrays in progress (ticks inside ticks)
    bool orderCurrent = true;
};

struct _hashUpdateEntry;
struct _hashSelectorEntry;
struct _timerWalk;

// What the tick needs of a target whose only timer repeats forever at its interval with its
// clock running, while the target is not paused: kept densely in the timer walk's order, so
// that the tick reads these 32 bytes instead of the target's entry. While a target has them
// (target set), they, not the entry's record, hold the timer's clock and interval; any change
// of the entry first writes them back and clears them, and the tick sets them again at the
// end of the target's next turn when the target still qualifies.
struct _timerHot {
    CCObject* target;  // null: the tick goes through the entry
    SEL_SCHEDULE selector;
    float elapsed;
    float interval;
};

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
    // Hands the entry's timer back from its dense copy, if it has one, before anything else
    // reads or changes the entry's timers or its paused flag.
    void settleTimers(_hashSelectorEntry* element);
    // Gives the entry's timer a dense copy when the entry qualifies (see _timerHot).
    void condenseTimers(_hashSelectorEntry* element);
    // Removes an entry that has lost its last timer, or leaves that to the end of the turn
    // of every tick whose walk stands on it.
    void removeOrDeferHashElement(_hashSelectorEntry* element);
    void removeUpdateFromHash(_listEntry* entry);
    void priorityIn(_updateList* list, CCObject* target, int priority, bool paused);
    void appendIn(_updateList* list, CCObject* target, bool paused);
    // Runs the list's updates for one tick.
    void updateList(_updateList* list, float dt);

    float m_timeScale = 1.0f;
    _updateList m_updatesNegList;
    _updateList m_updates0List;
    _updateList m_updatesPosList;
    // Changes with every change of any update list's links: a walk along an array sees by it
    // that the links have moved on and goes on along them instead.
    unsigned int m_updateLinksVersion = 0;
    _hashUpdateEntry* m_hashForUpdates = nullptr;
    _hashSelectorEntry* m_hashForTimers = nullptr;
    // The update lists' entries come from one pool, so a list scheduled in one go lies in
    // memory in list order; the timer entries come from another and are walked in this
    // order, not along the hash chain. Both keep the per-frame walks reading memory ahead
    // instead of one record at a time.
    ccRecordPool m_listEntries;
    ccRecordPool m_timerEntries;
    ccStepOrder<_hashSelectorEntry, _timerHot> m_timerOrder;
    unsigned int m_tickDepth = 0;  // update calls in progress (a callback may tick again)
    // The timer walks in progress, innermost first: each tick has its own place in the walk,
    // so a tick started from a timer's callback leaves the outer one where it was.
    _timerWalk* m_timerWalks = nullptr;
    bool m_updateHashLocked = false;
    bool m_updatesMarked = false;  // an update entry was marked for deletion since the last sweep
};

} // namespace engine
