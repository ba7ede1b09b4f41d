#include "Classes/ui/UIFooter.h"

#include "Classes/data/files/FileManager.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/ui/BadgeFunctions.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/SpriteButton.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabelList.h"
#include "Classes/util/LogSink.h"

#include "engine/CCArray.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

namespace {
UIFooter* g_uiFooter = nullptr;
UIFooter::Sources g_uiFooterSources;
bool g_uiFooterSourcesMissingLogged = false;
bool g_uiFooterSlidOut = false;
constexpr int kUIFooterDefaultSummonCost = 200;

const char* const kUIFooterEventKeys[] = {"FOOTER_MENU_UNIT", "FOOTER_MENU_ITEM", "FOOTER_MENU_SHOP",
                                          "FOOTER_MENU_SUMMONS", "FOOTER_MENU_FRIEND"};
const char* const kUIFooterEventEntries[] = {"footer_unit", "footer_item", "footer_shop", "footer_gacha",
                                             "footer_friend"};

template <class T>
void uiFooterRelease(T*& node)
{
    if (!node)
        return;
    node->release();
    node = nullptr;
}

template <class T>
T* uiFooterKeep(T* node)
{
    if (node)
        node->retain();
    return node;
}

int uiFooterEventIndex(const std::string& menuKey)
{
    for (int i = 0; i < 5; ++i)
        if (menuKey == kUIFooterEventKeys[i])
            return i;
    return -1;
}

bool uiFooterEventShown(int index)
{
    return g_uiFooterSources.isEventBadgeShown && g_uiFooterSources.isEventBadgeShown(kUIFooterEventKeys[index]);
}

void uiFooterMove(const engine::CCPoint& to, float seconds)
{
    GameLayer* layers = GameLayer::shared();
    ScrlLayer* layer = layers->getLayer(UIFooter::kLayer);
    const engine::CCPoint from = layer->getOffsetPosition();
    layers->moveLayerFromTo(UIFooter::kLayer, from, to, seconds < 0.0f ? slideDuration(from, to) * 0.5f : seconds,
                            0, 0, 1.0f);
}
} // namespace

void UIFooter::setSources(Sources sources)
{
    g_uiFooterSources = std::move(sources);
    g_uiFooterSourcesMissingLogged = false;
}

const UIFooter::Sources& UIFooter::sources()
{
    return g_uiFooterSources;
}

UIFooter* UIFooter::shared()
{
    if (!g_uiFooter)
        g_uiFooter = new UIFooter();
    return g_uiFooter;
}

bool UIFooter::hasShared()
{
    return g_uiFooter != nullptr;
}

void UIFooter::purgeShared()
{
    delete g_uiFooter;
    g_uiFooter = nullptr;
    g_uiFooterSlidOut = false;
}

UIFooter::~UIFooter()
{
    clear();
    uiFooterRelease(m_guideLabel);
    uiFooterRelease(m_guideNode);
}

SpriteButton* UIFooter::getButton(int slot) const
{
    return slot >= 0 && slot < kButtonCount ? m_buttons[slot] : nullptr;
}

void UIFooter::clear()
{
    if (GameLayer::hasShared() && (m_footerBatch || m_buttons[0] || m_countLabels[0] || m_eventBadges[0]))
        GameLayer::shared()->clearLayer(kLayer, true);
    for (int i = 0; i < 2; ++i) {
        uiFooterRelease(m_countLabels[i]);
        uiFooterRelease(m_countSprites[i]);
    }
    for (engine::CCNode*& badge : m_eventBadges)
        uiFooterRelease(badge);
    for (SpriteButton*& button : m_buttons)
        uiFooterRelease(button);
    uiFooterRelease(m_footerBatch);
    uiFooterRelease(m_friendLevelBatch);
    uiFooterRelease(m_balloon);
    uiFooterRelease(m_balloonLabel);
    m_summonCount = -1;
    m_friendCount = -1;
}

SpriteButton* UIFooter::addButton(const std::string& layoutKey, const std::string& normalFrame,
                                  const std::string& pressedFrame, int tag)
{
    LayoutCache* entry = LayoutCacheList::shared()->getObject(layoutKey);
    if (!entry || !m_footerBatch)
        return nullptr;
    const engine::CCPoint topLeft(0.0f, 1.0f);
    GameSprite* normal = addSpriteFromFrame(m_footerBatch, normalFrame, 0, topLeft, entry->getX(), entry->getY(), -1, -1);
    GameSprite* pressed =
        addSpriteFromFrame(m_footerBatch, pressedFrame, 0, topLeft, entry->getX(), entry->getY(), -1, -1);
    SpriteButton* button =
        createSpriteButton(kLayer, tag, 0, normal, nullptr, pressed, nullptr, entry->getX(), entry->getY());
    if (!button)
        return nullptr;
    button->setImagesInBatch(true);
    button->attachToLayer();
    return uiFooterKeep(button);
}

