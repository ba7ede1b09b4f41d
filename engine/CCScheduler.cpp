#include "engine/CCScheduler.h"

#include "engine/platform/CCCommon.h"
#include "engine/support/ccCArray.h"
#include "engine/support/ccInlineArray.h"

#include <uthash.h>
#include <utlist.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Timers of one target whose slots fit inside its entry; most targets have one.
constexpr unsigned int kSchedulerInlineTimers = 1;

} // namespace

namespace engine {

// Plain records from the C allocator: the per-frame walk touches only these, never
// reference counts, and lookups by target are hash lookups.
struct _listEntry {
    _listEntry* prev;
    _listEntry* next;
    CCObject* target;
    int priority;
    bool paused;
    bool markedForDeletion;
};

struct _hashUpdateEntry {
    _listEntry** list;
    _listEntry* entry;
    CCObject* target;  // retained
    UT_hash_handle hh;
};

struct _hashSelectorEntry {
    // What the tick reads fills the first 64 bytes, the hash table's handle the rest.
    //
    // The timer array's header, and the slot of the first timer, live in the entry, so the
    // tick reaches a target's timer from its entry without another block in between; more
    // timers move the slots out into a block of the C allocator's, which ccArray then grows.
    _ccArray timerList;
    CCObject* inlineTimers[kSchedulerInlineTimers];
    _ccArray* timers;  // null until the first timer, then &timerList
    CCObject* target;  // retained
    CCTimer* currentTimer;
    unsigned int timerIndex;
    bool currentTimerSalvaged;
    bool paused;
    unsigned int stepSlot;  // its place in the timer walk's order
    UT_hash_handle hh;
};

namespace {

inline unsigned int timerCount(const _ccArray* timers)
{
    return timers->num;
}

inline CCTimer* timerAt(const _ccArray* timers, unsigned int i)
{
    return static_cast<CCTimer*>(timers->arr[i]);
}

inline _hashSelectorEntry* findTimersEntry(_hashSelectorEntry* table, const CCObject* target)
{
    _hashSelectorEntry* element = nullptr;
    HASH_FIND_PTR(table, &target, element);
    return element;
}

inline _hashUpdateEntry* findUpdateEntry(_hashUpdateEntry* table, const CCObject* target)
{
    _hashUpdateEntry* element = nullptr;
    HASH_FIND_PTR(table, &target, element);
    return element;
}

// Sets the paused flag of the target's timer entry and of its update entry, where it has them.
void setTargetPaused(_hashSelectorEntry* timers, _hashUpdateEntry* updates, const CCObject* target, bool paused)
{
    if (_hashSelectorEntry* element = findTimersEntry(timers, target))
        element->paused = paused;
    if (_hashUpdateEntry* update = findUpdateEntry(updates, target))
        update->entry->paused = paused;
}

_listEntry* newListEntry(ccRecordPool& pool, CCObject* target, int priority, bool paused)
{
    _listEntry* entry = static_cast<_listEntry*>(pool.allocZeroed());
    entry->target = target;
    entry->priority = priority;
    entry->paused = paused;
    entry->markedForDeletion = false;
    return entry;
}

// Makes a list entry findable by its target; the hash entry retains the target.
void addUpdateHashEntry(_hashUpdateEntry*& table, _listEntry** list, _listEntry* entry)
{
    _hashUpdateEntry* hashElement = static_cast<_hashUpdateEntry*>(std::calloc(1, sizeof(_hashUpdateEntry)));
    hashElement->target = entry->target;
    entry->target->retain();
    hashElement->list = list;
    hashElement->entry = entry;
    HASH_ADD_PTR(table, target, hashElement);
}

} // namespace

// ---------------------------------------------------------------------------------------
// CCTimer

CCTimer::CCTimer() = default;

bool CCTimer::initWithTarget(CCScheduler* scheduler, CCObject* target, SEL_SCHEDULE selector,
                             float interval, unsigned int repeat, float delay)
{
    m_scheduler = scheduler;
    m_target = target;
    m_selector = selector;
    m_elapsed = -1.0f;
    m_interval = interval;
    m_delay = delay;
    m_useDelay = delay > 0.0f;
    m_repeat = repeat;
    m_runForever = repeat == kCCRepeatForever;
    m_timesExecuted = 0;
    return true;
}

inline void CCTimer::fire()
{
    if (m_target && m_selector)
        (m_target->*m_selector)(m_elapsed);
    // A script handler would be called here with m_elapsed; no script engine exists.
}

void CCTimer::update(float dt)
{
    tick(dt);
}

inline void CCTimer::tick(float dt)
{
    if (m_elapsed == -1.0f) {
        // The tick right after scheduling only starts the clock.
        m_elapsed = 0.0f;
        m_timesExecuted = 0;
        return;
    }
    m_elapsed += dt;

    if (m_runForever && !m_useDelay) {
        if (m_elapsed >= m_interval) {
            fire();
            m_elapsed = 0.0f;  // the excess over the interval is dropped
        }
        return;
    }

    if (m_useDelay) {
        if (m_elapsed >= m_delay) {
            fire();
            m_elapsed -= m_delay;
            m_timesExecuted += 1;
            m_useDelay = false;
        }
    } else if (m_elapsed >= m_interval) {
        fire();
        m_elapsed = 0.0f;
        m_timesExecuted += 1;
    }

    // The scheduler that holds this timer removes it; a timer always lives in one.
    if (!m_runForever && m_timesExecuted > m_repeat && m_scheduler)
        m_scheduler->unscheduleSelector(m_selector, m_target);
}

// ---------------------------------------------------------------------------------------
// CCScheduler

CCScheduler::CCScheduler() : m_listEntries(sizeof(_listEntry)), m_timerEntries(sizeof(_hashSelectorEntry)) {}

CCScheduler::~CCScheduler()
{
    unscheduleAll();
}

void CCScheduler::removeHashElement(_hashSelectorEntry* element)
{
    CCObject* target = element->target;
    if (element->timers) {
        ccArrayRemoveAll(element->timers);
        ccInlineArrayFreeBlock(&element->timerList, element->inlineTimers);
        element->timers = nullptr;
    }
    HASH_DEL(m_hashForTimers, element);
    m_timerOrder.remove(element, m_tickDepth > 0);
    m_timerEntries.release(element);
    // Last: the release may destroy the target, whose destructor may unschedule again.
    target->release();
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused)
{
    scheduleSelector(selector, target, interval, kCCRepeatForever, 0.0f, paused);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval,
                                   unsigned int repeat, float delay, bool paused)
{
    assert(selector && target);
    _hashSelectorEntry* element = findTimersEntry(m_hashForTimers, target);
    if (!element) {
        element = static_cast<_hashSelectorEntry*>(m_timerEntries.allocZeroed());
        element->target = target;
        target->retain();
        HASH_ADD_PTR(m_hashForTimers, target, element);
        m_timerOrder.append(element);
        // Only a new entry takes the paused flag; an existing one keeps its own.
        element->paused = paused;
    }

    if (!element->timers) {
        ccInlineArrayInit(&element->timerList, element->inlineTimers, kSchedulerInlineTimers);
        element->timers = &element->timerList;
    } else {
        for (unsigned int i = 0; i < timerCount(element->timers); ++i) {
            CCTimer* timer = timerAt(element->timers, i);
            if (timer->getSelector() == selector) {
                timer->setInterval(interval);
                return;
            }
        }
        ccInlineArrayReserveOne(&element->timerList, element->inlineTimers, kSchedulerInlineTimers,
                                kSchedulerInlineTimers * 4);
    }

    CCTimer* timer = new CCTimer();
    timer->initWithTarget(this, target, selector, interval, repeat, delay);
    ccArrayAppend(element->timers, timer);
    timer->release();
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE selector, CCObject* target)
{
    if (!target || !selector)
        return;
    _hashSelectorEntry* element = findTimersEntry(m_hashForTimers, target);
    if (!element)
        return;

    for (unsigned int i = 0; i < timerCount(element->timers); ++i) {
        CCTimer* timer = timerAt(element->timers, i);
        if (timer->getSelector() != selector)
            continue;
        if (timer == element->currentTimer && !element->currentTimerSalvaged) {
            // It is running right now: keep it alive until its update returns.
            element->currentTimer->retain();
            element->currentTimerSalvaged = true;
        }
        ccArrayRemoveAt(element->timers, i, true);
        // The tick goes on with the timer that moved into the freed place.
        ccWalkIndexAfterRemoval(element->timerIndex, i);
        if (timerCount(element->timers) == 0) {
            if (m_currentTarget == element)
                m_currentTargetSalvaged = true;
            else
                removeHashElement(element);
        }
        return;
    }
}

void CCScheduler::appendIn(_listEntry** list, CCObject* target, bool paused)
{
    _listEntry* entry = newListEntry(m_listEntries, target, 0, paused);
    DL_APPEND(*list, entry);
    addUpdateHashEntry(m_hashForUpdates, list, entry);
}

void CCScheduler::priorityIn(_listEntry** list, CCObject* target, int priority, bool paused)
{
    _listEntry* entry = newListEntry(m_listEntries, target, priority, paused);

    // Before the first entry of strictly greater priority: equal priorities keep the
    // order in which they were scheduled.
    _listEntry* before = nullptr;
    // Nothing greater when the last entry is not (the list's head keeps the last one in its
    // prev): targets scheduled in priority order join in constant time.
    const bool afterAll = *list == nullptr || (*list)->prev->priority <= priority;
    for (_listEntry* e = afterAll ? nullptr : *list; e; e = e->next) {
        if (priority < e->priority) {
            before = e;
            break;
        }
    }
    if (before) {
        DL_PREPEND_ELEM(*list, before, entry);
    } else {
        DL_APPEND(*list, entry);
    }
    addUpdateHashEntry(m_hashForUpdates, list, entry);
}

void CCScheduler::scheduleUpdateForTarget(CCObject* target, int priority, bool paused)
{
    assert(target);
    _hashUpdateEntry* hashElement = findUpdateEntry(m_hashForUpdates, target);
    if (hashElement) {
        // Scheduling again revives an entry marked during this tick; the priority stays.
        hashElement->entry->paused = paused;
        hashElement->entry->markedForDeletion = false;
        return;
    }

    if (priority == 0)
        appendIn(&m_updates0List, target, paused);
    else if (priority < 0)
        priorityIn(&m_updatesNegList, target, priority, paused);
    else
        priorityIn(&m_updatesPosList, target, priority, paused);
}

void CCScheduler::removeUpdateFromHash(_listEntry* entry)
{
    _hashUpdateEntry* element = findUpdateEntry(m_hashForUpdates, entry->target);
    if (!element)
        return;

    if (element->entry->prev == nullptr)
        assertFailed("(element->entry)->prev != NULL", "removeUpdateFromHash", "engine/CCScheduler", __LINE__);
    DL_DELETE(*element->list, element->entry);
    m_listEntries.release(element->entry);

    CCObject* target = element->target;
    HASH_DEL(m_hashForUpdates, element);
    std::free(element);
    target->release();
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* target)
{
    if (!target)
        return;
    _hashUpdateEntry* element = findUpdateEntry(m_hashForUpdates, target);
    if (!element)
        return;
    if (m_updateHashLocked) {
        element->entry->markedForDeletion = true;
        m_updatesMarked = true;
    } else
        removeUpdateFromHash(element->entry);
}

void CCScheduler::unscheduleAllForTarget(CCObject* target)
{
    if (!target)
        return;

    _hashSelectorEntry* element = findTimersEntry(m_hashForTimers, target);
    if (element) {
        if (element->currentTimer && ccArrayContains(element->timers, element->currentTimer) &&
            !element->currentTimerSalvaged) {
            element->currentTimer->retain();
            element->currentTimerSalvaged = true;
        }
        ccArrayRemoveAll(element->timers);
        if (m_currentTarget == element)
            m_currentTargetSalvaged = true;
        else
            removeHashElement(element);
    }

    unscheduleUpdateForTarget(target);
}

void CCScheduler::unscheduleAll()
{
    unscheduleAllWithMinPriority(kCCPrioritySystem);
}

void CCScheduler::unscheduleAllWithMinPriority(int minPriority)
{
    // Timers go whatever the priority; the next entry is taken first since the call may
    // remove the current one.
    for (_hashSelectorEntry* element = m_hashForTimers; element;) {
        _hashSelectorEntry* next = static_cast<_hashSelectorEntry*>(element->hh.next);
        unscheduleAllForTarget(element->target);
        element = next;
    }

    _listEntry* entry;
    _listEntry* tmp;
    if (minPriority < 0) {
        DL_FOREACH_SAFE(m_updatesNegList, entry, tmp)
        {
            if (entry->priority >= minPriority)
                unscheduleUpdateForTarget(entry->target);
        }
    }
    if (minPriority <= 0) {
        DL_FOREACH_SAFE(m_updates0List, entry, tmp) { unscheduleUpdateForTarget(entry->target); }
    }
    DL_FOREACH_SAFE(m_updatesPosList, entry, tmp)
    {
        if (entry->priority >= minPriority)
            unscheduleUpdateForTarget(entry->target);
    }
}

void CCScheduler::pauseTarget(CCObject* target)
{
    assert(target);
    setTargetPaused(m_hashForTimers, m_hashForUpdates, target, true);
}

void CCScheduler::resumeTarget(CCObject* target)
{
    assert(target);
    setTargetPaused(m_hashForTimers, m_hashForUpdates, target, false);
}

bool CCScheduler::isTargetPaused(CCObject* target)
{
    if (_hashSelectorEntry* element = findTimersEntry(m_hashForTimers, target))
        return element->paused;
    _hashUpdateEntry* update = findUpdateEntry(m_hashForUpdates, target);
    return update ? update->entry->paused : false;
}

void CCScheduler::update(float dt)
{
    ++m_tickDepth;
    m_updateHashLocked = true;
    if (m_timeScale != 1.0f)
        dt *= m_timeScale;

    _listEntry* entry;
    _listEntry* tmp;
    // The update lists by priority: negative, 0, positive. Each head is read when its turn
    // comes, so a list that an earlier update filled is walked too.
    _listEntry** const updateLists[] = {&m_updatesNegList, &m_updates0List, &m_updatesPosList};

    // Updates by priority. Entries unscheduled meanwhile are only marked, so the saved
    // successor stays valid.
    for (_listEntry** list : updateLists) {
        DL_FOREACH_SAFE(*list, entry, tmp)
        {
            if (!entry->paused && !entry->markedForDeletion)
                entry->target->update(dt);
        }
    }

    // Selector timers, in the order their targets were first scheduled. The size is read
    // again at every turn: targets scheduled meanwhile are ticked too. The entries lie in
    // their pool in this order, so the processor streams them by itself; each turn asks for
    // what a later turn reaches through its entry: the first timer and the target.
    constexpr size_t kTimerAhead = 8;
    for (size_t slot = 0; slot < m_timerOrder.size(); ++slot) {
        if (slot + kTimerAhead < m_timerOrder.size()) {
            if (const _hashSelectorEntry* ahead = m_timerOrder[slot + kTimerAhead]) {
                // The first slot always holds a pointer (it is zero-filled before the first
                // timer), and a prefetch of a stale one is harmless.
                __builtin_prefetch(ahead->timerList.arr[0]);
                __builtin_prefetch(ahead->target);
            }
        }
        _hashSelectorEntry* element = m_timerOrder[slot];
        if (!element)
            continue;  // removed earlier in this tick
        m_currentTarget = element;
        m_currentTargetSalvaged = false;
        if (!element->paused) {
            // The count and the index are read again every turn: the timers may change the
            // array, and a removal moves the index back. An entry in the walk always has its
            // array (timers is &timerList).
            for (element->timerIndex = 0; element->timerIndex < element->timerList.num; ++element->timerIndex) {
                CCTimer* timer = static_cast<CCTimer*>(element->timerList.arr[element->timerIndex]);
                element->currentTimer = timer;
                element->currentTimerSalvaged = false;
                // Not through the table: the scheduler makes every timer it holds itself, as a
                // plain CCTimer, so the timer's step is inlined here.
                timer->tick(dt);
                if (element->currentTimerSalvaged)
                    timer->release();
                element->currentTimer = nullptr;
            }
        }
        if (m_currentTargetSalvaged && timerCount(element->timers) == 0)
            removeHashElement(element);
    }
    m_currentTarget = nullptr;

    // A tick started from inside an update leaves the lists locked and the removals to the
    // outermost tick: the outer walk still holds entries a removal here would free.
    if (m_tickDepth > 1) {
        --m_tickDepth;
        return;
    }

    // Deferred removals. The lists are walked again only when something was marked: a
    // second walk over every entry would cost as much as the updates themselves. The flag is
    // cleared first, so that an entry marked by a release during this walk and missed by it
    // is removed by the next tick, as it would be without the flag.
    if (m_updatesMarked) {
        m_updatesMarked = false;
        for (_listEntry** list : updateLists) {
            DL_FOREACH_SAFE(*list, entry, tmp)
            {
                if (entry->markedForDeletion)
                    removeUpdateFromHash(entry);
            }
        }
    }

    m_updateHashLocked = false;
    if (--m_tickDepth == 0)
        m_timerOrder.closeHoles();
}

} // namespace engine
