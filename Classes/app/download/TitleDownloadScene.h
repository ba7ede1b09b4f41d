#pragma once
// The download overlay of the title screen: any failed install resets the pool and the queue
// and the overlay closes as if the queue were done, without a notice, so that the title screen
// decides again what to fetch. Main thread only.

#include "Classes/app/download/DownloadScene.h"

class TitleDownloadScene : public DownloadScene {
public:
    TitleDownloadScene() : DownloadScene(nullptr) {}

    void onInstallError() override;
};
