#include "extensions/network/CCHttpResponse.h"

#include "extensions/network/CCHttpRequest.h"

namespace engine::extension {

CCHttpResponse::CCHttpResponse(CCHttpRequest* request) : m_httpRequest(request)
{
    CC_SAFE_RETAIN(m_httpRequest);
}

CCHttpResponse::~CCHttpResponse()
{
    CC_SAFE_RELEASE(m_httpRequest);
}

}  // namespace engine::extension
