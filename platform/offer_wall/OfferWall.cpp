#include "platform/offer_wall/OfferWall.h"

namespace platform {

OfferWall& OfferWall::shared()
{
    static OfferWall wall;
    return wall;
}

bool OfferWall::connect()
{
    m_calls.push_back("connect");
    m_connected = m_connectResult;
    return m_connected;
}

bool OfferWall::isOfferAvailable()
{
    m_calls.push_back("available");
    return m_connected && m_available;
}

bool OfferWall::show(const std::string& placement)
{
    m_calls.push_back("show:" + placement);
    return m_connected && m_showResult;
}

void OfferWall::setUserLevel(int level)
{
    m_calls.push_back("level:" + std::to_string(level));
}

void OfferWall::reset()
{
    *this = OfferWall();
}

}  // namespace platform
