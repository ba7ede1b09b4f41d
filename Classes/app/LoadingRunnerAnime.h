#pragma once
// The small running creature that the connecting and download screens show while they wait.
// Until the effect runtime brings the real edge animation this is its stand-in: a node that
// stands on a shared layer and is advanced with the other edge animations. Main thread only.

#include "Classes/app/EdgeAnimeList.h"

namespace engine {
class CCNode;
}

class LoadingRunnerAnime : public EdgeAnime {
public:
    // Autoreleased; not shown anywhere yet.
    static LoadingRunnerAnime* create();
    ~LoadingRunnerAnime() override;

    void advance(float dt) override { m_elapsed += dt; }
    engine::CCNode* getSprite() const override { return m_node; }
    float getElapsed() const { return m_elapsed; }

private:
    LoadingRunnerAnime();
    engine::CCNode* m_node;  // retained
    float m_elapsed = 0.0f;
};

// A new runner (autoreleased).
LoadingRunnerAnime* createLoadingRunnerAnime();
// Puts the runner's node on the shared layer and adds it to the running edge animations.
void showLoadingRunner(LoadingRunnerAnime* runner, int layerIndex);
// Takes the runner off the running edge animations and its node off its layer.
void hideLoadingRunner(LoadingRunnerAnime* runner);
