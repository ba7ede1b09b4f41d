#include "Classes/ui/MenuPlayerInfo.h"

#include "Classes/app/SceneFactory.h"
#include "Classes/data/DefineMst.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/net/requests/ConnectRequestList.h"
#include "Classes/net/requests/UpdateUserInfoRequest.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/CustomLabelTTF.h"
#include "Classes/ui/EditBoxWrapper.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/IconBuilders.h"
#include "Classes/ui/LayerNodeBuilders.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/SystemWindow.h"
#include "Classes/ui/TextInputFilter.h"
#include "Classes/ui/TouchObject.h"
#include "Classes/ui/UICacheTable.h"

#include "engine/sprite_nodes/CCSpriteFrameCache.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kMenuPlayerInfoLayer = MenuPlayerInfo::kLayer;
constexpr int kMenuPlayerInfoTextZ = 7;
constexpr int kMenuPlayerInfoHomeSceneId = 100;
constexpr int kMenuPlayerInfoMenuSceneId = 1200;
constexpr int kMenuPlayerInfoFailedNotice = -4000;
constexpr int kMenuPlayerInfoHomeNotice = 3;
const engine::ccColor3B kMenuPlayerInfoWhite{255, 255, 255};

MenuPlayerInfo::LeaderSource& menuPlayerInfoLeaderSource()
{
    static MenuPlayerInfo::LeaderSource source;
    return source;
}

// A number of the stats' bitmap font, right-aligned at the right edge and vertical middle of
// the entry; nothing without the entry.
void menuPlayerInfoNumber(const LayoutCache* at, int value)
{
    if (!at)
        return;
    const engine::CCPoint right = at->getAlignedPoint(6);
    createNumberLabel(MenuPlayerInfo::kNumberFont, kMenuPlayerInfoLayer, std::to_string(value),
                      engine::CCPoint(1.0f, 0.5f), kMenuPlayerInfoTextZ, right.x, right.y, 1.0f);
}

GameSprite* menuPlayerInfoSprite(const std::string& frameName)
{
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    if (sprite)
        sprite->setAnchorPoint(engine::CCPoint(0.0f, 1.0f));
    return sprite;
}

// A sprite of the entry's own image at the entry; nothing when either is missing.
void menuPlayerInfoEntrySprite(const LayoutCache* at, int layerIndex, int zOrder)
{
    if (!at || at->getImageName().empty())
        return;
    if (GameSprite* sprite = menuPlayerInfoSprite(at->getImageName())) {
        sprite->setPosition(designToLayerPoint(layerIndex, at->getX(), at->getY()));
        GameLayer::shared()->addChildToLayer(layerIndex, zOrder, sprite);
    }
}

} // namespace

UpdateUserInfoRequest* getOrAddUpdateUserInfoRequest()
{
    return ConnectRequestList::shared()->getOrAdd<UpdateUserInfoRequest>();
}

void MenuPlayerInfo::setLeaderSource(LeaderSource source)
{
    menuPlayerInfoLeaderSource() = std::move(source);
}

bool MenuPlayerInfo::readLeader(PlayerInfoLeader& leader)
{
    const LeaderSource& source = menuPlayerInfoLeaderSource();
    return source && source(leader);
}

float MenuPlayerInfo::rarityStarX(float x, float width, int count, int index)
{
    return std::trunc(x + width / 2.0f - static_cast<float>(count) * width / 2.0f) + static_cast<float>(index) * width;
}

MenuPlayerInfo* MenuPlayerInfo::create()
{
    return new MenuPlayerInfo();
}

void MenuPlayerInfo::registerWithFactory()
{
    setSceneCreator(kSceneId, []() -> GameScene* { return MenuPlayerInfo::create(); });
}

std::string MenuPlayerInfo::formatFriendId(const std::string& friendId)
{
    if (friendId.size() != 9)
        return TextManager::shared()->getText("FRIEND_ID_NOT_FOUND");
    return friendId.substr(0, 3) + "," + friendId.substr(3, 3) + "," + friendId.substr(6, 3);
}

MenuPlayerInfo::~MenuPlayerInfo()
{
    UICacheTable::shared()->clear();
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->removeAllSpriteFrames();
}

