#include "Classes/app/DebugServerScene.h"

#ifndef NDEBUG

#include "Classes/net/SaveData.h"
#include "Classes/net/UrlSettings.h"
#include "Classes/net/UserState.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/TouchObject.h"
#include "Classes/util/debug/UserDebugInfo.h"
#include "engine/CCDirector.h"
#include "engine/label_nodes/CCLabelTTF.h"

#include <cstdlib>

namespace {

// Development hosts and their labels: build settings, never logged.
const std::string kDebugServerHosts[DebugServerScene::kDevServerCount] = {
    "dev-base.game.test", "dev-second.game.test", "env-a.game.test", "env-b.game.test",
    "env-c.game.test",    "env-d.game.test",      "env-e.game.test",
};
const std::string kDebugServerLabels[DebugServerScene::kDevServerCount] = {
    "Dev Base", "Dev Second", "Test A", "Test B", "Test C", "Test D", "Test E",
};
constexpr const char* kDebugServerResourceLabel = "res";

std::function<void(int)>& debugServerExitHandler()
{
    static std::function<void(int)> handler = [](int code) { std::exit(code); };
    return handler;
}

engine::CCLabelTTF* debugServerLabel(const std::string& text, float x, float y, float size, float width)
{
    engine::CCLabelTTF* label =
        engine::CCLabelTTF::create(text.c_str(), "", size, engine::CCSize(width, size + 4), engine::kCCTextAlignmentLeft);
    if (!label)
        return nullptr;
    label->setAnchorPoint(engine::CCPoint(0.0f, 1.0f));
    label->setPosition(convertTopLeftPoint(x, y));
    if (ScrlLayer* layer = GameLayer::shared()->getLayer(3))
        layer->addChild(label, 2);
    return label;
}

} // namespace

std::string getDefaultServerHost()
{
    return UrlSettings::gameServerHost();
}

std::string getResourceHost()
{
    return std::string(kDebugServerResourceLabel) + "." + getDefaultServerHost();
}

std::string makeResourceUrl(const std::string& path)
{
    // Resources travel over TLS like every other request.
    std::string url = "https://" + getResourceHost();
    if (path.empty() || path[0] != '/')
        url += "/";
    return url + path;
}

const std::string& DebugServerScene::devServerHost(int index)
{
    return kDebugServerHosts[(index % kDevServerCount + kDevServerCount) % kDevServerCount];
}

const std::string& DebugServerScene::devServerLabel(int index)
{
    return kDebugServerLabels[(index % kDevServerCount + kDevServerCount) % kDevServerCount];
}

int DebugServerScene::indexOfDevServer(const std::string& url)
{
    for (int i = 0; i < kDevServerCount; ++i) {
        if (kDebugServerHosts[i] == url)
            return i;
    }
    return kDevServerCount;
}

const std::string& DebugServerScene::getScreenSizeLabel(int screenKind)
{
    static const std::string k1136 = "1136x640";
    static const std::string k960 = "960x640";
    static const std::string k1024 = "1024x640";
    static const std::string invalid = "Invalid";
    switch (screenKind) {
    case 3:
        return k1136;
    case 4:
        return k960;
    case 9:
        return k1024;
    default:
        return invalid;
    }
}

void DebugServerScene::setExitHandler(std::function<void(int)> handler)
{
    debugServerExitHandler() = handler ? std::move(handler) : [](int code) { std::exit(code); };
}

void DebugServerScene::initialize()
{
    m_url = getDefaultServerHost();
    m_startUrl = m_url;
    m_initialScreenSize = UserState::shared()->getScreenKind();
    m_screenSize = m_initialScreenSize;
    m_devServerIndex = indexOfDevServer(m_url);
    buildScreen();
}

void DebugServerScene::sendInitialRequest()
{
    setUseConnectScene(true);
}

void DebugServerScene::buildScreen()
{
    const float width = engine::CCDirector::sharedDirector()->getWinSize().width;
    const float fieldX = (width - 600.0f) / 2.0f;
    GameLayer::shared()->addFillRect("", 3, engine::ccColor3B{255, 255, 255}, 0, 255, fieldX, 180.0f, 600.0f, 30.0f);

    EditBoxParams params;
    params.displayLayer = 3;
    params.layerIndex = 5;
    params.coverLayer = 4;
    params.x = fieldX;
    params.y = 180.0f;
    params.width = 600.0f;
    params.height = 30.0f;
    params.zOrder = 1;
    params.touchId = 1;
    params.maxLength = 200;
    params.nativeLimit128 = true;
    params.text = m_url;
    params.displayColor = engine::ccColor3B{0, 0, 0};
    params.editColor = engine::ccColor3B{255, 255, 255};
    params.fontSize = 16;
    params.alignment = 5;
    params.inputMode = 6;
    params.inputFlag = -1;
    params.filterType = 4;
    params.allowEmpty = true;
    m_urlFieldIndex = addEditBox(params);

    struct Button {
        int id;
        const char* caption;
        float x, y;
    };
    const Button buttons[] = {
        {kButtonOk, "OK", width / 2 - 100 - 100, 230},
        {kButtonReturn, "Return", width / 2 + 100 - 100, 230},
        {kButtonClearSaveData, "Clear SaveData", 20, 330},
        {kButtonResetUrl, "Reset Url", 220, 330},
        {kButtonDevEnv, "DEV Env", 420, 330},
        {kButtonScreenSize, "Screen Size", 20, 430},
        {kButtonHdEnable, "HD Enable", 220, 430},
        {kButtonServerCert, "Server Cert", 420, 430},
    };
    for (const Button& b : buttons) {
        createTouchObject(3, b.id, b.x, b.y, 200.0f, 60.0f);
        debugServerLabel(b.caption, b.x, b.y + 16.0f, 26.0f, 200.0f);
    }
    for (int line = 0; line < 3; ++line) {
        m_infoLabels[line] = debugServerLabel("", 20.0f, 8.0f + 18.0f * static_cast<float>(line), 16.0f, 200.0f);
        refreshInfoLine(line);
    }
}

