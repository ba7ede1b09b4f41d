#pragma once
// The periodic refresh of the home screen's data (badges, events, notices). Sent in the
// background (parsed on the worker, dropped on failure, no connecting screen) or in the
// foreground, as its sender chooses. The common groups only.

#include "Classes/net/requests/BaseRequest.h"

class RoutineHomeUpdateRequest : public BaseRequest {
public:
    explicit RoutineHomeUpdateRequest(int background) : m_background(background) {}
    const char* getRequestId() override { return "Daud71Hn"; }
    const char* getUrlPath() override { return "/actionSymbol/1YWTzU9h.php"; }
    bool isBackground() override { return m_background != 0; }
    // The answer has been read: the login screen waits for it (bounded) before the banners.
    void onSucceeded() override { setAnswered(true); }

    // Whether an answer of this request arrived since the flag was last cleared.
    static bool isAnswered();
    static void setAnswered(bool answered);

private:
    int m_background;
};
