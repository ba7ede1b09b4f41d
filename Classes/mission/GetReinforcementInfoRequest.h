#pragma once
// Asks the server for the support candidates of the next mission. Least form: the friend list
// and the candidate table it reuses do not exist yet, so it always asks for a new list with an
// empty friend text; the supporter's user id goes when a target is set.

#include "Classes/net/requests/BaseRequest.h"

#include <string>

class GetReinforcementInfoRequest : public BaseRequest {
public:
    GetReinforcementInfoRequest() = default;
    const char* getRequestId() override { return "AJhnI37s"; }
    const char* getUrlPath() override { return "/actionSymbol/hXMoLwgE.php"; }
    // "I53AVzSo", then the common groups.
    void buildParams() override;

    const std::string& getTargetUserId() const { return m_targetUserId; }
    void setTargetUserId(const std::string& userId) { m_targetUserId = userId; }

private:
    std::string m_targetUserId;
};
