#include "Classes/app/GameScene.h"

#include "Classes/net/GameResponseParser.h"
#include "Classes/net/HttpConnector.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/requests/RequestData.h"

void GameScene::sendRequest(RequestData* request)
{
    sendRequestTo(getApiBaseUrl(), request);
}

void GameScene::sendRequestTo(const std::string& baseUrl, RequestData* request)
{
    if (request == nullptr)
        return;
    const char* path = request->getUrlPath();
    startConnection(baseUrl, path ? path : "", request);
}

void GameScene::startConnection(const std::string& baseUrl, const std::string& path, RequestData* request)
{
    m_waitingConnection = true;
    m_backgroundWait = request != nullptr && request->isBackground();
    HttpConnector::shared()->enqueue(baseUrl, path, request, GameResponseParser::shared());
}

std::string GameScene::getApiBaseUrl()
{
    return UrlSettings::getGameServerAppBase() + "/";
}

std::string GameScene::getApiHostPath()
{
    return UrlSettings::gameServerHost() + "/vemraProd/app";
}
