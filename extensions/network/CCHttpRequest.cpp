#include "extensions/network/CCHttpRequest.h"

namespace engine::extension {

CCHttpRequest::~CCHttpRequest()
{
    CC_SAFE_RELEASE(m_target);
}

void CCHttpRequest::setRequestData(const char* buffer, std::size_t length)
{
    if (buffer == nullptr) {
        m_requestData.clear();
        return;
    }
    m_requestData.assign(buffer, buffer + length);
}

void CCHttpRequest::setResponseCallback(CCObject* target, SEL_HttpResponse selector)
{
    CC_SAFE_RETAIN(target);
    CC_SAFE_RELEASE(m_target);
    m_target = target;
    m_selector = selector;
}

}  // namespace engine::extension
