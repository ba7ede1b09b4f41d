#include "engine/actions/CCActionManager.h"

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

struct ActionTargetEntry {
    _ccArray* actions;        // in the order they were added; retains them; null until the
                              // first add, then &list
    CCObject* target;         // retained
    unsigned int actionIndex; // the action being stepped during update
    CCAction* currentAction;  // the action being stepped; null otherwise
    // The current action was removed during its own step and is held by one extra
    // reference until the step returns.
    bool currentActionSalvaged;
    bool paused;
    unsigned int stepSlot;                  // its place in the manager's stepping order
    _ccArray list;                          // storage: inlineSlots until it outgrows them
    CCObject* inlineSlots[kInlineActions];
    UT_hash_handle hh;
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
    m_stepOrder.remove(pElement, m_bStepping);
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
    if (pAction == pElement->currentAction && !pElement->currentActionSalvaged) {
        pElement->currentAction->retain();
        pElement->currentActionSalvaged = true;
    }
    ccArrayRemoveAt(pElement->actions, uIndex, true);

    // The stepping loop goes on with the action that moved into the freed place.
    ccWalkIndexAfterRemoval(pElement->actionIndex, uIndex);

    if (pElement->actions->num == 0) {
        if (m_pCurrentTarget == pElement) {
            m_bCurrentTargetSalvaged = true;
        } else {
            deleteActionTargetEntry(pElement);
        }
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
    if (ccArrayContains(pElement->actions, pElement->currentAction) && !pElement->currentActionSalvaged) {
        pElement->currentAction->retain();
        pElement->currentActionSalvaged = true;
    }
    ccArrayRemoveAll(pElement->actions);
    if (m_pCurrentTarget == pElement) {
        m_bCurrentTargetSalvaged = true;
    } else {
        deleteActionTargetEntry(pElement);
    }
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
    const bool outermost = !m_bStepping;
    m_bStepping = true;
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
        m_pCurrentTarget = pElement;
        m_bCurrentTargetSalvaged = false;

        if (!pElement->paused) {
            // The count and the index are read again at every turn: actions added during a
            // step are stepped in the same update, and a removal moves the index back. An
            // entry in the walk always has its list (actions is &list).
            _ccArray& actions = pElement->list;
            for (pElement->actionIndex = 0; pElement->actionIndex < actions.num; pElement->actionIndex++) {
                CCAction* pAction = static_cast<CCAction*>(actions.arr[pElement->actionIndex]);
                pElement->currentAction = pAction;
                if (pAction == nullptr) {
                    continue;
                }
                pElement->currentActionSalvaged = false;
                const bool done = pAction->stepAndIsDone(dt, pElement->currentActionSalvaged);

                if (pElement->currentActionSalvaged) {
                    // Removed during its own step: give up the reference that kept it alive.
                    pAction->release();
                } else if (done) {
                    pAction->stop();
                    // Cleared first, so that the removal does not salvage it.
                    pElement->currentAction = nullptr;
                    removeAction(pAction);
                }
                pElement->currentAction = nullptr;
            }
        }

        // An entry that lost all its actions but received a new one in the same turn survives.
        if (m_bCurrentTargetSalvaged && pElement->actions->num == 0) {
            deleteActionTargetEntry(pElement);
        }
    }
    m_pCurrentTarget = nullptr;
    if (outermost) {
        m_bStepping = false;
        m_stepOrder.closeHoles();
    }
}

} // namespace engine
