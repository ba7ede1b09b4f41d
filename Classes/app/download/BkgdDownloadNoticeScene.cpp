#include "Classes/app/download/BkgdDownloadNoticeScene.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/data/BackgroundDownloader.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/SaveData.h"
#include "Classes/net/VemraAnalytics.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabelList.h"

#include "engine/sprite_nodes/CCSpriteBatchNode.h"

namespace {
// The window's frame: layout entry and image of each piece, drawn in this order.
const struct {
    const char* entry;
    const char* image;
} kBkgdNoticeFramePieces[] = {
    {"window_base", "window_base.png"},
    {"window_corner_lt", "window_corner_lt.png"},
    {"window_line_top", "window_line_top.png"},
    {"window_corner_rt", "window_corner_rt.png"},
    {"window_corner_lb", "window_corner_lb.png"},
    {"window_line_bottom", "window_line_bottom.png"},
    {"window_corner_rb", "window_corner_rb.png"},
    {"window_line_left", "window_line_left.png"},
    {"window_line_right", "window_line_right.png"},
    {"notice_result_rankup_eff_offset", "window_caption_notice.png"},
};
constexpr const char* kBkgdNoticeButtonNormal = "title_button_oblong_notice1.png";
constexpr const char* kBkgdNoticeButtonPressed = "title_button_oblong_notice2.png";
constexpr int kBkgdNoticeDecideSound = -2;
constexpr int kBkgdNoticeTextZOrder = 1;
constexpr int kBkgdNoticeHeadingFont = 24;
constexpr int kBkgdNoticeTextFont = 22;
constexpr int kBkgdNoticeCentred = 5;
const engine::ccColor3B kBkgdNoticeTextColour{255, 255, 255};
} // namespace

BkgdDownloadNoticeScene::BkgdDownloadNoticeScene(GameScene* parent, int popupId)
    : m_parentScene(parent), m_popupId(popupId)
{
    m_enableHeader = false;
    m_enableFooter = false;
}

void BkgdDownloadNoticeScene::initialize()
{
    loadLayout(kLayoutName);
    FileManager::shared()->addSpriteFrames(kSheetPlist, kSheetImage);
    setFadeIn(false);
    createWindow();
    SaveData* save = SaveData::shared();
    if (save->getTutorialStep() == 0) {
        VemraAnalytics::shared()->logEvent("Background Download Popup", {}, -1);
        save->setTutorialStep(1);
    }
}

void BkgdDownloadNoticeScene::createWindow()
{
    engine::CCTexture2D* texture = FileManager::shared()->loadTexture(kSheetImage);
    if (texture) {
        m_windowBatch = engine::CCSpriteBatchNode::createWithTexture(texture, 16);
        GameLayer::shared()->addChildToLayer(kWindowLayer, 0, m_windowBatch);
    }
    LayoutCacheList* layouts = getLayoutCacheList();
    if (m_windowBatch) {
        for (const auto& piece : kBkgdNoticeFramePieces) {
            if (const LayoutCache* at = layouts->getObject(piece.entry))
                addSpriteFromFrame(m_windowBatch, piece.image, 0, engine::CCPoint(0, 1), at->getX(), at->getY(),
                                   at->getWidth(), at->getHeight());
        }
    }
    // The first button carries the text of the second key and answers yes.
    m_yesButton = addNoticeButton(kWindowLayer, "notice_btn_off_1", "notice_btn_text_1", kYesButtonId,
                                  kBkgdNoticeButtonPressed, kBkgdNoticeButtonNormal,
                                  TextManager::shared()->getText("BKGD_DL_NOTICE_BTN2"));
    m_noButton = addNoticeButton(kWindowLayer, "notice_btn_off_2", "notice_btn_text_2", kNoButtonId,
                                 kBkgdNoticeButtonPressed, kBkgdNoticeButtonNormal,
                                 TextManager::shared()->getText("BKGD_DL_NOTICE_BTN1"));
    m_heading = addWindowText("notice_result_lvup_text", "BKGD_DL_NOTICE_HEADER", kBkgdNoticeHeadingFont);
    m_body = addWindowText("notice_result_vit_up_text", "BKGD_DL_NOTICE_BODY", kBkgdNoticeTextFont);
}

