#pragma once
// Prints a battle trace, one line an event ("frame kind side:index a b c [text]") and a last
// line with the final state hash in hex, so two runs of one seed can be compared line by line.

#include "Classes/battle/flow/BattleTraceObserver.h"

#include <ostream>

namespace testsupport {

class BattleTraceWriter : public BattleTraceObserver {
public:
    explicit BattleTraceWriter(std::ostream& out) : m_out(out) {}
    void onBattleEvent(const BattleTraceEvent& event) override;
    void onFinalStateHash(int frame, std::uint64_t hash) override;

private:
    std::ostream& m_out;
};

}  // namespace testsupport