void UIFooter::build(int tagHome, int tagUnit, int tagItem, int tagShop, int tagGacha, int tagFriend)
{
    clear();
    FileManager* files = FileManager::shared();
    files->addSpriteFrames("image/ui/footer/footer.plist", "image/ui/footer/footer.png");
    files->addSpriteFrames("image/ui/friendlv/friendlv.plist", "image/ui/friendlv/friendlv.png");
    m_footerBatch = uiFooterKeep(LayoutCacheUtil::getBatchNode("image/ui/footer/footer.png", kLayer, 0, 0));
    if (LayoutCache* bg = LayoutCacheList::shared()->getObject("footer_bg"); bg && m_footerBatch)
        addSpriteFromFrame(m_footerBatch, "mypage_under_bg.png", 0, engine::CCPoint(0.0f, 1.0f), bg->getX(), bg->getY(),
                           -1, -1);
    const struct {
        const char* key;
        const char* name;
        int tag;
    } buttons[kButtonCount] = {{"footer_home", "home", tagHome},   {"footer_unit", "unit", tagUnit},
                               {"footer_item", "item", tagItem},   {"footer_shop", "shop", tagShop},
                               {"footer_gacha", "gacha", tagGacha}, {"footer_friend", "friend", tagFriend}};
    for (int i = 0; i < kButtonCount; ++i) {
        const std::string base = std::string("mypage_btn_") + buttons[i].name;
        m_buttons[i] = addButton(buttons[i].key, base + "1.png", base + "2.png", buttons[i].tag);
    }
    m_friendLevelBatch = uiFooterKeep(LayoutCacheUtil::getBatchNode("image/ui/friendlv/friendlv.png", kLayer, 254, 0));
    if (m_friendLevelBatch) {
        m_balloon = uiFooterKeep(addSpriteFromLayoutKey("footer_gacha_conductor_balloon", m_friendLevelBatch, 0));
        if (m_balloon)
            m_balloon->setVisible(false);
    }
    if (LayoutCache* text = LayoutCacheList::shared()->getObject("footer_gacha_conductor_text")) {
        m_balloonLabel = uiFooterKeep(createStringLabelWithFont(
            kLayer, "", LocalizationManager::shared()->getFontName(), engine::ccc3(255, 255, 255), 4, 20, 0, 1,
            text->getX(), text->getY(), text->getWidth(), text->getHeight(), 0, 0));
        if (m_balloonLabel)
            m_balloonLabel->setVisible(false);
    }
}

void UIFooter::setButtonsEnabled(bool enabled)
{
    for (SpriteButton* button : m_buttons)
        if (button)
            button->setEnabled(enabled);
}

engine::CCNode* UIFooter::getEventBadge(const std::string& menuKey) const
{
    const int index = uiFooterEventIndex(menuKey);
    return index < 0 ? nullptr : m_eventBadges[index];
}

void UIFooter::updateEventBadge(const std::string& menuKey)
{
    const int index = uiFooterEventIndex(menuKey);
    if (index >= 0 && m_eventBadges[index])
        m_eventBadges[index]->setVisible(uiFooterEventShown(index));
}

void UIFooter::placeCountBadge(int index, const std::string& buttonKey, int count)
{
    LayoutCacheList* layouts = LayoutCacheList::shared();
    LayoutCache* button = layouts->getObject(buttonKey);
    LayoutCache* bg = layouts->getObject("footer_bg");
    engine::CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNode("image/ui/common/common.png", kLayer, 1, 0);
    if (m_countLabels[index]) {
        m_countLabels[index]->clearGlyphs();
        m_countLabels[index]->removeFromParentAndCleanup(true);
    }
    if (m_countSprites[index])
        m_countSprites[index]->removeFromParentAndCleanup(true);
    uiFooterRelease(m_countLabels[index]);
    uiFooterRelease(m_countSprites[index]);
    if (!button || !bg || !batch || count <= 0)
        return;
    const float x = static_cast<float>(static_cast<int>(button->getX() + button->getWidth() * 0.7f));
    const float y = static_cast<float>(static_cast<int>(bg->getY() + 20.0f));
    m_countLabels[index] = uiFooterKeep(addBadge(batch, kLayer, x, y, count, 1));
    if (batch->getChildrenCount() > 0)
        m_countSprites[index] = uiFooterKeep(static_cast<engine::CCNode*>(batch->getChildren()->lastObject()));
}

