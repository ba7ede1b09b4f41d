#include "Classes/home/NoticeReadUpdateRequest.h"

#include "Classes/home/InformationParameter.h"
#include "Classes/net/JsonGroup.h"
#include "Classes/net/JsonNode.h"

void NoticeReadUpdateRequest::buildParams()
{
    JsonNode* node = newGroup("p4U2NosZ")->newNode();
    node->setString("goAiX84L", m_readIds);
    node->setString("X3bZ86C7", m_secondText);
    addNoticeUserInfo();
    addSignalKey();
    addVersionInfo();
}

NoticeReadUpdateRequest* NoticeReadUpdateRequest::createFromReadList()
{
    InformationParameter* parameter = InformationParameter::shared();
    const std::string ids = parameter->joinReadNotices();
    if (ids.empty())
        return nullptr;
    auto* request = new NoticeReadUpdateRequest();
    request->setReadIds(ids);
    parameter->clearReadNotices();
    return request;
}
