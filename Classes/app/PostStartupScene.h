#pragma once
// The scene after the start-up cards (and after a language change): it has no screen of its
// own. It asks for the game settings (state 1), then for the background-download information
// (state 2); the master files listed there that are not on the device are fetched under the
// download screen (state 3) while those already there are reloaded; then the missing resources
// of the "PRE_TUTO" group are fetched the same way (state 5); finally (state 6) it enters the
// title, or the initialisation scene for a pending "gacha" deep link, and rests in state 0.
// With nothing to fetch it passes 2 -> 4 -> 6 and leaves two frames after the answers. A server
// message holds it where it is; the notice dispatcher decides what closing it does.

#include "Classes/app/GameScene.h"

class BackgroundDownloader;

class PostStartupScene : public GameScene {
public:
    static constexpr int kInitializeSceneId = 2;
    static constexpr const char* kPreTutorialGroup = "PRE_TUTO";

    // Autoreleased, not entered.
    static PostStartupScene* create();
    ~PostStartupScene() override;

    virtual int getValue() const { return m_value; }
    virtual void setValue(int value) { m_value = value; }

    void initialize() override {}
    void onSceneStart() override {}
    void releaseLayers() override {}
    void sendInitialRequest() override;
    void loadSceneResources() override;
    bool checkServerMessage() override;
    void addLayoutControl(LayoutControl*) override {}
    void updateEvent() override;
    void setupHeader() override {}
    void onBack() override {}
    // The download screen's end: 3 becomes 4 and 5 becomes 6.
    void releaseSceneResources() override;
    void onNoticeClosed(int) override {}

    // Pushes the download screen (mode 2, no progress display) with this scene as its parent.
    void openInitialDownload();
    // The title through the scene factory, or the initialisation scene for the "gacha" link.
    void goToNextScene();

    int getState() const { return m_state; }
    BackgroundDownloader* getDownloader() const { return m_downloader; }

private:
    PostStartupScene();

    int m_value = 0;
    BackgroundDownloader* m_downloader = nullptr;  // the shared one, not owned
    int m_state = 0;
};
