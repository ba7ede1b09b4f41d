#pragma once
// The map update of a mission map, queued by the field map when a sub-quest advances.

#include "Classes/mission/MapUpdateRequest.h"

class MissionUpdateRequest : public MapUpdateRequest {
public:
    MissionUpdateRequest() = default;
    const char* getRequestId() override { return "j5JHKq6S"; }
    const char* getUrlPath() override { return "/actionSymbol/fRDUy3E2.php"; }
    int getUpdateKind() override { return 1; }
    // "jQsE54Iz" with the current mission id (its switch text is empty and left out).
    void buildOwnParams() override;

    // The first queued mission update request, or null.
    static MissionUpdateRequest* findQueued();
};
