#pragma once
// The screen of a required application update: the server's message as a notice over an empty
// screen; closing it opens the store address (only an "http://" or "https://" one; anything
// else opens nothing) and ends the process with status 1 through the quit hook. No request, no
// download, no header, no way back. Main thread only.

#include "Classes/app/GameScene.h"

class AppVersionupScene : public GameScene {
public:
    AppVersionupScene();

    void sendInitialRequest() override;
    void checkResourceDownload() override;
    void onSceneStart() override;
    void initialize() override;
    void updateEvent() override {}
    void setupHeader() override {}
    void onBack() override {}
    void onNoticeClosed(int popupId) override;
};
