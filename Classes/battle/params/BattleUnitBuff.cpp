#include "Classes/battle/params/BattleUnitBuff.h"

#include "Classes/data/text/TextManager.h"
#include "Classes/util/MainThread.h"
#include "Classes/battle/BattleUnit.h"
#include "Classes/util/text/ConvertHelpers.h"
#include "Classes/util/text/TextSplit.h"

#include <cstdint>

namespace {

constexpr int kUp = 1;
constexpr int kDown = 2;

// A run of rows in which kind, frame and description advance by their steps (all 0 for the
// repeated rows of one kind).
void addRows(std::vector<BuffKindRow>& rows, int firstKind, int kindStep, int count, int buffClass, int firstFrame,
             int frameStep, int sheet, int firstDesc, int descStep)
{
    for (int i = 0; i < count; ++i)
        rows.push_back({firstKind + i * kindStep, buffClass, firstFrame + i * frameStep, sheet, firstDesc + i * descStep});
}

void addRun(std::vector<BuffKindRow>& rows, int firstKind, int count, int buffClass, int firstFrame, int frameStep,
            int sheet, int firstDesc)
{
    addRows(rows, firstKind, 1, count, buffClass, firstFrame, frameStep, sheet, firstDesc, 1);
}

std::vector<BuffKindRow> buildKindTable()
{
    std::vector<BuffKindRow> rows;
    addRun(rows, 1, 4, 1, 0, 1, kUp, 0);
    addRun(rows, 39, 4, 1, 0, 1, kUp, 38);
    addRun(rows, 5, 4, 2, 0, 1, kDown, 4);
    rows.push_back({9, 1, 21, kUp, 8});
    rows.push_back({10, 2, 14, kDown, 9});
    addRun(rows, 12, 8, 1, 21, 0, kUp, 11);
    rows.push_back({21, 1, 5, kUp, 20});
    rows.push_back({20, 1, 4, kUp, 19});
    rows.push_back({22, 1, 6, kUp, 21});
    addRun(rows, 23, 8, 1, 7, 1, kUp, 22);
    addRun(rows, 31, 8, 2, 4, 1, kDown, 30);
    rows.push_back({47, 1, 15, kUp, 46});
    rows.push_back({48, 4, 16, kUp, 47});
    addRun(rows, 49, 4, 1, 21, 0, kUp, 48);
    rows.push_back({53, 2, 12, kDown, 52});
    rows.push_back({54, 2, 13, kDown, 53});
    rows.push_back({55, 1, 17, kUp, 54});
    rows.push_back({56, 3, -1, 0, 55});
    rows.push_back({204, 1, 19, kUp, 104});
    rows.push_back({57, 1, 19, kUp, 56});
    rows.push_back({58, 1, 20, kUp, 57});
    rows.push_back({59, 3, 22, kUp, 58});
    rows.push_back({60, 3, 23, kUp, 59});
    rows.push_back({61, 2, 15, kDown, 60});
    rows.push_back({62, 1, 21, kUp, 61});
    static const int frames63[24] = {46, 47, 48, 45, 42, 41, 43, 49, 40, 39, 38, 44,
                                     34, 35, 36, 33, 30, 29, 31, 37, 28, 27, 26, 32};
    for (int i = 0; i < 24; ++i) rows.push_back({63 + i, 1, frames63[i], kUp, 62 + i});
    addRun(rows, 87, 8, 1, 7, 1, kUp, 86);
    addRun(rows, 95, 6, 1, 21, 0, kUp, 94);
    rows.push_back({200, 1, 25, kUp, 100});
    addRun(rows, 201, 3, 3, 21, 0, kUp, 101);
    addRun(rows, 205, 4, 1, 21, 0, kUp, 105);
    rows.push_back({209, 1, 21, kUp, 108});
    addRows(rows, 215, 0, 3, 3, 25, 0, kUp, 109, 1);
    addRows(rows, 216, 0, 10, 2, 14, 0, kDown, 112, 1);
    addRows(rows, 217, 0, 10, 2, 14, 0, kDown, 122, 1);
    rows.push_back({218, 3, 14, kDown, 132});
    addRows(rows, 0, 0, 4, 0, 0, 0, 0, 0, 0);
    return rows;
}

}  // namespace

