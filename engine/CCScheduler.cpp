#include "engine/CCScheduler.h"

#include "engine/platform/CCCommon.h"
#include "engine/support/ccInlineArray.h"

#include <uthash.h>
#include <utlist.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The records of a target with more than the one timer its entry holds move out into a
// block of this many, which then doubles.
constexpr unsigned int kSchedulerFirstTimerBlock = 4;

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
    _updateList* list;
    _listEntry* entry;
    CCObject* target;  // retained
    UT_hash_handle hh;
};

struct _hashSelectorEntry {
    // What the tick reads fills the first cache line, the rest the second: the entries come
    // from a pool aligned to cache lines, so the tick reads one line per target with one
    // timer. The first timer's record lives in the entry, right behind the header; a target
    // with more timers keeps all its records in a block of the C allocator's instead.
    CCObject* target;       // retained
    ccTimerRecord* timers;  // &inlineTimer, or the block
    unsigned int timerCount;
    bool paused;
    ccTimerRecord inlineTimer;
    unsigned int timerCapacity;
    unsigned int stepSlot;  // its place in the timer walk's order
    UT_hash_handle hh;
};
static_assert(offsetof(_hashSelectorEntry, timerCapacity) == 64 && sizeof(_hashSelectorEntry) == 128,
              "a timer entry is its tick's cache line followed by one more");

// One tick's place in the timer walk. A removal adjusts every walk standing on the entry it
// changes, whichever tick it comes from. The walk knows its entry by its place in the order,
// which stays put while any tick runs, so that a timer run from its dense copy needs no read
// of its entry.
constexpr unsigned int kNoTimerSlot = ~0u;

struct _timerWalk {
    unsigned int slot;          // the place of the entry whose timers run; kNoTimerSlot between entries
    unsigned int timerIndex;    // the timer being run
    bool timerSalvaged;         // that timer was removed during its call
    bool entrySalvaged;         // the entry lost its last timer during its turn
    _timerWalk* outer;
};

