#include "Classes/home/CreateUserScene.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/ItemListTabDataList.h"
#include "Classes/data/SortFilterList.h"
#include "Classes/net/UserConfigInfo.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/home/CreateUserRequest.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserSwitchInfo.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/net/requests/UpdateSwitchInfoRequest.h"
#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/EditBoxParams.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabel.h"
#include "Classes/ui/SystemWindow.h"
#include "Classes/ui/TextInputFilter.h"
#include "Classes/ui/TouchObject.h"
#include "Classes/ui/UserPolicyStartScene.h"
#include "platform/offer_wall/OfferWall.h"

namespace {

constexpr int kCreateUserWindowLayer = 2;
constexpr int kCreateUserLayer = 3;
constexpr int kCreateUserBoxLayer = 5;
constexpr int kCreateUserTitleFont = 24;
constexpr int kCreateUserNameFont = 28;
const engine::ccColor3B kCreateUserWhite{255, 255, 255};

std::string createUserTrim(const std::string& text)
{
    const char* blanks = " \f\n\r\t\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A sprite of the sheet's frame with its top-left corner at the design point.
GameSprite* createUserSprite(const std::string& frame, int layerIndex, int zOrder, float x, float y)
{
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::CCPoint(0.0f, 1.0f));
    sprite->setPosition(designToLayerPoint(layerIndex, x, y));
    GameLayer::shared()->addChildToLayer(layerIndex, zOrder, sprite);
    return sprite;
}

}  // namespace

std::string& CreateUserScene::pendingName()
{
    static std::string name;
    return name;
}

bool& CreateUserScene::consentGiven()
{
    static bool given = false;
    return given;
}

CreateUserScene::CreateUserScene()
{
    if (pendingName().empty())
        pendingName() = createUserTrim(TextManager::shared()->getText("USER_CREATE_DEFAULT_NAME"));
}

CreateUserScene::~CreateUserScene() = default;

void CreateUserScene::initialize()
{
    FileManager::shared()->addSpriteFrames(kSheetPlist, kSheetImage);
    loadLayout(kLayout);
    showCommonBackground(0);
    buildScreen();
}

void CreateUserScene::buildScreen()
{
    LayoutCacheList* layouts = getLayoutCacheList();
    const std::string font = LocalizationManager::shared()->getFontName();
    TextManager* texts = TextManager::shared();

    if (const LayoutCache* window = layouts->getObject("window_area"))
        addSystemWindow(kCreateUserWindowLayer, window->getX(), window->getY(), window->getWidth(),
                        window->getHeight() + 40.0f);
    if (const LayoutCache* caption = layouts->getObject("window_caption")) {
        if (GameSprite* sprite = createUserSprite("window_caption.png", kCreateUserLayer, 0, caption->getX(),
                                                  caption->getY()))
            setNodeSize(sprite, caption->getWidth(), caption->getHeight());
    }
    addLayoutLabel("label_title", kCreateUserLayer, texts->getText("USER_CREATE_TITLE"), font, kCreateUserWhite, 4, 1,
                   0, 0, 0);
    addLayoutLabel("caution_label", kCreateUserLayer, texts->getText("USER_CREATE_CAUTION"), font, kCreateUserWhite,
                   4, 1, 0, 0, 0);

    float nameY = 0.0f;
    if (const LayoutCache* area = layouts->getObject("name_area")) {
        nameY = area->getY();
        if (GameSprite* frame = createUserSprite("textfield_name.png", kCreateUserLayer, 0, area->getX(), nameY)) {
            setNodeSize(frame, area->getWidth(), area->getHeight());
            frame->setTag(kNameArea);
        }
    }

    // The consent box under the name area, with its tick over it.
    const float boxY = nameY + 60.0f;
    if (GameSprite* box = createUserSprite("checkbox_off.png", kCreateUserLayer, 2, 80.0f, boxY)) {
        setNodeSize(box, 60.0f, 60.0f);
    }
    createTouchObject(kCreateUserLayer, kConsentArea, 80.0f, boxY, 60.0f, 60.0f);
    if (GameSprite* tick = createUserSprite("checkbox_on.png", kCreateUserLayer, 2, 80.0f, boxY)) {
        setNodeSize(tick, 60.0f, 60.0f);
        tick->setVisible(consentGiven());
        m_agreeMark = tick;
    }

    // The terms link beside the box.
    const float linkY = boxY + 30.0f;
    if (StringLabel* link = addStringLabelWithFont(kCreateUserLayer, texts->getText("POLICY_TOP"), font,
                                                   kCreateUserWhite, 4, kCreateUserTitleFont, 1, 160.0f, linkY)) {
        const engine::CCSize size = link->getContentSize();
        createTouchObject(kCreateUserLayer, kTermsArea, 160.0f, linkY - (size.height + 20.0f) / 2.0f, size.width,
                          size.height + 20.0f);
    }

    if (const LayoutCache* at = layouts->getObject("label_playername")) {
        EditBoxParams params;
        params.displayLayer = kCreateUserLayer;
        params.layerIndex = kCreateUserBoxLayer;
        params.x = at->getX();
        params.y = at->getY();
        params.width = at->getWidth();
        params.height = at->getHeight();
        params.zOrder = 3;
        params.touchId = kNameArea;
        params.maxLength = kNameLength;
        params.nativeLimit128 = true;
        params.text = pendingName();
        params.fontSize = kCreateUserNameFont;
        params.alignment = 4;
        params.filterType = kNameClass;
        m_nameBoxIndex = addEditBox(params);
    }

    if (const LayoutCache* ok = layouts->getObject("btn_ok")) {
        GameSprite* normal = GameSprite::createWithSpriteFrameName("button_middle_long1.png");
        if (normal) {
            GameSprite* label = GameSprite::createWithSpriteFrameName("middlebutton_label_ok.png");
            GameSprite* pressed = GameSprite::createWithSpriteFrameName("button_middle_long2.png");
            for (GameSprite* s : {normal, label, pressed})
                if (s) s->setAnchorPoint(engine::CCPoint(0.0f, 1.0f));
            m_okButton = addLabeledSpriteButton(kCreateUserLayer, kOkButtonId, normal, label, pressed, nullptr, 0,
                                                ok->getX(), ok->getY() + 40.0f);
            if (m_okButton) m_okButton->setEnabled(false);
        }
    }
}

