#include "Classes/home/NoticeUpdateRequest.h"

#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"

#include <string>

void NoticeUpdateRequest::buildParams()
{
    newGroup("gM1w8m4y")->newNode()->setString("8mD2v6IX", std::to_string(m_fetchValue));
    addNoticeUserInfo();
    addSignalKey();
    addVersionInfo();
}
