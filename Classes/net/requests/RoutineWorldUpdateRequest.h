#pragma once
// The periodic world refresh, queued by the mission start screens; the common groups only.

#include "Classes/net/requests/BaseRequest.h"

class RoutineWorldUpdateRequest : public BaseRequest {
public:
    RoutineWorldUpdateRequest() = default;
    const char* getRequestId() override { return "6H1R9WID"; }
    const char* getUrlPath() override { return "/actionSymbol/oR1psQ5B.php"; }
};