void CreateUserScene::sendInitialRequest()
{
    m_connecting = false;
    m_connectWaiting = false;
}

bool CreateUserScene::onTouchBegan(engine::CCTouch* touch, engine::CCEvent*)
{
    onTouchBeganEditBox(touch);
    return true;
}

bool CreateUserScene::onTouchEnded(engine::CCTouch* touch, engine::CCEvent*)
{
    if (m_step != kInput) return false;
    if (onTouchEndedEditBox(touch)) {
        playDecideSe();
        return true;
    }
    if (m_okButton && m_okButton->isEnabled() && isButtonTapped(kOkButtonId, touch)) {
        confirm();
        return true;
    }
    if (isTouchObjectHit(kConsentArea, touch)) {
        toggleConsent();
        return true;
    }
    if (isTouchObjectHit(kTermsArea, touch)) {
        openTerms();
        return true;
    }
    return false;
}

void CreateUserScene::confirm()
{
    if (m_step != kInput) return;
    playDecideSe();
    if (pendingName().empty()) {
        showNotice(0, "USER_CREATE_ERROR_NON_INPUT");
        return;
    }
    setUseConnectScene(true);
    UserInfo::shared()->setUserName(pendingName());
    sendRequest(new CreateUserRequest());
    m_step = kCreateSent;
}

void CreateUserScene::toggleConsent()
{
    consentGiven() = !consentGiven();
    if (m_agreeMark) m_agreeMark->setVisible(consentGiven());
    VemraSoundPlayer::shared()->playCue2();
}

void CreateUserScene::openTerms()
{
    playDecideSe();
    changeScene(new UserPolicyStartScene(), true);
}

void CreateUserScene::onEditBoxEnd(int index, const std::string& text)
{
    if (index < 0 || index != m_nameBoxIndex) return;
    pendingName() = filterInputText(text, kNameLength, kNameClass);
    if (EditBoxWrapper* field = getField(index)) {
        field->setText(pendingName());
        field->setDisplayText(pendingName());
    }
}

bool CreateUserScene::checkServerMessage()
{
    if (showServerMessage()) {
        m_step = kInput;
        return false;
    }
    if (m_step == kCreateSent)
        m_step = kCreated;
    else if (m_step == kSwitchSent)
        m_step = kFinished;
    return true;
}

void CreateUserScene::updateEvent()
{
    switch (m_step) {
    case kInput: openPendingEditBox(); break;
    case kCreated:
        UserSwitchInfo::shared()->turnOnSwitch(DefineMst::shared()->getInt("NEW_USER_SWITCH_ID"));
        setUseConnectScene(true);
        sendRequest(new UpdateSwitchInfoRequest());
        m_step = kSwitchSent;
        break;
    case kFinished: finish(); break;
    default: break;
    }
    if (m_okButton) m_okButton->setEnabled(consentGiven() && !pendingName().empty());
}

void CreateUserScene::finish()
{
    // Once: the step leaves kFinished for good.
    m_step = -1;
    SaveData* saved = SaveData::shared();
    saved->saveAccountBackup();
    UserConfigInfo::shared()->resetToDefaults();
    saved->saveConfig();
    SortFilterList::shared()->engine::CCArray::removeAllObjects();
    SortFilterList::save();
    ItemListTabDataList::shared()->engine::CCArray::removeAllObjects();
    ItemListTabDataList::save();
    const std::string& userId = UserInfo::shared()->getUserId();
    ::platform::OfferWall::shared().setUserId(userId);
    VemraAnalytics::shared()->setUserId(userId);
    if (saved->getTutorialStep() <= 1) {
        VemraAnalytics::shared()->logEvent("User Create Account", -1);
        saved->setTutorialStep(2);
    }
    setFadeIn(false);
    changeSceneByIdWithParam(kLoginSceneId, false);
}

void CreateUserScene::releaseLayers()
{
    GameScene::releaseLayers();
    GameLayer* layers = GameLayer::shared();
    layers->clearLayer(1, true);
    layers->clearLayers(2, 5, true);
}