void MenuPlayerInfo::loadSceneResources()
{
    loadLayout("layout/menu/layout_menuplayerinfo");
    loadLayoutAt("layout/menu/layout_menuplayerinfo_common.csv", "menu_playerinfo_window_offset");
    FileManager::shared()->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    FileManager::shared()->addSpriteFrames("image/ui/menu/menu.plist", "image/ui/menu/menu.png");
    FileManager::shared()->addSpriteFrames("image/ui/friend/friend.plist", "image/ui/friend/friend.png");
    FileManager::shared()->addSpriteFrames("image/ui/unit/unit.plist", "image/ui/unit/unit.png");
    FileManager::shared()->addSpriteFrames("image/ui/unit/unit_charastand.plist", "image/ui/unit/unit_charastand.png");
}

void MenuPlayerInfo::sendInitialRequest()
{
    // Nothing to fetch: the entry pipeline must not cover the screen with the connection screen.
    m_connecting = false;
    m_connectWaiting = false;
}

void MenuPlayerInfo::checkResourceDownload()
{
    m_resLoadWanted = false;
}

void MenuPlayerInfo::initialize()
{
    m_previousName = UserInfo::shared()->getUserName();
    m_editedName = m_previousName;
    createProfile();
}

void MenuPlayerInfo::setupHeader()
{
    createHeader(TextManager::shared()->getText("MENUPLAYERINFO"), getSubHeaderLayer(), kBackButtonId, true, false,
                 0.0f, 151.0f);
}

void MenuPlayerInfo::createProfile()
{
    LayoutCacheList* layouts = getLayoutCacheList();
    const char* fontName = LocalizationManager::shared()->getFontName();
    const std::string font = fontName ? fontName : "";
    if (const LayoutCache* window = layouts->getObject("menu_playerinfo_window"))
        addSystemWindow(kMenuPlayerInfoLayer, window->getX(), window->getY(), window->getWidth(), window->getHeight());
    menuPlayerInfoEntrySprite(layouts->getObject("menu_playerinfo_caption"), kMenuPlayerInfoLayer, 1);

    auto fieldAt = [this](const LayoutCache* at, const std::string& text, int maxLength, int characterClass) {
        if (!at)
            return -1;
        EditBoxParams params;
        params.displayLayer = kMenuPlayerInfoLayer;
        params.layerIndex = kMenuPlayerInfoLayer;
        params.x = at->getX();
        params.y = at->getY();
        params.width = at->getWidth();
        params.height = at->getHeight();
        params.zOrder = kMenuPlayerInfoTextZ;
        params.maxLength = maxLength;
        params.text = text;
        params.fontSize = at->getFontSize();
        params.alignment = 4;
        params.filterType = static_cast<uint8_t>(characterClass);
        return addEditBox(params);
    };
    m_nameIndex = fieldAt(layouts->getObject("menu_playerinfo_name_label"), m_previousName, kMaxNameLength, kNameClass);

    if (const LayoutCache* rank = layouts->getObject("menu_playerinfo_rank_label")) {
        addLayoutLabel("menu_playerinfo_rank_label", kMenuPlayerInfoLayer,
                       TextManager::shared()->getText("MENUPLAYERINFO_RANK"), font, kMenuPlayerInfoWhite, 4,
                       kMenuPlayerInfoTextZ, 0, 0, 0);
        const engine::CCPoint right = rank->getAlignedPoint(6);
        addStringLabelWithFont(kMenuPlayerInfoLayer, std::to_string(UserTeamInfo::shared()->getLevel()), font,
                               kMenuPlayerInfoWhite, 6, rank->getFontSize(), kMenuPlayerInfoTextZ, right.x, right.y);
    }
    menuPlayerInfoEntrySprite(layouts->getObject("menu_playerinfo_id"), kMenuPlayerInfoLayer, 1);
    addLayoutLabel("menu_playerinfo_id_label", kMenuPlayerInfoLayer, formatFriendId(UserInfo::shared()->getFriendId()),
                   font, kMenuPlayerInfoWhite, 5, kMenuPlayerInfoTextZ, 0, 0, 0);
    menuPlayerInfoEntrySprite(layouts->getObject("menu_playerinfo_statusbg"), kMenuPlayerInfoLayer, 1);
    PlayerInfoLeader leader;
    m_hasLeader = readLeader(leader);
    if (m_hasLeader)
        createLeader(leader);

    if (const LayoutCache* plate = layouts->getObject("menu_playerinfo_comment"))
        createTouchObject(kMenuPlayerInfoLayer, kCommentTouchTag, plate->getX(), plate->getY(), plate->getWidth(),
                          plate->getHeight());
    menuPlayerInfoEntrySprite(layouts->getObject("menu_playerinfo_comment_edit"), kMenuPlayerInfoLayer, 1);
    m_commentIndex = fieldAt(layouts->getObject("menu_playerinfo_comment_label2"),
                             UserTeamInfo::shared()->getTeamMessage(),
                             DefineMst::shared()->getInt("MAX_MESSAGE_LENGTH"), 0);

    const struct {
        int id;
        const char* entry;
        const char* label;
    } buttons[] = {{kCommentButtonId, "menu_playerinfo_comment_btn", "largebutton_label_commentedit.png"},
                   {kNameButtonId, "menu_playerinfo_playername_btn", "largebutton_label_changename.png"}};
    for (const auto& b : buttons) {
        const LayoutCache* at = layouts->getObject(b.entry);
        GameSprite* normal = at ? menuPlayerInfoSprite("button_large1.png") : nullptr;
        if (!normal)
            continue;
        addLabeledSpriteButton(kMenuPlayerInfoLayer, b.id, normal, menuPlayerInfoSprite(b.label),
                               menuPlayerInfoSprite("button_large2.png"), nullptr, 0, at->getX(), at->getY());
    }
}

