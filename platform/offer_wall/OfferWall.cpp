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

int OfferWall::createPlacement(const std::string& name, OfferWallPlacementListener* listener)
{
    m_calls.push_back("create:" + name);
    if (m_failPlacementCreation) return 0;
    const int handle = m_nextHandle++;
    m_placements[handle] = Placement{name, listener, false};
    return handle;
}

void OfferWall::releasePlacement(int handle)
{
    auto it = m_placements.find(handle);
    if (it == m_placements.end()) return;
    m_calls.push_back("release:" + it->second.name);
    m_placements.erase(it);
}

OfferWall::Placement* OfferWall::findPlacement(int handle)
{
    auto it = m_placements.find(handle);
    return it == m_placements.end() ? nullptr : &it->second;
}

void OfferWall::requestContent(int handle)
{
    Placement* placement = findPlacement(handle);
    if (!placement) return;
    m_calls.push_back("request:" + placement->name);
    placement->ready = false;
    if (m_deferAnswers) return;
    if (!m_connected) {
        fireRequestFailed(handle, "not connected");
        return;
    }
    fireRequestSucceeded(handle, m_available);
    if (m_available) fireContentReady(handle);
}

bool OfferWall::isContentReady(int handle) const
{
    auto it = m_placements.find(handle);
    return it != m_placements.end() && it->second.ready;
}

void OfferWall::showContent(int handle)
{
    Placement* placement = findPlacement(handle);
    if (!placement || !placement->ready) return;
    m_calls.push_back("present:" + placement->name);
    placement->ready = false;
    if (placement->listener) placement->listener->contentDidAppear();
}

void OfferWall::dismissContent(int handle)
{
    Placement* placement = findPlacement(handle);
    if (placement && placement->listener) placement->listener->contentDidDisappear();
}

void OfferWall::fireRequestSucceeded(int handle, bool contentAvailable)
{
    Placement* placement = findPlacement(handle);
    if (placement && placement->listener) placement->listener->requestDidSucceed(contentAvailable);
}

void OfferWall::fireRequestFailed(int handle, const std::string& error)
{
    Placement* placement = findPlacement(handle);
    if (placement && placement->listener) placement->listener->requestDidFail(error);
}

void OfferWall::fireContentReady(int handle)
{
    Placement* placement = findPlacement(handle);
    if (!placement) return;
    placement->ready = true;
    if (placement->listener) placement->listener->contentIsReady();
}

void OfferWall::reset()
{
    *this = OfferWall();
}

}  // namespace platform