std::string DebugServerScene::getInfoLine(int line) const
{
    switch (line) {
    case 0:
        return "Screen Size: " + getScreenSizeLabel(m_screenSize);
    case 1:
        return std::string("HD Ready: ") + (DisplayResolutionManager::shared()->isHD() ? "Yes" : "No");
    case 2:
        return std::string("Simulate Tampered Response: ") +
               (UserDebugInfo::shared()->getSimulateTamperedResponse() ? "Yes" : "No");
    default:
        return std::string();
    }
}

void DebugServerScene::refreshInfoLine(int line)
{
    auto it = m_infoLabels.find(line);
    if (it != m_infoLabels.end() && it->second)
        it->second->setString(getInfoLine(line).c_str());
}

void DebugServerScene::releaseLayers()
{
    GameScene::releaseLayers();
    GameLayer::shared()->clearLayer(1, true);
    GameLayer::shared()->clearLayers(2, 5, true);
    m_infoLabels.clear();
}

bool DebugServerScene::onTouchBegan(engine::CCTouch* touch, engine::CCEvent*)
{
    return onTouchBeganEditBox(touch);
}

bool DebugServerScene::onTouchEnded(engine::CCTouch* touch, engine::CCEvent*)
{
    if (m_inputLocked)
        return false;
    if (onTouchEndedEditBox(touch)) {
        playDecideSe();
        return true;
    }
    for (int id : {kButtonOk, kButtonReturn, kButtonClearSaveData, kButtonResetUrl, kButtonDevEnv, kButtonScreenSize,
                   kButtonHdEnable, kButtonServerCert}) {
        if (isTouchObjectHit(id, touch)) {
            onButton(id);
            return true;
        }
    }
    return false;
}

void DebugServerScene::updateEvent()
{
    if (!m_inputLocked)
        openPendingEditBox();
}

void DebugServerScene::onNoticeClosed(int popupId)
{
    if (popupId == 1)
        debugServerExitHandler()(0);
}

void DebugServerScene::onEditBoxEnd(int index, const std::string& text)
{
    if (index == m_urlFieldIndex && isChanged(index)) {
        m_url = text;
        setText(index, text);
    }
}

void DebugServerScene::onButton(int buttonId)
{
    switch (buttonId) {
    case kButtonOk:
        applyUrl();
        break;
    case kButtonReturn:
        changeSceneById(4);
        break;
    case kButtonClearSaveData:
        SaveData::shared()->deleteAccountBackup();
        break;
    case kButtonResetUrl:
        resetServerUrl();
        changeSceneById(4);
        break;
    case kButtonDevEnv:
        m_devServerIndex = (m_devServerIndex + 1) % kDevServerCount;
        m_url = devServerHost(m_devServerIndex);
        setText(m_urlFieldIndex, m_url);
        if (EditBoxWrapper* field = getField(m_urlFieldIndex))
            field->setDisplayText(m_url);
        break;
    case kButtonScreenSize:
        m_screenSize = m_screenSize == 3 ? 4 : m_screenSize == 4 ? 9 : m_screenSize == 9 ? 3 : 4;
        UserDebugInfo::shared()->setScreenSizeOverride(m_screenSize);
        refreshInfoLine(0);
        break;
    case kButtonHdEnable: {
        DisplayResolutionManager* resolution = DisplayResolutionManager::shared();
        resolution->setHD(!resolution->isHD());
        UserDebugInfo::shared()->setHdOverride(resolution->isHD());
        refreshInfoLine(1);
        break;
    }
    case kButtonServerCert:
        // Only the simulation switch flips: certificate checks stay as they are.
        UserDebugInfo::shared()->setSimulateTamperedResponse(!UserDebugInfo::shared()->getSimulateTamperedResponse());
        refreshInfoLine(2);
        break;
    default:
        break;
    }
}

void DebugServerScene::applyUrl()
{
    if (m_url.empty()) {
        showNotice(0, "Please input an url!");
        return;
    }
    std::string message;
    if (m_url != m_startUrl) {
        SaveData* save = SaveData::shared();
        save->setServerUrl(m_url);
        save->saveServerUrl();
        message = "Game server switched. Please restart the app.";
    }
    if (m_screenSize != m_initialScreenSize)
        message = "Screen resolution has changed. Please restart the app.";
    if (!message.empty())
        showNotice(1, message);
    else
        changeSceneById(4);
}

void DebugServerScene::resetServerUrl()
{
    SaveData* save = SaveData::shared();
    save->setServerUrl("");
    save->setResourceServerUrl("");
    save->saveServerUrl();
    save->saveResourceUrl();
    m_url = getDefaultServerHost();
}

#endif
