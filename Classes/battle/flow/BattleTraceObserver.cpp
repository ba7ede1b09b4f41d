#include "Classes/battle/flow/BattleTraceObserver.h"

const char* battleTraceKindName(BattleTraceKind kind)
{
    switch (kind) {
    case BattleTraceKind::Turn: return "turn";
    case BattleTraceKind::ActionStart: return "action";
    case BattleTraceKind::HitDecision: return "hit";
    case BattleTraceKind::AppliedRecord: return "applied";
    case BattleTraceKind::ActionState: return "state";
    case BattleTraceKind::BuffChange: return "buff";
    case BattleTraceKind::AilmentChange: return "ailment";
    case BattleTraceKind::ItemPaidOut: return "item";
    case BattleTraceKind::BattleEnd: return "end";
    }
    return "?";
}
