#include "Classes/map/TownUpdateRequest.h"

#include "Classes/map/field/TreasureGetInfoList.h"
#include "Classes/map/TownResultInfo.h"
#include "Classes/net/UserState.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/requests/ConnectRequestList.h"

// The place kind of a town.
static const int kTownUpdatePlaceKindTown = 2;

bool TownUpdateRequest::isUpdateNeeded()
{
    if (UserState::shared()->getPlaceKind() != kTownUpdatePlaceKindTown) return false;
    if (ConnectRequestList::shared()->has<TownUpdateRequest>()) return false;
    return UserSwitchInfo::hasPendingTypeZeroSwitch() || getTreasureCount() > 0 || TownResultInfo::shared()->hasEntries();
}

TownUpdateRequest* TownUpdateRequest::getQueued() { return ConnectRequestList::shared()->getOrAdd<TownUpdateRequest>(); }

engine::CCArray* TownUpdateRequest::takeQueuedRequests()
{
    ConnectRequestList* queue = ConnectRequestList::shared();
    if (queue->getCount() == 0) return nullptr;
    return queue->takeAll(isUpdateNeeded() ? new TownUpdateRequest() : nullptr);
}
