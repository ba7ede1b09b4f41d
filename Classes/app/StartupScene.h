#pragma once
// The first scene of the game: three cards on shared layer 2, one after the other, then the
// post-start-up scene. The publisher logo (a frame of the title sheet) waits 0.5 s, fades in
// 1 s, stays 2 s and fades out 1 s; the studio logo on a white card fades in 1 s, stays 2 s and
// fades out 1 s; the middleware credits on a white card are revealed by a black cover fading
// out 1 s, shown 2 s and hidden again by the cover fading in 1 s: 12.5 s without a tap. A tap
// on the screen during the publisher logo brings the studio logo at once (fully opaque, 2 s,
// then its fade-out); a tap later goes to the post-start-up scene. Taps before the first card
// and outside the screen do nothing. It sends no request; a pending server message is shown and
// holds the scene, and closing the restart notice starts the game again from this scene. It
// clears the shared screen state when it starts and when it leaves, and empties the screen
// caches when it goes.

#include "Classes/app/GameScene.h"

namespace engine {
class CCNode;
}

class StartupScene : public GameScene {
public:
    static constexpr int kSceneId = 1;
    // The notice whose closing restarts the game from this scene.
    static constexpr int kRestartNoticeId = -4000;
    static constexpr int kCardLayer = 2;
    static constexpr const char* kTitleSheetPlist = "image/ui/title/title.plist";
    static constexpr const char* kTitleSheetImage = "image/ui/title/title.png";
    static constexpr const char* kPublisherLogoFrame = "publisher_logo.png";
    static constexpr const char* kStudioLogoImage = "image/ui/title/studio_logo.png";
    static constexpr const char* kMiddlewareImage = "image/ui/title/middleware.png";

    // Autoreleased, not entered. `createdAfterNotice` is set when a server notice restarts the
    // game, `noticeVariant` as well for the one notice that asks for it; both are kept.
    static StartupScene* create(bool createdAfterNotice = false, bool noticeVariant = false);
    // Makes the factory's id of this scene build it (the launch does it once).
    static void registerWithFactory();
    ~StartupScene() override;

    virtual int getState() const { return m_state; }
    virtual void setState(int state) { m_state = state; }
    virtual engine::CCNode* getPublisherLogo() const { return m_publisherLogo; }
    virtual void setPublisherLogo(engine::CCNode* node) { m_publisherLogo = node; }
    virtual engine::CCNode* getStudioLogo() const { return m_studioLogo; }
    virtual void setStudioLogo(engine::CCNode* node) { m_studioLogo = node; }
    virtual engine::CCNode* getMiddlewareLogo() const { return m_middlewareLogo; }
    virtual void setMiddlewareLogo(engine::CCNode* node) { m_middlewareLogo = node; }
    virtual engine::CCNode* getFadeCover() const { return m_fadeCover; }
    virtual void setFadeCover(engine::CCNode* node) { m_fadeCover = node; }

    void initialize() override {}
    void onSceneStart() override;
    void releaseLayers() override;
    void sendInitialRequest() override {}
    void loadSceneResources() override;
    bool checkServerMessage() override;
    bool onTouchBegan(engine::CCTouch*, engine::CCEvent*) override { return true; }
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void updateEvent() override;
    void setupHeader() override {}
    void onNoticeClosed(int noticeId) override;

    void showPublisherLogo();
    // `fromTap`: the logo starts fully opaque and only stays and fades out.
    void showStudioLogo(bool fromTap);
    void showMiddlewareLogo();
    void goToPostStartup();

    bool isCreatedAfterNotice() const { return m_createdAfterNotice; }
    bool isNoticeVariant() const { return m_noticeVariant; }

protected:
    explicit StartupScene(bool createdAfterNotice = false, bool noticeVariant = false);

private:
    // A card is finished when it has no running action (a card that could not be made is).
    static bool isCardFinished(engine::CCNode* card);
    // Removes the card from its parent with its actions.
    static void dropCard(engine::CCNode*& card);
    void addWhiteCard();
    // A sprite of the whole image centred on the window, on layer 2 above the cards' fill.
    engine::CCNode* addCentredImage(const char* path);

    // The cards live in shared layer 2; the scene only points at them.
    int m_state = 0;
    engine::CCNode* m_publisherLogo = nullptr;
    engine::CCNode* m_studioLogo = nullptr;
    engine::CCNode* m_middlewareLogo = nullptr;
    engine::CCNode* m_fadeCover = nullptr;
    bool m_createdAfterNotice;
    bool m_noticeVariant;
};