const std::vector<BuffKindRow>& BattleUnitBuff::kindTable()
{
    static const std::vector<BuffKindRow> table = buildKindTable();
    return table;
}

BattleUnitBuff* BattleUnitBuff::create()
{
    auto* buff = new BattleUnitBuff();
    buff->autorelease();
    return buff;
}

BattleUnitBuff::~BattleUnitBuff() = default;

engine::CCSprite* BattleUnitBuff::makeIcon(BattleUnitState* state)
{
    auto* buff = static_cast<BattleUnitBuff*>(state);
    const int sheet = buff->getIconSheet();
    if (sheet != 1 && sheet != 2) return nullptr;
    return createSheetIcon(sheet == 1 ? kUpSheet : kDownSheet, buff->getIconFrame());
}

engine::CCSprite* BattleUnitBuff::getIcon(bool fresh)
{
    return cachedIcon(fresh, &BattleUnitBuff::makeIcon, false);
}

engine::CCSprite* BattleUnitBuff::getListIcon()
{
    return cachedListIcon(&BattleUnitBuff::makeIcon, false);
}

void BattleUnitBuff::playAppliedEffect()
{
    setAppliedEffectShown(true);
}

BuffDescList* BuffDescList::shared()
{
    ASSERT_MAIN_THREAD("BuffDescList::shared");
    static BuffDescList* list = new BuffDescList();
    return list;
}

std::string BattleUnitBuff::getDescription()
{
    BuffDescList::shared();
    return TextManager::shared()->getText("BUFF_DESC_" + std::to_string(getTableRow().descNumber));
}

void BattleUnitBuff::setValuesText(const std::string& text)
{
    m_values = tokenize(text, ",");
}

std::string BattleUnitBuff::getValuesText() const
{
    std::string text;
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (i != 0) text += ',';
        text += m_values[i];
    }
    return text;
}

int BattleUnitBuff::getIntValue(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_values.size()) return 0;
    return StrToInt(m_values[static_cast<std::size_t>(index)]);
}

void BattleUnitBuff::setIntValue(int index, int value)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_values.size()) return;
    m_values[static_cast<std::size_t>(index)] = std::to_string(value);
}

const BuffKindRow& BattleUnitBuff::getTableRow() const
{
    const std::vector<BuffKindRow>& table = kindTable();
    std::size_t first = 0;
    bool found = false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].kind == m_kind) {
            first = i;
            found = true;
            break;
        }
    }
    if (!found) return table[0];
    long offset = 0;
    if (m_kind == 215) offset = getIntValue(0);
    if (m_kind == 216 || m_kind == 217) offset = static_cast<long>(getIntValue(0)) + 1;
    // The variant must stay within the kind's own rows.
    const std::size_t row = first + static_cast<std::size_t>(offset);
    if (offset < 0 || row >= table.size() || table[row].kind != m_kind) return table[first];
    return table[row];
}

int BattleUnitBuff::getIconFrame()
{
    if (m_iconFrame < 0) m_iconFrame = m_source == 7 ? 24 : getTableRow().iconFrame;
    return m_iconFrame;
}

bool BattleUnitBuff::isPlainlyRemovable() const
{
    return getTableRow().kind != 48 && m_source != 6 && m_source != 7;
}

int BattleUnitBuff::getStrength() const
{
    const auto itemOrZero = [this](int index) {
        return m_values.size() > static_cast<std::size_t>(index) ? getIntValue(index) : 0;
    };
    switch (m_kind) {
    case 201:
    case 203:
    case 215:
        return itemOrZero(3);
    case 202:
        return itemOrZero(5);
    case 200:
        return itemOrZero(7);
    default: {
        const int v = getIntValue(0);
        if (getBuffClass() != 2) return v;
        return v == INT32_MIN ? INT32_MAX : -v;
    }
    }
}

void BattleUnitBuff::tickTurn()
{
    if (m_turns < 1) return;
    if (m_countsWholeTurns) {
        BattleUnit* owner = getOwner();
        if (owner == nullptr || !owner->isOwnSideTurn()) return;
    }
    --m_turns;
}
