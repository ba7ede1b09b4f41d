#include "engine/actions/CCActionManager.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <uthash.h>

#include "engine/CCNode.h"
#include "engine/actions/CCAction.h"
#include "engine/support/ccCArray.h"
#include "engine/support/ccInlineArray.h"

namespace engine {

namespace {

// Slots of the action list kept inside the entry itself; most nodes never need more. The
// stepping loop then reads one allocation per node instead of three.
constexpr unsigned int kInlineActions = 4;

} // namespace

// 128 bytes, and the pool's blocks start on a cache line: what the walk reads of an entry
// (its node, its list and the first actions) fills one line, the hash handle the other.
struct ActionTargetEntry {
    CCObject* target;         // retained
    _ccArray list;            // storage: inlineSlots until it outgrows them
    CCObject* inlineSlots[kInlineActions];
    bool paused;
    unsigned int stepSlot;    // its place in the manager's stepping order
    _ccArray* actions;        // in the order they were added; retains them; null until the
                              // first add, then &list
    UT_hash_handle hh;
};
static_assert(offsetof(ActionTargetEntry, actions) <= 64, "the walk's fields share one cache line");

// Kept apart from the entries, so that an update run from inside a step cannot overwrite the
// outer update's place, and the walk's bookkeeping stores land on the stack, not in entries.
struct ActionWalk {
    ActionTargetEntry* entry;  // the entry whose actions are stepped; null between entries
    unsigned int actionIndex;  // the action being stepped
    CCAction* currentAction;   // the action being stepped; null otherwise
    // The current action was removed during its own step and is held by one extra reference
    // until the step returns.
    bool actionSalvaged;
    bool entrySalvaged;        // the entry lost its last action during its turn
    ActionWalk* outer;
};

namespace {

ActionTargetEntry* findEntry(ActionTargetEntry* table, const CCObject* pTarget)
{
    ActionTargetEntry* pElement = nullptr;
    HASH_FIND_PTR(table, &pTarget, pElement);
    return pElement;
}

} // namespace

CCActionManager::CCActionManager() : m_entryPool(sizeof(ActionTargetEntry)) {}

CCActionManager::~CCActionManager()
{
    for (ActionTargetEntry* pElement = m_pTargets; pElement != nullptr;) {
        ActionTargetEntry* pNext = static_cast<ActionTargetEntry*>(pElement->hh.next);
        removeAllActionsFromTarget(pElement->target);
        pElement = pNext;
    }
}

void CCActionManager::deleteActionTargetEntry(ActionTargetEntry* pElement)
{
    if (pElement->actions != nullptr) {
        ccArrayRemoveAll(pElement->actions);
        ccInlineArrayFreeBlock(&pElement->list, pElement->inlineSlots);
        pElement->actions = nullptr;
    }
    HASH_DEL(m_pTargets, pElement);
    m_stepOrder.remove(pElement, m_pWalks != nullptr);
    CCObject* pTarget = pElement->target;
    m_entryPool.release(pElement);
    // Last: releasing the node may destroy it.
    pTarget->release();
}

void CCActionManager::allocActionListForEntry(ActionTargetEntry* pElement)
{
    if (pElement->actions == nullptr) {
        ccInlineArrayInit(&pElement->list, pElement->inlineSlots, kInlineActions);
        pElement->actions = &pElement->list;
    } else {
        ccInlineArrayReserveOne(&pElement->list, pElement->inlineSlots, kInlineActions, kInlineActions * 2);
    }
}

void CCActionManager::addAction(CCAction* pAction, CCNode* pTarget, bool paused)
{
    CCObject* pKey = pTarget;
    ActionTargetEntry* pElement = findEntry(m_pTargets, pKey);
    if (pElement == nullptr) {
        pElement = static_cast<ActionTargetEntry*>(m_entryPool.allocZeroed());
        pElement->paused = paused;
        pKey->retain();
        pElement->target = pKey;
        HASH_ADD_PTR(m_pTargets, target, pElement);
        m_stepOrder.append(pElement);
    }
    allocActionListForEntry(pElement);
    ccArrayAppend(pElement->actions, pAction);
    pAction->startWithTarget(pTarget);
}

void CCActionManager::removeActionAtIndex(unsigned int uIndex, ActionTargetEntry* pElement)
{
    CCAction* pAction = static_cast<CCAction*>(pElement->actions->arr[uIndex]);
    for (ActionWalk* walk = m_pWalks; walk != nullptr; walk = walk->outer) {
        if (walk->entry != pElement) {
            continue;
        }
        if (pAction == walk->currentAction && !walk->actionSalvaged) {
            pAction->retain();
            walk->actionSalvaged = true;
        }
        // The walk goes on with the action that moves into the freed place.
        ccWalkIndexAfterRemoval(walk->actionIndex, uIndex);
    }
    ccArrayRemoveAt(pElement->actions, uIndex, true);

    if (pElement->actions->num == 0) {
        deleteOrDeferActionTargetEntry(pElement);
    }
}

void CCActionManager::deleteOrDeferActionTargetEntry(ActionTargetEntry* pElement)
{
    bool walked = false;
    for (ActionWalk* walk = m_pWalks; walk != nullptr; walk = walk->outer) {
        if (walk->entry == pElement) {
            walk->entrySalvaged = true;
            walked = true;
        }
    }
    if (!walked) {
        deleteActionTargetEntry(pElement);
    }
}

void CCActionManager::removeAllActionsFromTarget(CCObject* pTarget)
{
    if (pTarget == nullptr) {
        return;
    }
    ActionTargetEntry* pElement = findEntry(m_pTargets, pTarget);
    if (pElement == nullptr) {
        return;
    }
    for (ActionWalk* walk = m_pWalks; walk != nullptr; walk = walk->outer) {
        if (walk->entry == pElement && !walk->actionSalvaged &&
            ccArrayContains(pElement->actions, walk->currentAction)) {
            walk->currentAction->retain();
            walk->actionSalvaged = true;
        }
    }
    ccArrayRemoveAll(pElement->actions);
    deleteOrDeferActionTargetEntry(pElement);
}

void CCActionManager::removeAction(CCAction* pAction)
{
    if (pAction == nullptr) {
        return;
    }
    ActionTargetEntry* pElement = findEntry(m_pTargets, pAction->getOriginalTarget());
    if (pElement == nullptr) {
        return;
    }
    unsigned int uIndex = ccArrayIndexOf(pElement->actions, pAction);
    if (uIndex != CC_INVALID_INDEX) {
        removeActionAtIndex(uIndex, pElement);
    }
}

CCAction* CCActionManager::getActionByTag(int tag, CCObject* pTarget)
{
    ActionTargetEntry* pElement = findEntry(m_pTargets, pTarget);
    if (pElement == nullptr || pElement->actions == nullptr) {
        return nullptr;
    }
    for (unsigned int i = 0; i < pElement->actions->num; ++i) {
        CCAction* pAction = static_cast<CCAction*>(pElement->actions->arr[i]);
        if (pAction->getTag() == tag) {
            return pAction;
        }
    }
    return nullptr;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* pTarget)
{
    ActionTargetEntry* pElement = findEntry(m_pTargets, pTarget);
    if (pElement == nullptr || pElement->actions == nullptr) {
        return 0;
    }
    return pElement->actions->num;
}

void CCActionManager::pauseTarget(CCObject* pTarget)
{
    ActionTargetEntry* pElement = findEntry(m_pTargets, pTarget);
    if (pElement != nullptr) {
        pElement->paused = true;
    }
}

void CCActionManager::resumeTarget(CCObject* pTarget)
{
    ActionTargetEntry* pElement = findEntry(m_pTargets, pTarget);
    if (pElement != nullptr) {
        pElement->paused = false;
    }
}

void CCActionManager::update(float dt)
{
    // How far ahead the walk asks for an entry's first action and node. The entries come
    // from the pool in stepping order, so the processor streams them without being asked.
    constexpr size_t kContentsAhead = 8;
    ActionWalk walk{nullptr, 0, nullptr, false, false, m_pWalks};
    m_pWalks = &walk;
    // The size is read again at every turn: nodes that get their first action during the
    // walk are stepped in the same update.
    for (size_t slot = 0; slot < m_stepOrder.size(); ++slot) {
        if (slot + kContentsAhead < m_stepOrder.size()) {
            if (const ActionTargetEntry* pAhead = m_stepOrder[slot + kContentsAhead]) {
                __builtin_prefetch(pAhead->target);
                // The first slot always holds a pointer (the slots are zero-filled, and
                // copied when they move out), and a prefetch of a stale one is harmless. An
                // action's timing fields lie past its first cache line.
                const char* pAction = reinterpret_cast<const char*>(pAhead->list.arr[0]);
                __builtin_prefetch(pAction);
                __builtin_prefetch(pAction + 64);
            }
        }
        ActionTargetEntry* pElement = m_stepOrder[slot];
        if (pElement == nullptr) {
            continue;  // deleted earlier in this walk
        }
        walk.entry = pElement;
        walk.entrySalvaged = false;

        if (!pElement->paused) {
            // The count and the index are read again at every turn: actions added during a
            // step are stepped in the same update, and a removal moves the index back. An
            // entry in the walk always has its list (actions is &list).
            _ccArray& actions = pElement->list;
            for (walk.actionIndex = 0; walk.actionIndex < actions.num; walk.actionIndex++) {
                CCAction* pAction = static_cast<CCAction*>(actions.arr[walk.actionIndex]);
                walk.currentAction = pAction;
                if (pAction == nullptr) {
                    continue;
                }
                walk.actionSalvaged = false;
                const bool done = pAction->stepAndIsDone(dt, walk.actionSalvaged);

                if (walk.actionSalvaged) {
                    // Removed during its own step: give up the reference that kept it alive.
                    pAction->release();
                } else if (done) {
                    // Still current through its stop, which may remove it itself.
                    pAction->stop();
                    const bool removedByStop = walk.actionSalvaged;
                    // Cleared first, so that the removal does not salvage it.
                    walk.currentAction = nullptr;
                    if (removedByStop) {
                        pAction->release();
                    } else {
                        removeAction(pAction);
                    }
                }
                walk.currentAction = nullptr;
            }
        }

        // An entry that lost all its actions but received a new one in the same turn
        // survives; one that an outer walk stands on too is left to that walk.
        walk.entry = nullptr;
        if (walk.entrySalvaged && pElement->list.num == 0) {
            deleteOrDeferActionTargetEntry(pElement);
        }
    }
    m_pWalks = walk.outer;
    if (m_pWalks == nullptr) {
        m_stepOrder.closeHoles();
    }
}

} // namespace engine