void MenuPlayerInfo::createLeader(const PlayerInfoLeader& leader)
{
    LayoutCacheList* layouts = getLayoutCacheList();
    const char* fontName = LocalizationManager::shared()->getFontName();
    const std::string font = fontName ? fontName : "";

    if (const LayoutCache* stand = layouts->getObject("menu_playerinfo_stand")) {
        addUnitStandPlate(leader.rarity, GameLayer::shared()->getLayer(kMenuPlayerInfoLayer),
                          static_cast<int>(stand->getX()), static_cast<int>(stand->getY()), leader.unitId, 3,
                          "playerinfo", "leader", false);
        createUnitIllustSprite(leader.unitId, kMenuPlayerInfoLayer, 4, stand->getX(), stand->getY(),
                               stand->getWidth(), stand->getHeight(), 1.0f);
        // The level stands in the plate's lower right corner.
        createNumberLabel(kNumberFont, kMenuPlayerInfoLayer, std::to_string(leader.level), engine::CCPoint(1.0f, 0.0f),
                          kMenuPlayerInfoTextZ, stand->getX() + stand->getWidth(),
                          stand->getY() + stand->getHeight(), 1.0f);
    }
    addLayoutLabel("menu_playerinfo_unitname", kMenuPlayerInfoLayer, leader.name, font, kMenuPlayerInfoWhite, 4,
                   kMenuPlayerInfoTextZ, 0, 0, 0);

    if (const LayoutCache* rare = layouts->getObject("menu_playerinfo_rare")) {
        for (int i = 0; i < leader.rarity; ++i) {
            GameSprite* star = menuPlayerInfoSprite("unit_raritystar.png");
            if (!star)
                break;
            const float x = rarityStarX(rare->getX(), rare->getWidth(), leader.rarity, i);
            star->setPosition(designToLayerPoint(kMenuPlayerInfoLayer, x, rare->getY()));
            setNodeSize(star, rare->getWidth(), rare->getHeight());
            GameLayer::shared()->addChildToLayer(kMenuPlayerInfoLayer, 1, star);
        }
    }

    const struct {
        const char* caption;
        const char* entry;
        int value;
    } stats[] = {{"menu_playerinfo_hp", "menu_playerinfo_hp_label", leader.hp},
                 {"menu_playerinfo_str", "menu_playerinfo_str_label", leader.atk},
                 {"menu_playerinfo_int", "menu_playerinfo_int_label", leader.intelligence},
                 {"menu_playerinfo_mp", "menu_playerinfo_mp_label", leader.mp},
                 {"menu_playerinfo_def", "menu_playerinfo_def_label", leader.def},
                 {"menu_playerinfo_res", "menu_playerinfo_res_label", leader.mnd}};
    for (const auto& stat : stats) {
        menuPlayerInfoEntrySprite(layouts->getObject(stat.caption), kCaptionLayer, 100);
        menuPlayerInfoNumber(layouts->getObject(stat.entry), stat.value);
    }

    if (!leader.hasLimitBurst)
        return;
    addLayoutLabel("menu_playerinfo_skill_label", kMenuPlayerInfoLayer, leader.limitBurstName, font,
                   kMenuPlayerInfoWhite, 4, kMenuPlayerInfoTextZ, 0, 0, 0);
    if (const LayoutCache* lv = layouts->getObject("menu_playerinfo_lv")) {
        if (GameSprite* caption = menuPlayerInfoSprite("unit_status_label_lv.png")) {
            caption->setPosition(designToLayerPoint(kCaptionLayer, lv->getX(), lv->getY()));
            GameLayer::shared()->addChildToLayer(kCaptionLayer, 100, caption);
        }
    }
    menuPlayerInfoNumber(layouts->getObject("menu_playerinfo_lv_label"), leader.limitBurstLevel);
}

