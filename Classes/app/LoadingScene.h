#pragma once
// The scene shown while queued textures load: it pops itself 0.08 s after the texture loader's
// queue drained. Main thread only.

#include "Classes/app/GameScene.h"

class LoadingScene : public GameScene {
public:
    void initialize() override;
    void updateEvent() override;
    // The loading screen itself asks for no further loading.
    void loadSceneResources() override { m_resLoadWanted = false; }
};
