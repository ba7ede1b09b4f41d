#include "Classes/ui/MenuTopScene.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/ui/BadgeFunctions.h"
#include "Classes/ui/ClientReset.h"
#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <cstdint>

namespace {

constexpr int kMenuTopMainLayer = 2;
constexpr int kMenuTopListLayer = 4;
constexpr int kMenuTopHomeSceneId = 100;
constexpr int kMenuTopTextZ = 3;
constexpr int kMenuTopTextFontSize = 20;

std::function<int()>& menuTopClaimableSource()
{
    static std::function<int()> s_source;
    return s_source;
}

// A sprite of the frame at (0, 0) with its top-left corner as anchor; null when the frame is
// missing.
GameSprite* menuTopSprite(const std::string& frameName)
{
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    if (sprite) {
        sprite->setAnchorPoint(engine::CCPoint(0.0f, 1.0f));
        sprite->setPosition(engine::CCPoint(0.0f, 0.0f));
    }
    return sprite;
}

} // namespace

MenuTopScene* MenuTopScene::create()
{
    return new MenuTopScene();
}

void MenuTopScene::registerWithFactory()
{
    setSceneCreator(kSceneId, []() -> GameScene* { return MenuTopScene::create(); });
}

void MenuTopScene::setClaimableCountSource(std::function<int()> source)
{
    menuTopClaimableSource() = std::move(source);
}

int MenuTopScene::countClaimableTrophyGrades()
{
    return menuTopClaimableSource() ? menuTopClaimableSource()() : 0;
}

int MenuTopScene::sceneIdOfButton(int buttonId)
{
    switch (buttonId) {
    case kPlayerInfoButton: return 1220;
    case kDictionaryButton: return 1300;
    case kAchieveButton: return 12003;
    case kWhatsNewButton: return 1320;
    case kHelpButton: return 1250;
    case kRecommendButton: return 1322;
    case kTermsOfUseButton: return 1323;
    default: return -1;
    }
}

MenuTopScene::~MenuTopScene() = default;

void MenuTopScene::loadSceneResources()
{
    loadLayout("layout/menu/layout_menu_top");
    loadLayoutAt("layout/menu/layout_menu_top_menu_01.csv", "menu_top_line_offset");
    loadLayoutAt("layout/menu/layout_menu_top_menu_02.csv", "menu_top_whatsnews_offset");
    loadLayoutAt("layout/menu/layout_menu_top_titletoback.csv", "menu_top_backtotitle_offset");
    FileManager::shared()->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    FileManager::shared()->addSpriteFrames("image/ui/menu/menu.plist", "image/ui/menu/menu.png");
}

void MenuTopScene::initialize()
{
    createMenu();
}

void MenuTopScene::setupHeader()
{
    createHeader(TextManager::shared()->getText("MENUTOP"), getSubHeaderLayer(), kBackButtonId, true, false, 0.0f,
                 151.0f);
}

void MenuTopScene::createMenu()
{
    m_achieveBadge = false;
    // The four shared batches of the menu.
    LayoutCacheUtil::getBatchNode("image/ui/menu/menu.png", kMenuTopMainLayer, 0, 0);
    LayoutCacheUtil::getBatchNode("image/ui/menu/menu.png", kMenuTopListLayer, 0, 0);
    engine::CCSpriteBatchNode* common = LayoutCacheUtil::getBatchNode("image/ui/common/common.png", kMenuTopMainLayer, 1, 0);
    LayoutCacheUtil::getBatchNode("image/ui/menu/menu.png", kMenuTopMainLayer, 2, 0);

    LayoutCacheList* layouts = getLayoutCacheList();
    for (const char* entry : {"menu_top_line", "menu_top_infobg"}) {
        const LayoutCache* at = layouts->getObject(entry);
        if (!at || at->getImageName().empty())
            continue;
        if (GameSprite* sprite = menuTopSprite(at->getImageName())) {
            sprite->setPosition(designToLayerPoint(kMenuTopMainLayer, at->getX(), at->getY()));
            GameLayer::shared()->addChildToLayer(kMenuTopMainLayer, 0, sprite);
        }
    }
    addEntryText(kMenuTopMainLayer, "menu_top_infobg_label", "MENUTOP_SETTING_DIETAIL");

    addLargeButton(kMenuTopMainLayer, kPlayerInfoButton, "menu_top_playerinfo", "exlargebutton_label_playerinfo.png",
                   "button_exlarge1.png", "button_exlarge2.png");
    addLargeButton(kMenuTopMainLayer, kDictionaryButton, "menu_top_dictionary", "exlargebutton_label_dictionary.png",
                   "button_exlarge1.png", "button_exlarge2.png");
    addLargeButton(kMenuTopMainLayer, kAchieveButton, "menu_top_achieve", "exlargebutton_label_achieve.png",
                   "button_exlarge1.png", "button_exlarge2.png");
    const int claimable = countClaimableTrophyGrades();
    const LayoutCache* badgeAt = layouts->getObject("menu_top_achieve_badge");
    if (claimable > 0 && badgeAt && common) {
        const engine::CCPoint centre = badgeAt->getAlignedPoint(5);
        addBadge(common, kMenuTopMainLayer, centre.x, centre.y, claimable, 1);
        m_achieveBadge = true;
    }
    addLargeButton(kMenuTopMainLayer, kOptionButton, "menu_top_option", "middlebutton_label_option.png",
                   "button_middle_long1.png", "button_middle_long2.png");
    addLargeButton(kMenuTopMainLayer, kBackToTitleButton, "menu_top_backtotitle", "minibutton_label_backtotitle.png",
                   "button_mini_long_red1.png", "button_mini_long_red2.png");

    const struct {
        int id;
        const char* entry;
        const char* icon;
        const char* text;
        const char* label;
    } systemEntries[] = {
        {kWhatsNewButton, "menu_top_whatsnews", "menu_top_whatsnews_icon", "MENUTOP_SYSTEM_WHATSNEWS",
         "menu_top_whatsnews_label"},
        {kHelpButton, "menu_top_help", "menu_top_help_icon", "MENUTOP_SYSTEM_HELP", "menu_top_help_label"},
        {kContactButton, "menu_top_contact", "menu_top_contact_icon", "MENUTOP_SYSTEM_CONTACT",
         "menu_top_contact_label"},
        {kRecommendButton, "menu_top_recommend", "menu_top_recommend_icon", "MENUTOP_SYSTEM_RECOMMEND",
         "menu_top_recommend_label"},
        {kTermsOfUseButton, "menu_top_termsofuse", "menu_top_termsofuse_icon", "MENUTOP_SYSTEM_TERMSOFUSE",
         "menu_top_termsofuse_label"},
    };
    for (const auto& e : systemEntries)
        addSystemButton(e.id, e.entry, e.icon, e.text, e.label);
}

