#include "Classes/data/text/MessageState.h"

MessageState* MessageState::shared()
{
    static MessageState* state = new MessageState();
    return state;
}

MessageState::~MessageState() = default;

std::uint16_t MessageState::getSubKind()
{
    return m_subKind;
}

void MessageState::setSubKind(std::uint16_t subKind)
{
    m_subKind = subKind;
}

void MessageState::clear()
{
    m_messageKey.clear();
    m_title.clear();
}
