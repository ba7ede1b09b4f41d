#pragma once
// The small running creature that the connecting and download screens show while they wait: a
// part-based animation cut from one texture by its part-layout table and played by its run
// sequence, drawn on a node that stands on a shared layer and is advanced with the other edge
// animations. Main thread only.

#include "Classes/app/EdgeAnimeList.h"

#include <string>

namespace engine {
class CCNode;
class CCTexture2D;
}

class EdgeAnimeCgg;

class LoadingRunnerAnime : public EdgeAnime {
public:
    static constexpr const char* kTexturePath = "edge/plumet_01/plumet_01.png";
    static constexpr const char* kLayoutPath = "edge/plumet_01/plumet_cgg_01.csv";
    static constexpr const char* kRunPath = "edge/plumet_01/plumet_cgs_run_01.csv";
    static constexpr int kRunAnimationId = 1;
    static constexpr float kScale = 0.7f;

    // Autoreleased; not shown anywhere yet and drawing nothing until set up.
    static LoadingRunnerAnime* create();
    ~LoadingRunnerAnime() override;

    // Reads the texture, the part layout and the run sequence from the bound archives and shows
    // the sequence's first frame. False, and nothing drawn, when any of them is missing.
    bool setUp(const std::string& texturePath, const std::string& layoutPath, const std::string& runPath);

    // Plays the run sequence (its frames last 1/60 s each times their duration) from the start
    // again after its last frame.
    void advance(float dt) override;
    engine::CCNode* getSprite() const override { return m_node; }
    float getElapsed() const { return m_elapsed; }
    // The cell group on screen; -1 before the first frame is drawn.
    int getShownGroup() const { return m_shownGroup; }

private:
    LoadingRunnerAnime();
    // Replaces the part sprites by those of the current frame's group at its offset.
    void showCurrentFrame();

    engine::CCNode* m_node;                    // retained
    engine::CCTexture2D* m_texture = nullptr;  // retained
    EdgeAnimeCgg* m_layout = nullptr;          // retained
    float m_elapsed = 0.0f;
    float m_frameTime = 0.0f;  // 1/60 s steps spent on the current frame
    int m_shownGroup = -1;
};

// A new runner (autoreleased) set up from the creature's own files.
LoadingRunnerAnime* createLoadingRunnerAnime();
// Puts the runner's node on the shared layer, near the middle of the window, adds it to the
// running edge animations and advances it by one frame.
void showLoadingRunner(LoadingRunnerAnime* runner, int layerIndex);
// Takes the runner off the running edge animations and its node off its layer.
void hideLoadingRunner(LoadingRunnerAnime* runner);