SpriteButton* MenuTopScene::addLargeButton(int layerIndex, int buttonId, const std::string& entry,
                                           const std::string& label, const std::string& normal,
                                           const std::string& pressed)
{
    const LayoutCache* at = getLayoutCacheList()->getObject(entry);
    GameSprite* normalSprite = at ? menuTopSprite(normal) : nullptr;
    if (!normalSprite)
        return nullptr;
    return addLabeledSpriteButton(layerIndex, buttonId, normalSprite, menuTopSprite(label), menuTopSprite(pressed),
                                  nullptr, 0, at->getX(), at->getY());
}

SpriteButton* MenuTopScene::addSystemButton(int buttonId, const std::string& entry, const std::string& iconEntry,
                                            const std::string& textKey, const std::string& labelEntry)
{
    const LayoutCache* at = getLayoutCacheList()->getObject(entry);
    GameSprite* normalSprite = at ? menuTopSprite("menu_system_button1.png") : nullptr;
    if (!normalSprite)
        return nullptr;
    SpriteButton* button =
        addLabeledSpriteButton(kMenuTopListLayer, buttonId, normalSprite, nullptr,
                               menuTopSprite("menu_system_button2.png"), nullptr, 0, at->getX(), at->getY());
    if (const LayoutCache* icon = getLayoutCacheList()->getObject(iconEntry)) {
        if (GameSprite* sprite = icon->getImageName().empty() ? nullptr : menuTopSprite(icon->getImageName())) {
            sprite->setPosition(designToLayerPoint(kMenuTopListLayer, icon->getX(), icon->getY()));
            GameLayer::shared()->addChildToLayer(kMenuTopListLayer, kMenuTopTextZ, sprite);
        }
    }
    addEntryText(kMenuTopListLayer, labelEntry, textKey);
    return button;
}

void MenuTopScene::addEntryText(int layerIndex, const std::string& entry, const std::string& textKey)
{
    const char* font = LocalizationManager::shared()->getFontName();
    // Wrapping (kind 1) with the shadow in the high word and no line spacing.
    addLayoutLabel(entry, layerIndex, TextManager::shared()->getText(textKey), font ? font : "",
                   engine::ccColor3B{255, 255, 255}, 4, kMenuTopTextZ, 1, std::int64_t{1} << 32, 0);
}

bool MenuTopScene::onTouchMoved(engine::CCTouch* touch, engine::CCEvent* event)
{
    return onLayerTouchMoved(touch, event, kMenuTopListLayer);
}

void MenuTopScene::onButtonPressed(SpriteButton* button)
{
    if (!button)
        return;
    if (button->getButtonId() == kBackButtonId) {
        onBack();
        return;
    }
    runButtonAction(button->getButtonId());
}

void MenuTopScene::runButtonAction(int buttonId)
{
    playDecideSe();
    if (buttonId == kBackToTitleButton) {
        showConfirmPopup(kBackToTitlePopupId, "", TextManager::shared()->getText("MENUTOP_BACKTOTITLE"),
                         "middlebutton_label_yes.png", "middlebutton_label_no.png", true, true, 0, 0);
        return;
    }
    const int sceneId = sceneIdOfButton(buttonId);
    if (sceneId >= 0)
        changeSceneById(sceneId);
}

void MenuTopScene::onBack()
{
    playCancelSe();
    changeSceneById(kMenuTopHomeSceneId);
}

void MenuTopScene::onConfirmYes(int popupId)
{
    if (popupId != kBackToTitlePopupId)
        return;
    engine::CCDirector::sharedDirector()->setTeamInfoFlag(false);
    resetClientState();
    changeSceneByIdWithParam(kTitleSceneId, true);
}
