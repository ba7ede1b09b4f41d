#pragma once
// The requests that buy the town shop's picked items.

#include "engine/CCArray.h"

// A new array (reference count 1) of new requests: a TownUpdateRequest first when the town
// state has to be reported (the shop's condition), then one ItemBuyRequest per batch of at
// most 20 picked entries (UserState's selected items, in order; an empty pick list still gives
// one request with an empty text and a total of 0). Each batch queues a gil use of its total
// under "Town Shop"; at the end the queued item balances are settled.
engine::CCArray* buildTownShopRequests(bool reportTownFirst);