SpriteButton* BkgdDownloadNoticeScene::addNoticeButton(int layerIndex, const std::string& buttonEntry,
                                                       const std::string& textEntry, int buttonId,
                                                       const std::string& pressedImage,
                                                       const std::string& normalImage, const std::string& text)
{
    LayoutCacheList* layouts = getLayoutCacheList();
    const LayoutCache* at = layouts->getObject(buttonEntry);
    if (!at || !m_windowBatch)
        return nullptr;
    const engine::CCPoint anchor(0, 1);
    GameSprite* normal = addSpriteFromFrame(m_windowBatch, normalImage, 0, anchor, at->getX(), at->getY(),
                                            at->getWidth(), at->getHeight());
    GameSprite* pressed = addSpriteFromFrame(m_windowBatch, pressedImage, 0, anchor, at->getX(), at->getY(),
                                             at->getWidth(), at->getHeight());
    if (!normal) {
        if (pressed)
            pressed->removeFromParentAndCleanup(true);
        return nullptr;
    }
    SpriteButton* button =
        addLabeledSpriteButton(layerIndex, buttonId, normal, nullptr, pressed, nullptr, 0, at->getX(), at->getY());
    if (button)
        button->setSoundId(kBkgdNoticeDecideSound);
    if (const LayoutCache* box = layouts->getObject(textEntry))
        createStringLabelWithFont(layerIndex, text, LocalizationManager::shared()->getFontName(),
                                  kBkgdNoticeTextColour, kBkgdNoticeCentred, kBkgdNoticeTextFont,
                                  kBkgdNoticeTextZOrder, 1, box->getX(), box->getY(), box->getWidth(),
                                  box->getHeight(), 0, 0);
    return button;
}

StringLabelList* BkgdDownloadNoticeScene::addWindowText(const std::string& entryName, const std::string& textKey,
                                                        int fontSize)
{
    const LayoutCache* box = getLayoutCacheList()->getObject(entryName);
    if (!box)
        return nullptr;
    return createStringLabelWithFont(kWindowLayer, TextManager::shared()->getText(textKey),
                                     LocalizationManager::shared()->getFontName(), kBkgdNoticeTextColour,
                                     kBkgdNoticeCentred, fontSize, kBkgdNoticeTextZOrder, 1, box->getX(), box->getY(),
                                     box->getWidth(), box->getHeight(), 0, 0);
}

void BkgdDownloadNoticeScene::releaseLayers()
{
    // The base clears the sub-header layer: aimed at the window's own layer, it clears the
    // window and leaves the opener's sub-header.
    m_subHeaderLayer = kWindowLayer;
    GameScene::releaseLayers();
    m_windowBatch = nullptr;
    m_yesButton = nullptr;
    m_noButton = nullptr;
    m_heading = nullptr;
    m_body = nullptr;
}

bool BkgdDownloadNoticeScene::onTouchEnded(engine::CCTouch* touch, engine::CCEvent*)
{
    if (isButtonTapped(kYesButtonId, touch))
        onButton(kYesButtonId);
    else if (isButtonTapped(kNoButtonId, touch))
        onButton(kNoButtonId);
    return true;
}

void BkgdDownloadNoticeScene::onButton(int button)
{
    if (m_answered || (button != kYesButtonId && button != kNoButtonId))
        return;
    m_answered = true;
    const bool yes = button == kYesButtonId;
    BackgroundDownloader::shared()->answerPopup(yes);
    if (m_parentScene)
        dispatchPopupResult(m_parentScene, m_popupId, yes);
    popScene(false, true);
}

void BkgdDownloadNoticeScene::onBack()
{
    GameScene* title = createSceneById(kTitleSceneId);
    if (!title)
        return;
    title->setResetOnEnter(true);
    changeScene(title, true);
}
