#pragma once
// The scene base of the game's screens, in the least form its connection hooks need: how a
// screen sends a request to the game server and the two marks the per-frame update reads. The
// entry pipeline, header, footer and popups come with the full scene base.

#include "Classes/app/BaseScene.h"

#include <string>

class RequestData;

class GameScene : public BaseScene {
public:
    // Sends the request to the game server's API; takes over the caller's reference.
    void sendRequest(RequestData* request);
    // The same under another base URL.
    void sendRequestTo(const std::string& baseUrl, RequestData* request);
    // Marks the scene as waiting (in the background when the request is) and queues the
    // exchange on the process-wide connector with the process-wide parser.
    void startConnection(const std::string& baseUrl, const std::string& path, RequestData* request);

    // scheme + "://" + getApiHostPath() + "/".
    static std::string getApiBaseUrl();
    // The game server's host followed by "/vemraProd/app".
    static std::string getApiHostPath();

    bool isWaitingConnection() const { return m_waitingConnection; }
    bool isBackgroundWait() const { return m_backgroundWait; }

private:
    bool m_waitingConnection = false;
    bool m_backgroundWait = false;
};
