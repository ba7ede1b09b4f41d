#pragma once
// Reports the notices opened on this device since the last report. The read list is taken
// (and emptied) when the request is built, whether or not it is then sent.

#include "Classes/net/requests/BaseRequest.h"

#include <string>

class NoticeReadUpdateRequest : public BaseRequest {
public:
    NoticeReadUpdateRequest() = default;
    const char* getRequestId() override { return "pC3a2JWU"; }
    const char* getUrlPath() override { return "/actionSymbol/j6kSWR3q.php"; }
    // "p4U2NosZ" {"goAiX84L": read ids, "X3bZ86C7": second text} (empty texts left out), the
    // notice user group, the user id group and the version group.
    void buildParams() override;

    virtual const std::string& getReadIds() const { return m_readIds; }
    virtual void setReadIds(const std::string& ids) { m_readIds = ids; }
    virtual const std::string& getSecondText() const { return m_secondText; }
    virtual void setSecondText(const std::string& text) { m_secondText = text; }

    // Null when the read list is empty; else a new request (reference count 1, as every
    // request is handed to the transport) of the joined ids, the read list emptied.
    static NoticeReadUpdateRequest* createFromReadList();

private:
    std::string m_readIds;
    std::string m_secondText;
};
