#pragma once
// The help menu's ties to the scene framework: it slides in from the right with header, footer
// and ticker, back goes to the menu top without fading, and the screen needs no download
// check. Its pages and their logic belong to the settings screens.

#include "Classes/app/GameScene.h"

class HowToPlay : public GameScene {
public:
    static constexpr int kMenuTopSceneId = 1200;

    void initialize() override {}
    // The base start, the slide flags, header and footer slid in, the ticker; a first entry
    // clears the content layers.
    void onSceneStart() override;
    void updateEvent() override {}
    void checkResourceDownload() override { m_downloadCheck = false; }
    // The cancel sound, then the menu top.
    void onBack() override;

    bool isDownloadCheck() const { return m_downloadCheck; }

private:
    bool m_downloadCheck = true;
};
