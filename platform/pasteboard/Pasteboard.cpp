#include "platform/pasteboard/Pasteboard.h"

namespace platform {

Pasteboard& Pasteboard::general()
{
    static Pasteboard board;
    return board;
}

void Pasteboard::setValue(const std::string& value, const std::string& type)
{
    m_values[type] = value;
    ++m_writes;
}

std::string Pasteboard::value(const std::string& type) const
{
    auto it = m_values.find(type);
    return it == m_values.end() ? std::string() : it->second;
}

bool Pasteboard::hasValue(const std::string& type) const
{
    return m_values.count(type) != 0;
}

void Pasteboard::reset()
{
    m_values.clear();
    m_writes = 0;
}

}  // namespace platform