void MenuPlayerInfo::setEditText(int index, const std::string& text)
{
    if (EditBoxWrapper* field = getField(index)) {
        field->setText(text);
        field->setDisplayText(text);
    }
}

void MenuPlayerInfo::updateEvent()
{
    openPendingEditBox();
}

bool MenuPlayerInfo::onTouchBegan(engine::CCTouch* touch, engine::CCEvent*)
{
    return onTouchBeganEditBox(touch);
}

bool MenuPlayerInfo::onTouchEnded(engine::CCTouch* touch, engine::CCEvent*)
{
    if (onTouchEndedEditBox(touch))
        return true;
    if (getPressedButton() == nullptr && isTouchObjectHit(kCommentTouchTag, touch)) {
        playDecideSe();
        requestOpen(m_commentIndex);
        return true;
    }
    return false;
}

void MenuPlayerInfo::onButtonPressed(SpriteButton* button)
{
    if (!button)
        return;
    switch (button->getButtonId()) {
    case kBackButtonId: onBack(); break;
    case kCommentButtonId:
        playDecideSe();
        requestOpen(m_commentIndex);
        break;
    case kNameButtonId:
        playDecideSe();
        requestOpen(m_nameIndex);
        break;
    default: break;
    }
}

void MenuPlayerInfo::onEditBoxEnd(int index, const std::string& text)
{
    if (index < 0)
        return;
    if (index == m_nameIndex) {
        m_editedName = filterInputText(text, kMaxNameLength, kNameClass);
        setEditText(index, m_editedName);
        showConfirmPopup(kConfirmPopupId, TextManager::shared()->getText("MENUPLAYERINFO_CONFIRM_TOP"),
                         TextManager::shared()->getText("MENUPLAYERINFO_CONFIRM_LABEL"), "", "", false, true,
                         (std::int64_t{1} << 32) | 24, 0);
    } else if (index == m_commentIndex) {
        m_request = getOrAddUpdateUserInfoRequest();
        m_request->setTeamMessage(getField(index)->getText());
    }
}

void MenuPlayerInfo::onConfirmYes(int popupId)
{
    if (popupId != kConfirmPopupId)
        return;
    m_request = getOrAddUpdateUserInfoRequest();
    m_request->setUserName(m_editedName);
}

void MenuPlayerInfo::onConfirmNo(int)
{
    ConnectRequestList* queue = ConnectRequestList::shared();
    if (m_request && queue->findFirst<UpdateUserInfoRequest>() == m_request) {
        m_request->setUserName("");
        queue->removeRequest(m_request, true);
        // The creation reference travels with a queued request until it is sent; this one
        // never will be.
        m_request->release();
    }
    m_request = nullptr;
    setEditText(m_nameIndex, m_previousName);
}

void MenuPlayerInfo::onNoticeClosed(int popupId)
{
    if (popupId == kMenuPlayerInfoHomeNotice) {
        changeSceneById(kMenuPlayerInfoHomeSceneId);
    } else if (popupId == kMenuPlayerInfoFailedNotice) {
        UserInfo::shared()->setUserName(m_previousName);
        updateHeader(true);
    }
}

void MenuPlayerInfo::onBack()
{
    playCancelSe();
    goToStepScene(kMenuPlayerInfoMenuSceneId, false, 0);
}
