#pragma once
// The terms-of-use page shown at the first start: the page of the URL table's
// "TERMS_OF_USE_URL" in the native web view, over a white page area. Its back action does not
// leave backwards: it accepts the terms and goes on to creating the user.

#include "Classes/app/GameScene.h"
#include "Classes/app/SceneFactory.h"
#include "Classes/ui/WebViewCommon.h"
#include "engine/ccTypes.h"

#include <string>

class UserPolicyStartScene : public GameScene {
public:
    static constexpr const char* kPageName = "TERMS_OF_USE_URL";
    static constexpr engine::ccColor4B kPageColor{255, 255, 255, 255};

    UserPolicyStartScene() = default;
    // Clears the flag and closes the page when it is still open.
    ~UserPolicyStartScene() override;

    // The page opened in the web view over the page area, then the flag cleared.
    void initialize() override;
    void updateEvent() override {}
    // The base's, every shared content layer, then content layers 2 and 3 with re-init.
    void releaseLayers() override;
    // Accepts the terms.
    void onBack() override { accept(); }

    // The page address the web view shows.
    std::string getPageAddress() const;
    // Closes the page and changes, clearing the layers, to a new user-creation screen.
    void accept();

    bool getFlag() const { return m_flag; }
    void setFlag(bool on) { m_flag = on; }
    WebViewCommon& getWebView() { return m_webView; }

    // How the user-creation screen is made (the title flow registers it; until then a
    // placeholder of that name).
    static void setCreateUserSceneCreator(SceneCreator creator);

private:
    WebViewCommon m_webView;
    bool m_flag = false;
};