namespace {

// Room for one more timer record: out of the entry into a block, later by doubling.
void schedulerReserveTimer(_hashSelectorEntry* element)
{
    if (element->timerCount < element->timerCapacity)
        return;
    const bool inlineRecords = element->timers == &element->inlineTimer;
    const unsigned int capacity = inlineRecords ? kSchedulerFirstTimerBlock : element->timerCapacity * 2;
    auto* block = static_cast<ccTimerRecord*>(std::malloc(sizeof(ccTimerRecord) * capacity));
    if (block == nullptr)
        throw std::bad_alloc();
    std::memcpy(block, element->timers, sizeof(ccTimerRecord) * element->timerCount);
    if (!inlineRecords)
        std::free(element->timers);
    element->timers = block;
    element->timerCapacity = capacity;
}

// Drops every record and the block, if any.
void schedulerFreeTimers(_hashSelectorEntry* element)
{
    if (element->timers != &element->inlineTimer)
        std::free(element->timers);
    element->timers = &element->inlineTimer;
    element->timerCapacity = 1;
    element->timerCount = 0;
}

// Later records move up one place: the timers keep their order.
void schedulerRemoveTimerAt(_hashSelectorEntry* element, unsigned int index)
{
    std::memmove(&element->timers[index], &element->timers[index + 1],
                 sizeof(ccTimerRecord) * (element->timerCount - index - 1));
    --element->timerCount;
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

// Sets an update entry's flags; its list counts the entries that either flag holds back.
void setUpdateFlags(_updateList* list, _listEntry* entry, bool paused, bool marked)
{
    const bool wasHeld = entry->paused || entry->markedForDeletion;
    entry->paused = paused;
    entry->markedForDeletion = marked;
    if (paused || marked)
        list->held += wasHeld ? 0 : 1;
    else
        list->held -= wasHeld ? 1 : 0;
}

// Sets the paused flag of the target's timer entry and of its update entry, where it has them.
void setTargetPaused(_hashSelectorEntry* timers, _hashUpdateEntry* updates, const CCObject* target, bool paused)
{
    if (_hashSelectorEntry* element = findTimersEntry(timers, target))
        element->paused = paused;
    if (_hashUpdateEntry* update = findUpdateEntry(updates, target))
        setUpdateFlags(update->list, update->entry, paused, update->entry->markedForDeletion);
}

// An entry with neither flag set: the caller sets them once the entry is in its list.
_listEntry* newListEntry(ccRecordPool& pool, CCObject* target, int priority)
{
    _listEntry* entry = static_cast<_listEntry*>(pool.allocZeroed());
    entry->target = target;
    entry->priority = priority;
    return entry;
}

// Links the entry last; the list's array, if it matches the links, keeps matching them.
void appendToList(_updateList* list, _listEntry* entry, unsigned int& linksVersion)
{
    DL_APPEND(list->head, entry);
    ++linksVersion;
    if (list->orderCurrent) {
        list->order.push_back(entry);
        list->targets.push_back(entry->target);
    }
}

// Makes a list entry findable by its target; the hash entry retains the target.
void addUpdateHashEntry(_hashUpdateEntry*& table, _updateList* list, _listEntry* entry)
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

void ccTimerRecord::init(SEL_SCHEDULE timerSelector, float timerInterval, unsigned int timerRepeat,
                         float timerDelay)
{
    selector = timerSelector;
    elapsed = -1.0f;
    interval = timerInterval;
    delay = timerDelay;
    useDelay = timerDelay > 0.0f;
    repeat = timerRepeat;
    runForever = timerRepeat == kCCRepeatForever;
    timesExecuted = 0;
}

CCTimer::CCTimer() = default;

bool CCTimer::initWithTarget(CCScheduler* scheduler, CCObject* target, SEL_SCHEDULE selector,
                             float interval, unsigned int repeat, float delay)
{
    m_scheduler = scheduler;
    m_target = target;
    m_record.init(selector, interval, repeat, delay);
    return true;
}

void CCTimer::update(float dt)
{
    if (m_record.advance(dt)) {
        m_record.fire(m_target);
        m_record.afterFiring();
    }
    if (m_record.spent() && m_scheduler)
        m_scheduler->unscheduleSelector(m_record.selector, m_target);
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
    schedulerFreeTimers(element);
    HASH_DEL(m_hashForTimers, element);
    m_timerOrder.remove(element, m_tickDepth > 0);
    m_timerEntries.release(element);
    // Last: the release may destroy the target, whose destructor may unschedule again.
    target->release();
}

void CCScheduler::settleTimers(_hashSelectorEntry* element)
{
    _timerHot& hot = m_timerOrder.hot(element->stepSlot);
    if (hot.target == nullptr)
        return;
    element->timers[0].elapsed = hot.elapsed;
    element->timers[0].interval = hot.interval;
    hot = _timerHot{};
}

void CCScheduler::condenseTimers(_hashSelectorEntry* element)
{
    if (element->timerCount != 1 || element->paused || !element->timers[0].plain() || !element->timers[0].selector)
        return;
    const ccTimerRecord& timer = element->timers[0];
    m_timerOrder.hot(element->stepSlot) = _timerHot{element->target, timer.selector, timer.elapsed, timer.interval};
}

void CCScheduler::removeOrDeferHashElement(_hashSelectorEntry* element)
{
    bool walked = false;
    for (_timerWalk* walk = m_timerWalks; walk; walk = walk->outer) {
        if (walk->slot == element->stepSlot) {
            walk->entrySalvaged = true;
            walked = true;
        }
    }
    if (!walked)
        removeHashElement(element);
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
        element->timers = &element->inlineTimer;
        element->timerCapacity = 1;
        element->target = target;
        target->retain();
        HASH_ADD_PTR(m_hashForTimers, target, element);
        m_timerOrder.append(element);
        // Only a new entry takes the paused flag; an existing one keeps its own.
        element->paused = paused;
    } else {
        settleTimers(element);
    }

    for (unsigned int i = 0; i < element->timerCount; ++i) {
        if (element->timers[i].selector == selector) {
            element->timers[i].interval = interval;
            return;
        }
    }
    schedulerReserveTimer(element);
    element->timers[element->timerCount++].init(selector, interval, repeat, delay);
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE selector, CCObject* target)
{
    if (!target || !selector)
        return;
    _hashSelectorEntry* element = findTimersEntry(m_hashForTimers, target);
    if (!element)
        return;
    settleTimers(element);

    for (unsigned int i = 0; i < element->timerCount; ++i) {
        if (element->timers[i].selector != selector)
            continue;
        schedulerRemoveTimerAt(element, i);
        for (_timerWalk* walk = m_timerWalks; walk; walk = walk->outer) {
            if (walk->slot != element->stepSlot)
                continue;
            // The walk's call finishes on a copy; the walk goes on with the timer that moved
            // into the freed place.
            if (walk->timerIndex == i)
                walk->timerSalvaged = true;
            ccWalkIndexAfterRemoval(walk->timerIndex, i);
        }
        if (element->timerCount == 0)
            removeOrDeferHashElement(element);
        return;
    }
}

void CCScheduler::appendIn(_updateList* list, CCObject* target, bool paused)
{
    _listEntry* entry = newListEntry(m_listEntries, target, 0);
    appendToList(list, entry, m_updateLinksVersion);
    setUpdateFlags(list, entry, paused, false);
    addUpdateHashEntry(m_hashForUpdates, list, entry);
}

void CCScheduler::priorityIn(_updateList* list, CCObject* target, int priority, bool paused)
{
    _listEntry* entry = newListEntry(m_listEntries, target, priority);

    // Before the first entry of strictly greater priority: equal priorities keep the
    // order in which they were scheduled.
    _listEntry* before = nullptr;
    // Nothing greater when the last entry is not (the list's head keeps the last one in its
    // prev): targets scheduled in priority order join in constant time.
    const bool afterAll = list->head == nullptr || list->head->prev->priority <= priority;
    for (_listEntry* e = afterAll ? nullptr : list->head; e; e = e->next) {
        if (priority < e->priority) {
            before = e;
            break;
        }
    }
    if (before) {
        DL_PREPEND_ELEM(list->head, before, entry);
        ++m_updateLinksVersion;
        list->orderCurrent = false;
    } else {
        appendToList(list, entry, m_updateLinksVersion);
    }
    setUpdateFlags(list, entry, paused, false);
    addUpdateHashEntry(m_hashForUpdates, list, entry);
}

void CCScheduler::scheduleUpdateForTarget(CCObject* target, int priority, bool paused)
{
    assert(target);
    _hashUpdateEntry* hashElement = findUpdateEntry(m_hashForUpdates, target);
    if (hashElement) {
        // Scheduling again revives an entry marked during this tick; the priority stays.
        setUpdateFlags(hashElement->list, hashElement->entry, paused, false);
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
    setUpdateFlags(element->list, element->entry, false, false);
    DL_DELETE(element->list->head, element->entry);
    ++m_updateLinksVersion;
    element->list->orderCurrent = false;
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
        setUpdateFlags(element->list, element->entry, element->entry->paused, true);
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
        settleTimers(element);
        for (_timerWalk* walk = m_timerWalks; walk; walk = walk->outer) {
            if (walk->slot == element->stepSlot)
                walk->timerSalvaged = true;
        }
        element->timerCount = 0;
        removeOrDeferHashElement(element);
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
        DL_FOREACH_SAFE(m_updatesNegList.head, entry, tmp)
        {
            if (entry->priority >= minPriority)
                unscheduleUpdateForTarget(entry->target);
        }
    }
    if (minPriority <= 0) {
        DL_FOREACH_SAFE(m_updates0List.head, entry, tmp) { unscheduleUpdateForTarget(entry->target); }
    }
    DL_FOREACH_SAFE(m_updatesPosList.head, entry, tmp)
    {
        if (entry->priority >= minPriority)
            unscheduleUpdateForTarget(entry->target);
    }
}

void CCScheduler::pauseTarget(CCObject* target)
{
    assert(target);
    if (_hashSelectorEntry* element = findTimersEntry(m_hashForTimers, target))
        settleTimers(element);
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

namespace {

// Runs the updates of the entries linked from `from` on, each one's successor taken before
// its call, as a walk along the links goes.
void updateAlongLinks(_listEntry* from, float dt)
{
    _listEntry* next = from;
    for (_listEntry* linked = next; linked; linked = next) {
        next = linked->next;
        if (!linked->paused && !linked->markedForDeletion)
            linked->target->update(dt);
    }
}

// Counts a walk along a list's arrays for as long as it lasts.
struct ListWalkCount {
    explicit ListWalkCount(_updateList* list) : list(list) { ++list->walks; }
    ~ListWalkCount() { --list->walks; }
    _updateList* list;
};

} // namespace

void CCScheduler::updateList(_updateList* list, float dt)
{
    if (!list->orderCurrent) {
        // A walk along the arrays further out relies on them keeping their entries in place,
        // so while one lasts this tick follows the links instead of rebuilding them.
        if (list->walks != 0) {
            updateAlongLinks(list->head, dt);
            return;
        }
        list->order.clear();
        list->targets.clear();
        for (_listEntry* entry = list->head; entry; entry = entry->next) {
            list->order.push_back(entry);
            list->targets.push_back(entry->target);
        }
        list->orderCurrent = true;
    }

    // Entries unscheduled meanwhile are only marked, so every entry stays alive for the whole
    // tick. A request runs ahead of the walk for the target that a later turn calls.
    constexpr size_t kUpdateAhead = 8;
    const ListWalkCount counted(list);
    const unsigned int version = m_updateLinksVersion;
    _listEntry* const* const order = list->order.data();
    CCObject* const* const targets = list->targets.data();
    const size_t count = list->order.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kUpdateAhead < count)
            __builtin_prefetch(targets[i + kUpdateAhead]);
        // Read again at every turn: a call may pause or unschedule a later entry.
        if (list->held != 0 && (order[i]->paused || order[i]->markedForDeletion))
            continue;
        targets[i]->update(dt);
        if (version == m_updateLinksVersion)
            continue;
        // The call changed the links: the rest of the walk follows them from the successor
        // the links had before the call, which the arrays still hold (they are not rebuilt
        // during this walk, at most appended to, maybe moving them). So an entry the call
        // inserted right behind this one waits for the next tick, one inserted further on
        // runs in this one.
        updateAlongLinks(i + 1 < count ? list->order[i + 1] : nullptr, dt);
        return;
    }
}

