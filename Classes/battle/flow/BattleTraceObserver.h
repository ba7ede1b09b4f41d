#pragma once
// The battle trace: an observer set on the battle state receives frame-stamped events of the
// running battle and, at its end, a hash of the whole battle state. Tests and tools use it to
// follow a battle frame by frame and to compare two runs of one seed. With no observer set the
// emitting code costs one pointer test (BattleState::trace is inline and returns at once).
//
// Events carry the frame of the battle clock, the kind, the unit concerned (its side and party
// index; 0 and -1 without a unit) and up to three values whose meaning the kind gives:
// - Turn: a = the turn count, b = the active side.
// - ActionStart: a = the action kind, b = the action index.
// - HitDecision: a = 1 hit / 0 miss, b = the hit type, c = the target's party index.
// - AppliedRecord: a = the hit type, b = the amount applied, c = the HP after it.
// - ActionState: a = the state entered (13 knocked out, 14 absent, 40/41 warping out and in).
// - BuffChange, AilmentChange: a = the kind, b = 1 added / 0 removed, c = the value or turns.
// - ItemPaidOut: a = the item id, b = the count.
// - BattleEnd: a = the result (1 victory, 2 defeat).

#include <cstdint>
#include <string>

enum class BattleTraceKind {
    Turn,
    ActionStart,
    HitDecision,
    AppliedRecord,
    ActionState,
    BuffChange,
    AilmentChange,
    ItemPaidOut,
    BattleEnd,
};

// The kind's name as the trace writers print it.
const char* battleTraceKindName(BattleTraceKind kind);

struct BattleTraceEvent {
    int frame = 0;
    BattleTraceKind kind = BattleTraceKind::Turn;
    int side = 0;
    int partyIndex = -1;
    int a = 0;
    int b = 0;
    int c = 0;
    std::string text;
};

class BattleTraceObserver {
public:
    virtual ~BattleTraceObserver() = default;
    virtual void onBattleEvent(const BattleTraceEvent& event) = 0;
    // The hash of the battle state at the end of the battle (BattleState::computeStateHash).
    virtual void onFinalStateHash(int frame, std::uint64_t hash) = 0;
};
