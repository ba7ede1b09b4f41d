#pragma once
// The town's report of switches, treasures and item use, in the least form the request queue
// needs: its id and path, and the hand-over of the queue when the player leaves a town. The
// town's own group is added with the town screens.

#include "Classes/net/requests/BaseRequest.h"

#include "engine/CCArray.h"

class TownUpdateRequest : public BaseRequest {
public:
    TownUpdateRequest() = default;
    const char* getRequestId() override { return "G1hQM8Dr"; }
    const char* getUrlPath() override { return "/actionSymbol/0ZJzH2qY.php"; }

    // In a town (place kind 2) with no town update queued yet, when a reported switch change
    // is pending, treasures were obtained or the town result holds entries.
    static bool isUpdateNeeded();
    // The town update waiting in the request queue (the first one), else a new one appended
    // to the queue: asked twice, the same request.
    static TownUpdateRequest* getQueued();
    // Leaving a town: null with an empty queue; otherwise a new list (reference count 1) with
    // a new town update first when one is needed, then the queued requests in order. The
    // queue is emptied; the list holds the references the queue held.
    static engine::CCArray* takeQueuedRequests();
};
