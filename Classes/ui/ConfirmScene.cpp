#include "Classes/ui/ConfirmScene.h"

#include "Classes/app/InterfaceLayer.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/ui/SystemWindow.h"

namespace {
constexpr int kConfirmSceneLabelZOrder = 10;
constexpr float kConfirmSceneTextWidth = 446.0f;
constexpr float kConfirmSceneMargin = 52.0f;
constexpr int kConfirmSceneButtonWidth = 192;
const engine::ccColor3B kConfirmSceneTextColour{255, 255, 255};
} // namespace

ConfirmScene::ConfirmScene()
{
    m_enableFooter = false;
}

ConfirmScene::~ConfirmScene() = default;

void ConfirmScene::initialize()
{
    FileManager::shared()->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    setFadeIn(false);
    const int layer = m_settings.layer;
    const float width = static_cast<float>(getWindowWidth());
    const float usable = static_cast<float>(getUsableWinHeight());
    if (m_settings.mask)
        GameLayer::shared()->addFillRect("notice_mask", layer, engine::ccc3(0, 0, 0), -1, 180, 0, 0, width, usable);

    auto makeLabel = [&](const std::string& text, int alignment) {
        StringLabelList* label = createBoxedStringLabel(layer, text, kConfirmSceneTextColour, alignment,
                                                        m_settings.fontSize, 4, true, true, 0, 0,
                                                        kConfirmSceneTextWidth, -1);
        label->setLabelZOrder(kConfirmSceneLabelZOrder);
        return label;
    };
    m_titleLabel = m_settings.title.empty() ? nullptr : makeLabel(m_settings.title, 5);
    m_messageLabel = makeLabel(m_settings.message, m_settings.messageAlignment);

    const int messageHeight = m_messageLabel->getTextHeight();
    int h = messageHeight < 48 ? 236 : messageHeight + 188;
    if (m_titleLabel)
        h += m_titleLabel->getTextHeight();
    const int x = (static_cast<int>(width) - kWindowWidth) / 2;
    const float y = (usable - static_cast<float>(h)) * 0.5f;
    m_windowX = static_cast<float>(x);
    m_windowY = y;
    m_windowHeight = static_cast<float>(h);
    addSystemWindow(layer, m_windowX, y, static_cast<float>(kWindowWidth), m_windowHeight);

    float textY = y + kConfirmSceneMargin;
    if (m_titleLabel) {
        m_titleLabel->moveTo(m_windowX + kConfirmSceneMargin, textY);
        textY += static_cast<float>(m_titleLabel->getTextHeight());
    }
    m_messageLabel->moveTo(m_windowX + kConfirmSceneMargin, textY);

    const float rowY = y + m_windowHeight - 116.0f;
    if (hasNoButton())
        m_noButton = addWindowButton(kNoButtonId, m_windowX + kConfirmSceneMargin, rowY, "button_middle_long1.png",
                                     "button_middle_long2.png", m_settings.noLabel, m_settings.noSound);
    const float yesX = hasNoButton()
                           ? m_windowX + kWindowWidth - kConfirmSceneMargin - kConfirmSceneButtonWidth
                           : static_cast<float>(static_cast<int>(width) / 2 - kConfirmSceneButtonWidth / 2);
    m_yesButton = addWindowButton(kYesButtonId, yesX, rowY,
                                  m_settings.redYes ? "button_middle_long_red1.png" : "button_middle_long1.png",
                                  m_settings.redYes ? "button_middle_long_red2.png" : "button_middle_long2.png",
                                  m_settings.yesLabel, m_settings.yesSound);
    InterfaceLayer::shared()->clearTouchObjectForwarding();
}

SpriteButton* ConfirmScene::addWindowButton(int id, float x, float y, const std::string& normal,
                                            const std::string& pressed, const std::string& label, int sound)
{
    SpriteButton* button =
        addSpriteButton(m_settings.layer, id, GameSprite::createWithSpriteFrameName(normal),
                        GameSprite::createWithSpriteFrameName(label), GameSprite::createWithSpriteFrameName(pressed),
                        nullptr, 0, x, y);
    // -1 leaves the button silent: the window plays its own answer sound.
    if (button && sound >= 0)
        button->setSoundId(sound);
    return button;
}

void ConfirmScene::releaseLayers()
{
    // The base clears the sub-header layer: aim it at the popup's own layer so that the
    // opener's sub-header on layer 71 stays.
    m_subHeaderLayer = m_settings.layer;
    GameScene::releaseLayers();
    GameLayer::shared()->clearLayer(m_settings.layer, true);
    InterfaceLayer::shared()->enableTouchObjectForwarding();
    GameLayer::shared()->removeNamedNode("notice_mask");
}

bool ConfirmScene::onTouchEnded(engine::CCTouch* touch, engine::CCEvent*)
{
    if (isButtonTapped(kYesButtonId, touch))
        answerYes();
    else if (isButtonTapped(kNoButtonId, touch))
        answerNo();
    return true;
}

void ConfirmScene::onBack()
{
    if (hasNoButton())
        answerNo();
    else
        answerYes();
}

void ConfirmScene::answerYes()
{
    if (m_answered)
        return;
    if (m_settings.yesSound < 0)
        playWindowSound(true);
    answer(true);
}

void ConfirmScene::answerNo()
{
    if (m_answered)
        return;
    if (m_settings.noSound < 0) {
        playWindowSound(m_settings.noUsesDecideSound);
    }
    answer(false);
}

void ConfirmScene::answer(bool yes)
{
    if (m_answered)
        return;
    m_answered = true;
    deliverAnswer(yes);
    popScene(false, true);
}

void ConfirmScene::deliverAnswer(bool yes)
{
    dispatchPopupResult(m_opener, m_popupId, yes);
}

void ConfirmScene::playWindowSound(bool decide)
{
    // The built-in cue sheet, not the system one.
    if (decide)
        VemraSoundPlayer::shared()->playDecideSe(false);
    else
        VemraSoundPlayer::shared()->playCancelSe(false);
}