void CCScheduler::update(float dt)
{
    ++m_tickDepth;
    m_updateHashLocked = true;
    if (m_timeScale != 1.0f)
        dt *= m_timeScale;

    // The update lists by priority: negative, 0, positive. Each head is read when its turn
    // comes, so a list that an earlier update filled is walked too.
    _updateList* const updateLists[] = {&m_updatesNegList, &m_updates0List, &m_updatesPosList};
    for (_updateList* list : updateLists)
        updateList(list, dt);

    // Selector timers, in the order their targets were first scheduled. The size is read
    // again at every turn: targets scheduled meanwhile are ticked too. A target with a dense
    // copy of its one timer is run from that copy, without reading its entry. Requests run
    // ahead of the walk: for an entry far ahead that has no copy, then for the target of a
    // nearer one, which its call reaches.
    _timerWalk walk{kNoTimerSlot, 0, false, false, m_timerWalks};
    m_timerWalks = &walk;
    constexpr size_t kTimerAhead = 8;
    constexpr size_t kTimerEntryAhead = 32;
    for (size_t slot = 0; slot < m_timerOrder.size(); ++slot) {
        if (slot + kTimerEntryAhead < m_timerOrder.size() && !m_timerOrder.hot(slot + kTimerEntryAhead).target)
            __builtin_prefetch(m_timerOrder[slot + kTimerEntryAhead]);
        if (slot + kTimerAhead < m_timerOrder.size()) {
            if (const CCObject* ahead = m_timerOrder.hot(slot + kTimerAhead).target)
                __builtin_prefetch(ahead);
            else if (const _hashSelectorEntry* entryAhead = m_timerOrder[slot + kTimerAhead])
                __builtin_prefetch(entryAhead->target);
        }
        walk.timerIndex = 0;
        _timerHot& hot = m_timerOrder.hot(slot);
        if (hot.target) {
            // The general path's plain timer, on the copy.
            hot.elapsed += dt;
            if (hot.elapsed < hot.interval)
                continue;
            CCObject* const target = hot.target;
            const SEL_SCHEDULE selector = hot.selector;
            walk.slot = static_cast<unsigned int>(slot);
            walk.entrySalvaged = false;
            walk.timerSalvaged = false;
            (target->*selector)(hot.elapsed);
            // Read again: the call may have appended entries, moving the copies. Any change
            // of the entry cleared its copy.
            _timerHot& after = m_timerOrder.hot(slot);
            if (after.target && !walk.timerSalvaged && !walk.entrySalvaged) {
                after.elapsed = 0.0f;
                walk.slot = kNoTimerSlot;
                continue;
            }
            // The call changed the entry: the rest of its turn is the general path's, as if
            // its first timer had just fired there.
            _hashSelectorEntry* const element = m_timerOrder[slot];
            settleTimers(element);
            if (!walk.timerSalvaged)
                element->timers[walk.timerIndex].elapsed = 0.0f;
            ++walk.timerIndex;
        }
        _hashSelectorEntry* element = m_timerOrder[slot];
        if (!element)
            continue;  // removed earlier in this tick
        const bool fromCopy = walk.slot == slot;
        walk.slot = static_cast<unsigned int>(slot);
        if (!fromCopy)
            walk.entrySalvaged = false;
        if (fromCopy || !element->paused) {
            CCObject* const target = element->target;
            // The count and the index are read again every turn: the calls may change the
            // records, and a removal moves the index back.
            for (; walk.timerIndex < element->timerCount; ++walk.timerIndex) {
                ccTimerRecord* timer = &element->timers[walk.timerIndex];
                if (timer->plain()) {
                    // The common timer, as the general path below would run it: a call can
                    // change its interval but not make it other than plain, and it is never
                    // spent.
                    timer->elapsed += dt;
                    if (timer->elapsed >= timer->interval) {
                        walk.timerSalvaged = false;
                        timer->fire(target);
                        settleTimers(element);
                        if (!walk.timerSalvaged)
                            element->timers[walk.timerIndex].elapsed = 0.0f;
                    }
                    continue;
                }
                if (timer->advance(dt)) {
                    // The call may move the records or remove this one: what follows it
                    // applies to the record where it is now. A record that has gone only
                    // still counts for its removal, as a last firing would.
                    const SEL_SCHEDULE selector = timer->selector;
                    const bool lastFiring = !timer->runForever && timer->timesExecuted >= timer->repeat;
                    walk.timerSalvaged = false;
                    timer->fire(target);
                    settleTimers(element);
                    if (walk.timerSalvaged) {
                        if (lastFiring)
                            unscheduleSelector(selector, target);
                        continue;
                    }
                    timer = &element->timers[walk.timerIndex];
                    timer->afterFiring();
                }
                if (timer->spent())
                    unscheduleSelector(timer->selector, target);
            }
        }
        walk.slot = kNoTimerSlot;
        // An entry that lost its last timer during its turn and got none back goes now,
        // unless an outer tick's walk stands on it too.
        if (walk.entrySalvaged && element->timerCount == 0)
            removeOrDeferHashElement(element);
        else
            condenseTimers(element);
    }
    m_timerWalks = walk.outer;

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
        for (_updateList* list : updateLists) {
            _listEntry* entry;
            _listEntry* tmp;
            DL_FOREACH_SAFE(list->head, entry, tmp)
            {
                if (entry->markedForDeletion)
                    removeUpdateFromHash(entry);
            }
        }
    }

    m_updateHashLocked = false;
    --m_tickDepth;
    m_timerOrder.closeHoles();
}

} // namespace engine
