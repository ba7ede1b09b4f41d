#include "tests/support/BattleTraceWriter.h"

#include <iomanip>
#include <locale>

namespace testsupport {

void BattleTraceWriter::onBattleEvent(const BattleTraceEvent& event)
{
    m_out.imbue(std::locale::classic());
    m_out << event.frame << ' ' << battleTraceKindName(event.kind) << ' ' << event.side << ':' << event.partyIndex << ' '
          << event.a << ' ' << event.b << ' ' << event.c;
    if (!event.text.empty()) m_out << ' ' << event.text;
    m_out << '\n';
}

void BattleTraceWriter::onFinalStateHash(int frame, std::uint64_t hash)
{
    m_out.imbue(std::locale::classic());
    m_out << frame << " hash " << std::hex << std::setw(16) << std::setfill('0') << hash << std::dec << std::setfill(' ')
          << '\n';
}

}  // namespace testsupport
