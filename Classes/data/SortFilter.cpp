#include "Classes/data/SortFilter.h"

#include "Classes/data/SortFilterList.h"
#include "Classes/util/text/ConvertHelpers.h"

SortFilter::SortFilter(int type, int sub) : m_type(type), m_sub(sub) {}

SortFilter::SortFilter(const std::string& text)
{
    const std::vector<std::string> fields = split(text, ":");
    if (fields.size() != 6) return;
    m_type = StrToInt(fields[0]);
    m_sub = StrToInt(fields[1]);
    m_sortKey = StrToInt(fields[2]);
    m_order = StrToInt(fields[3]);
    if (!fields[4].empty()) m_values = splitToInts(fields[4], "_");
    m_flag = StrToInt(fields[5]);
}

SortFilter* SortFilter::create(int type, int sub)
{
    SortFilter* filter = new SortFilter(type, sub);
    filter->autorelease();
    return filter;
}

SortFilter* SortFilter::createFromText(const std::string& text)
{
    SortFilter* filter = new SortFilter(text);
    filter->autorelease();
    return filter;
}

int SortFilter::getValueAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_values.size()) return 0;
    return m_values[static_cast<std::size_t>(index)];
}

void SortFilter::setValueAt(int value, int index)
{
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (at >= m_values.size()) m_values.resize(at + 1, 0);
    m_values[at] = value;
}

void SortFilter::addBits(int bits, int index) { setValueAt(getValueAt(index) | bits, index); }

void SortFilter::removeBits(int bits, int index)
{
    // Removing from a group that does not exist yet leaves the values as they are.
    if (index < 0 || static_cast<std::size_t>(index) >= m_values.size()) return;
    m_values[static_cast<std::size_t>(index)] &= ~bits;
}

void SortFilter::clearValues()
{
    for (int& value : m_values) value = 0;
}

void SortFilter::updateFlag()
{
    m_flag = 0;
    for (int value : m_values)
        if (value != 0) m_flag = 1;
}

void SortFilter::resetFlagAndSave(SortFilter* filter)
{
    if (filter == nullptr) return;
    filter->m_flag = 0;
    SortFilterList::save();
}

void SortFilter::applyDefaultSort()
{
    auto set = [this](int key, int order) {
        m_sortKey = key;
        m_order = order;
    };
    switch (m_type) {
    case 210:
    case 230:
    case 280:
    case 300:
    case 332:
    case 350:
        set(8, 1);
        break;
    case 240:
        if (m_sub == 0 || m_sub == 1) set(2, 1);
        else if (m_sub == 2 || m_sub == 3) set(3, 1);
        else if (m_sub == 4 || m_sub == 5) set(6, 0);
        break;
    case 250:
        set(0, 0);
        break;
    case 1402:
        set(0, 1);
        break;
    case 920002:
        set(14, 1);
        break;
    default:
        break;
    }
}

void SortFilter::toText(std::string& text) const
{
    text += intToString(m_type);
    text += ':';
    text += intToString(m_sub);
    text += ':';
    text += intToString(m_sortKey);
    text += ':';
    text += intToString(m_order);
    text += ':';
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0) text += '_';
        text += intToString(m_values[i]);
    }
    text += ':';
    text += intToString(m_flag);
}

bool isKindBitSelected(int mask, int kind, int count)
{
    return kind >= 1 && kind <= count && kind <= 31 && (mask & (1 << (kind - 1))) != 0;
}

bool matchesPositiveEntryBits(int mask, const std::array<int, 8>& numbers, bool noneBit)
{
    bool anyPositive = false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] <= 0) continue;
        anyPositive = true;
        if ((mask & (1 << i)) != 0) return true;
    }
    return noneBit && !anyPositive && (mask & 0x100) != 0;
}

bool SortFilter::matchesKindBits(int kind) const
{
    const int mask = getValueAt(1);
    if (m_flag == 0 || mask == 0) return true;
    return isKindBitSelected(mask, kind, 5);
}

bool SortFilter::matchesKindTwoOrThree(int kind) const
{
    const int mask = getValueAt(0);
    if (m_flag == 0 || mask == 0) return true;
    return ((mask & 1) != 0 && kind == 2) || ((mask & 2) != 0 && kind == 3);
}

bool SortFilter::matchesKindValue(int kind) const
{
    const int mask = getValueAt(1);
    return mask == 0 || isKindBitSelected(mask, kind, 4);
}

bool SortFilter::matchesSecondKindValue(int secondKind) const
{
    const int mask = getValueAt(2);
    return mask == 0 || isKindBitSelected(mask, secondKind, 5);
}

bool SortFilter::matchesListValue(const std::array<int, 8>& numbers) const
{
    const int mask = getValueAt(3);
    return mask == 0 || matchesPositiveEntryBits(mask, numbers, true);
}

bool SortFilter::matchesThreeValues(int kind, int secondKind, const std::array<int, 8>& numbers) const
{
    if (m_flag == 0) return true;
    return matchesKindValue(kind) && matchesSecondKindValue(secondKind) && matchesListValue(numbers);
}

SortFilter* getFriendListFilter() { return SortFilterList::findOrAddFilter(SortFilterList::shared(), 401, 0); }

SortFilter* getSupporterListFilter() { return SortFilterList::findOrAddFilter(SortFilterList::shared(), 10015, 0); }
