#include "Classes/net/HttpConnector.h"

#include "Classes/data/text/MessageState.h"
#include "Classes/net/AsyncHttpConnector.h"
#include "Classes/net/NetworkReachable.h"
#include "Classes/net/WrapAsyncHttpConnector.h"
#include "Classes/net/requests/RequestData.h"

#include "Classes/util/platform/PlatformHelpers.h"

#include <algorithm>
#include <sstream>

namespace {
// A server message of this kind holds the finished exchange until it was shown.
constexpr int kHttpConnectorHoldingMessageKind = 6;
}  // namespace

HttpConnector* HttpConnector::shared()
{
    static HttpConnector* s_shared = new HttpConnector();
    return s_shared;
}

HttpConnectorBkgd* HttpConnectorBkgd::shared()
{
    static HttpConnectorBkgd* s_shared = new HttpConnectorBkgd();
    return s_shared;
}

HttpConnector::~HttpConnector()
{
    for (WrapAsyncHttpConnector* wrapper : m_queue)
        wrapper->release();
}

void HttpConnector::enqueue(const std::string& baseUrl, const std::string& path, RequestData* request,
                            ResponseParserInterface* parser)
{
    auto* wrapper = new WrapAsyncHttpConnector(baseUrl, path, request, parser);
    m_queue.push_back(wrapper);
    startNext(wrapper);
}

void HttpConnector::startNext(WrapAsyncHttpConnector* wrapper)
{
    if (m_current || !wrapper)
        return;
    MessageState::shared()->clear();
    m_current = wrapper;
    wrapper->start();
    m_retryCount = 0;
}

bool HttpConnector::isRunning() const
{
    return m_current && !m_current->isFinished() && !m_current->isError();
}

bool HttpConnector::isCurrentBackground() const
{
    return m_current && m_current->getRequest() && m_current->getRequest()->isBackground();
}

bool HttpConnector::hasError() const
{
    return m_current && m_current->isError();
}

void HttpConnector::retry()
{
    if (!isNetworkReachable())
        return;
    if (m_current)
        m_current->retry();
    ++m_retryCount;
}

void HttpConnector::retryCurrent()
{
    std::ostringstream version;
    version << getSystemVersion();
    if (version.str() == "8.2" && !isNetworkReachable())
        return;
    if (!m_current)
        return;
    m_current->retry();
    ++m_retryCount;
}

void HttpConnector::removeWrapper(WrapAsyncHttpConnector* wrapper)
{
    m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), wrapper), m_queue.end());
    if (m_current == wrapper)
        m_current = nullptr;
    wrapper->release();
}

void HttpConnector::removeCurrent()
{
    if (m_current && !isRunning())
        removeWrapper(m_current);
}

bool HttpConnector::isAllFinished() const
{
    return std::all_of(m_queue.begin(), m_queue.end(),
                       [](WrapAsyncHttpConnector* wrapper) { return wrapper->isError() || wrapper->isFinished(); });
}

void HttpConnector::cancelAll()
{
    for (WrapAsyncHttpConnector* wrapper : std::deque<WrapAsyncHttpConnector*>(m_queue))
        if (wrapper != m_current)
            removeWrapper(wrapper);
    if (m_current && m_current->isError())
        removeWrapper(m_current);
}

void HttpConnector::update()
{
    AsyncHttpConnector::pump();
    if (m_current) {
        WrapAsyncHttpConnector* wrapper = m_current;
        if (wrapper->isError()) {
            if (!isCurrentBackground())
                return;
        } else if (!wrapper->isFinished()) {
            return;
        } else {
            MessageState* message = MessageState::shared();
            if (!message->hasMessage()) {
                if (wrapper->getRequest())
                    wrapper->getRequest()->onSucceeded();
            } else if (message->getKind() == kHttpConnectorHoldingMessageKind) {
                wrapper->setHeld(true);
            }
        }
        if (!wrapper->isHeld())
            removeCurrent();
        if (m_current)
            return;
    }
    if (!m_queue.empty())
        startNext(m_queue.front());
}
