#include "Classes/net/WrapAsyncHttpConnector.h"

#include "Classes/net/ResponseParserInterface.h"
#include "Classes/net/requests/RequestData.h"

WrapAsyncHttpConnector::WrapAsyncHttpConnector(const std::string& baseUrl, const std::string& path,
                                               RequestData* request, ResponseParserInterface* parser)
    : m_path(path), m_baseUrl(baseUrl), m_parser(parser), m_request(request)
{
}

WrapAsyncHttpConnector::~WrapAsyncHttpConnector()
{
    if (m_request)
        m_request->release();
    if (m_connection)
        m_connection->release();
}

std::string WrapAsyncHttpConnector::makeApiUrl() const
{
    return m_baseUrl + "php/gme" + m_path;
}

void WrapAsyncHttpConnector::start()
{
    m_errorMessage.clear();
    m_rejected = false;
    m_finished = false;
    if (m_request)
        m_request->prepareParams();
    startConnection();
}

void WrapAsyncHttpConnector::retry()
{
    m_rejected = false;
    m_finished = false;
    m_held = false;
    if (m_connection && m_connection->isNotFoundError())
        m_path = "/actionSymbol/action.php";
    // The groups were prepared by the first attempt; the body is built anew from them.
    startConnection();
}

void WrapAsyncHttpConnector::startConnection()
{
    if (m_connection)
        m_connection->release();
    m_connection = new AsyncHttpConnector();
    m_connection->start(makeApiUrl(), m_request ? m_request->getRequestId() : "", m_request, this);
}

void WrapAsyncHttpConnector::onFinished(const std::string& text)
{
    if (m_parser && m_request) {
        if (m_request->isBackground())
            m_parser->parseResponseAsync(text, m_request);
        else if (!m_parser->parseResponse(text, m_request))
            m_rejected = true;
    }
    m_finished = true;
    // Safe inside the connection's own callback: it holds itself until the callback returns.
    if (m_connection) {
        m_connection->release();
        m_connection = nullptr;
    }
}

bool WrapAsyncHttpConnector::isError() const
{
    return m_rejected || (m_connection && (m_held || m_connection->isError()));
}

bool WrapAsyncHttpConnector::isFinished() const
{
    return m_finished && (!m_connection || m_connection->isFinished());
}
