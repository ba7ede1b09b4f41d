#ifndef ENGINE_ACTIONS_CCACTIONMANAGER_H
#define ENGINE_ACTIONS_CCACTIONMANAGER_H

// Owns the running actions of all nodes and steps them once per frame (the scheduler calls
// update before every other update). Actions may add or remove actions, their own or other
// nodes', from inside their step, and may even run an update of their own: every walk in
// progress keeps its place in a record of its own, which removals adjust (salvage flags,
// index adjustment, deferred deletion of an emptied entry that a walk stands on).

#include "engine/CCObject.h"
#include "engine/support/ccRecordPool.h"
#include "engine/support/ccStepOrder.h"

struct _ccArray;

namespace engine {

class CCAction;
class CCNode;

// The actions of one node. Plain record, zero-filled, from the manager's record pool.
struct ActionTargetEntry;
// One update's place in the walk over the entries.
struct ActionWalk;

class CCActionManager : public CCObject {
public:
    CCActionManager();
    // Removes every action of every node (without stopping them) and releases the nodes.
    ~CCActionManager() override;

    // Adds the action to the node's actions (creating the entry with the given paused flag;
    // an existing entry keeps its own) and starts it on the node. Both must be non-null.
    // The same action added twice is stepped twice per frame.
    void addAction(CCAction* pAction, CCNode* pTarget, bool paused);
    // Removes every action of the node and its entry; the actions are not stopped.
    void removeAllActionsFromTarget(CCObject* pTarget);
    // Removes the action from the actions of the node it was last started on; the action is
    // not stopped. Null, or an action that is not there, is ignored.
    void removeAction(CCAction* pAction);
    // The first action of the node with the tag, or null.
    CCAction* getActionByTag(int tag, CCObject* pTarget);
    // 0 for a node without actions.
    unsigned int numberOfRunningActionsInTarget(CCObject* pTarget);
    // Pausing a node without actions keeps no state: actions added later take the paused
    // flag given to addAction.
    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);

    // Steps every action of every unpaused node once, nodes in the order they got their
    // first action, each node's actions in the order they were added.
    void update(float dt) override;

protected:
    void removeActionAtIndex(unsigned int uIndex, ActionTargetEntry* pElement);
    // Deletes an entry that lost its last action, or leaves that to the walks standing on it.
    void deleteOrDeferActionTargetEntry(ActionTargetEntry* pElement);
    void deleteActionTargetEntry(ActionTargetEntry* pElement);
    void allocActionListForEntry(ActionTargetEntry* pElement);

    // The entries' storage: entries made one after another lie one after another, so the
    // walk below reads them in memory order. Declared first: it must outlive the entries,
    // which the destructor body removes.
    ccRecordPool m_entryPool;
    ActionTargetEntry* m_pTargets = nullptr;        // the hash table head
    // The entries in stepping order, with null where one was deleted (closed up outside
    // update). The hash table finds an entry; this array is what update walks, so that the
    // walk reads one array and not a chain of entries scattered over the heap.
    ccStepOrder<ActionTargetEntry> m_stepOrder;
    // The walks in progress, innermost first (an update run from inside a step nests); null
    // outside update.
    ActionWalk* m_pWalks = nullptr;
};

} // namespace engine

#endif