bool UIFooter::refreshBadges(const std::function<void()>& loadLayout)
{
    if (!g_uiFooterSources.summonCost || !g_uiFooterSources.friendCount || !g_uiFooterSources.isEventBadgeShown)
        LogSink::writeOnce(g_uiFooterSourcesMissingLogged,
                           "UIFooter: badge sources not installed; their badges show the defaults");
    const int cost = g_uiFooterSources.summonCost ? g_uiFooterSources.summonCost() : kUIFooterDefaultSummonCost;
    const int summon = cost < 1 ? 0 : UserTeamInfo::shared()->getFriendPoints() / cost;
    const int friends = g_uiFooterSources.friendCount ? g_uiFooterSources.friendCount() : 0;
    bool changed = m_summonCount != summon || m_friendCount != friends;
    for (int i = 0; i < kEventBadgeCount && !changed; ++i)
        changed = !m_eventBadges[i] || m_eventBadges[i]->isVisible() != uiFooterEventShown(i);
    if (!changed)
        return false;
    FileManager::shared()->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    if (loadLayout)
        loadLayout();
    if (m_summonCount != summon)
        placeCountBadge(0, "footer_gacha", summon);
    if (m_friendCount != friends)
        placeCountBadge(1, "footer_friend", friends);
    m_summonCount = summon;
    m_friendCount = friends;
    engine::CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNode("image/ui/common/common.png", kLayer, 1, 0);
    for (int i = 0; i < kEventBadgeCount; ++i) {
        if (!m_eventBadges[i] && batch) {
            if (LayoutCache* entry = LayoutCacheList::shared()->getObject(kUIFooterEventEntries[i]))
                m_eventBadges[i] = uiFooterKeep(addSpriteFromFrame(batch, "badge_new.png", 2, engine::CCPoint(0, 1),
                                                                   entry->getX(), entry->getY(), -1, -1));
        }
        if (m_eventBadges[i])
            m_eventBadges[i]->setVisible(uiFooterEventShown(i));
    }
    return true;
}

void UIFooter::moveOut(float seconds)
{
    shared();
    if (!GameLayer::shared()->hasFooter())
        return;
    uiFooterMove(engine::CCPoint(0, kMoveOutY), seconds);
    g_uiFooterSlidOut = true;
}

void UIFooter::slideOut(float seconds)
{
    if (!GameLayer::shared()->hasFooter())
        return;
    moveOut(seconds);
    shared()->setButtonsEnabled(false);
}

void UIFooter::slideIn(float seconds)
{
    if (!GameLayer::shared()->hasFooter())
        return;
    uiFooterMove(engine::CCPoint(0, 0), seconds);
    g_uiFooterSlidOut = false;
}

void slideFooterOut(float seconds)
{
    if (!GameLayer::shared()->hasFooter())
        return;
    uiFooterMove(engine::CCPoint(0, UIFooter::kSlideOutY), seconds);
    UIFooter::setSlidOut(true);
}

bool hasFooterAfterCreate()
{
    UIFooter::shared();
    return GameLayer::shared()->hasFooter();
}

bool UIFooter::isSlidOut()
{
    return g_uiFooterSlidOut;
}

void UIFooter::setSlidOut(bool slidOut)
{
    g_uiFooterSlidOut = slidOut;
}

void UIFooter::setGuideLabel(StringLabelList* label)
{
    if (label)
        label->retain();
    if (m_guideLabel)
        m_guideLabel->release();
    m_guideLabel = label;
}

void UIFooter::setGuideText(const std::string& text)
{
    if (m_guideLabel)
        m_guideLabel->setString(text);
}

void UIFooter::setGuideNode(engine::CCNode* node)
{
    if (node) node->retain();
    if (m_guideNode) m_guideNode->release();
    m_guideNode = node;
}

void UIFooter::setGuideVisible(bool visible)
{
    if (!m_guideNode || !m_guideLabel) return;
    m_guideNode->setVisible(visible);
    m_guideLabel->setVisible(visible);
}
