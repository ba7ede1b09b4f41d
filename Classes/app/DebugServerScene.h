#pragma once
// A development screen (debug builds only): the game-server address is typed or picked from
// the development hosts, the stored account can be cleared, and the layout size, HD assets
// and the tampered-response simulation are switched for the next start. Changing the server
// or the size asks for a restart and ends the process when its notice closes.

#ifndef NDEBUG

#include "Classes/ui/EditBoxGameScene.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class CCLabelTTF;
}

// The production game server's host (a build setting).
std::string getDefaultServerHost();
// The resource host: a version-label subdomain of the default host.
std::string getResourceHost();
// "https://" + the resource host + "/" + path (no second "/" when the path starts with one).
std::string makeResourceUrl(const std::string& path);

class DebugServerScene : public EditBoxGameScene {
public:
    static constexpr int kDevServerCount = 7;
    static constexpr int kButtonOk = 2;
    static constexpr int kButtonReturn = 3;
    static constexpr int kButtonClearSaveData = 4;
    static constexpr int kButtonResetUrl = 5;
    static constexpr int kButtonDevEnv = 7;
    static constexpr int kButtonScreenSize = 10;
    static constexpr int kButtonHdEnable = 11;
    static constexpr int kButtonServerCert = 12;

    // The development hosts and their labels (build settings).
    static const std::string& devServerHost(int index);
    static const std::string& devServerLabel(int index);
    // The position of the host among the development hosts; 7 when none.
    static int indexOfDevServer(const std::string& url);
    // "1136x640", "960x640" or "1024x640" for the kinds 3, 4 and 9; one shared "Invalid"
    // text for any other kind.
    static const std::string& getScreenSizeLabel(int screenKind);
    // How the process ends when the restart notice closes (tests replace it).
    static void setExitHandler(std::function<void(int)> handler);

    void initialize() override;
    void sendInitialRequest() override;
    void releaseLayers() override;
    bool onTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    bool onTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void updateEvent() override;
    void onBack() override {}
    void onConfirmYes(int) override {}
    void onNoticeClosed(int popupId) override;
    void onEditBoxEnd(int index, const std::string& text) override;
    std::string getSceneName() const override { return "DebugServerScene"; }

    // The action of a button of the screen.
    void onButton(int buttonId);

    int getInputLocked() const { return m_inputLocked; }
    void setInputLocked(int locked) { m_inputLocked = locked; }
    const std::string& getUrl() const { return m_url; }
    int getScreenSize() const { return m_screenSize; }
    int getUrlFieldIndex() const { return m_urlFieldIndex; }
    // The text of information line 0, 1 or 2.
    std::string getInfoLine(int line) const;

private:
    void buildScreen();
    void applyUrl();
    void resetServerUrl();
    void refreshInfoLine(int line);

    int m_inputLocked = 0;
    int m_urlFieldIndex = -1;
    std::string m_url;
    std::string m_startUrl;
    int m_devServerIndex = kDevServerCount;
    int m_initialScreenSize = 0;
    int m_screenSize = 0;
    std::string m_spare;
    std::map<int, engine::CCLabelTTF*> m_infoLabels; // owned by layer 3
};

#endif
