#pragma once
// Asks the server for the notices of the four kinds and the player's read flags. Every sender
// sets the fetch value 4 before sending.

#include "Classes/net/requests/BaseRequest.h"

class NoticeUpdateRequest : public BaseRequest {
public:
    NoticeUpdateRequest() = default;
    const char* getRequestId() override { return "CQ4jTm2F"; }
    const char* getUrlPath() override { return "/actionSymbol/TqtzK84R.php"; }
    // "gM1w8m4y" {"8mD2v6IX": the fetch value}, the notice user group, the user id group and
    // the version group.
    void buildParams() override;

    virtual int getFetchValue() const { return m_fetchValue; }
    virtual void setFetchValue(int value) { m_fetchValue = value; }

private:
    int m_fetchValue = 1;
};
