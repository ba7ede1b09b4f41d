#include "Classes/ui/UIHeader.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/UserLevelMstList.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/net/UserDiamondInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/DisplayResolutionManager.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutBuilders.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/StringLabelList.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
UIHeader* g_uiHeader = nullptr;
bool g_uiHeaderSlideInPending = false;
const engine::ccColor3B kUIHeaderOverColour{255, 165, 0};
const engine::ccColor3B kUIHeaderWhite{255, 255, 255};

template <class T>
void uiHeaderRelease(T*& node)
{
    if (!node)
        return;
    node->release();
    node = nullptr;
}

template <class Label>
bool uiHeaderSetText(Label* label, const std::string& text)
{
    if (!label || label->getString() == text)
        return false;
    label->setString(text);
    return true;
}

float uiHeaderSlideSeconds(float seconds, const engine::CCPoint& from, const engine::CCPoint& to)
{
    return seconds < 0.0f ? slideDuration(from, to) * 0.5f : seconds;
}
} // namespace

std::string formatStaminaTime(int remaining, int period)
{
    int minutes = 0;
    if (period == 0)
        minutes = remaining / 60;
    else if (period != -1)
        minutes = (remaining % period) / 60;
    char text[32];
    std::snprintf(text, sizeof(text), "%d:%02d", minutes, remaining % 60);
    return text;
}

UIHeader* UIHeader::shared()
{
    if (!g_uiHeader)
        g_uiHeader = new UIHeader();
    return g_uiHeader;
}

void UIHeader::purgeShared()
{
    delete g_uiHeader;
    g_uiHeader = nullptr;
    g_uiHeaderSlideInPending = false;
}

UIHeader::~UIHeader()
{
    clear();
}

template <class T>
T* UIHeader::keep(T* node)
{
    if (node)
        node->retain();
    return node;
}

void UIHeader::clear()
{
    if (GameLayer::hasShared())
        GameLayer::shared()->clearLayer(kLayer, true);
    uiHeaderRelease(m_levelLabel);
    uiHeaderRelease(m_expToNextLabel);
    uiHeaderRelease(m_rankUpInfo);
    uiHeaderRelease(m_expBar);
    uiHeaderRelease(m_staminaNowLabel);
    uiHeaderRelease(m_staminaMaxLabel);
    uiHeaderRelease(m_staminaTimeLabel);
    uiHeaderRelease(m_staminaBar);
    uiHeaderRelease(m_staminaFull);
    uiHeaderRelease(m_staminaInfo);
    uiHeaderRelease(m_diaLabel);
    uiHeaderRelease(m_coinLabel);
    uiHeaderRelease(m_userNameLabel);
}

void UIHeader::setExpToNextLabel(int value, int layerIndex, int zOrder, float x, float y, float width)
{
    if (m_expToNextLabel) {
        m_expToNextLabel->clearGlyphs();
        m_expToNextLabel->removeFromParentAndCleanup(true);
        uiHeaderRelease(m_expToNextLabel);
    }
    BitmapLabelEx* label =
        createNumberLabel(11, layerIndex, std::to_string(value), engine::CCPoint(0.0f, 0.5f), zOrder, x, y, 1.0f);
    if (label && width > 0.0f && label->getTextWidth() > width)
        label->setScale(width / label->getTextWidth());
    m_expToNextLabel = keep(label);
}

void UIHeader::refresh(bool withName)
{
    if (!GameLayer::shared()->hasHeader())
        return;
    UserTeamInfo* team = UserTeamInfo::shared();
    if (withName) {
        if (m_userNameLabel && m_userNameLabel->getString() != UserInfo::shared()->getUserName())
            m_userNameLabel->setString(UserInfo::shared()->getUserName());
        uiHeaderSetText(m_coinLabel, std::to_string(team->getGil()));
    }
    uiHeaderSetText(m_diaLabel, std::to_string(UserDiamondInfo::shared()->getTotal()));

    const int stamina = team->getEnergy();
    const int maxStamina = team->getMaxEnergy();
    if (uiHeaderSetText(m_staminaNowLabel, std::to_string(stamina)) && m_staminaBar && maxStamina > 0)
        m_staminaBar->setScaleX(std::min(static_cast<float>(stamina) / static_cast<float>(maxStamina), 1.0f));
    uiHeaderSetText(m_staminaMaxLabel, "/" + std::to_string(maxStamina));
    if (m_staminaNowLabel)
        m_staminaNowLabel->setColor(stamina > maxStamina ? kUIHeaderOverColour : kUIHeaderWhite);

    const int level = team->getLevel();
    const int exp = team->getExp();
    if (level == m_level && exp == m_exp)
        return;
    uiHeaderSetText(m_levelLabel, std::to_string(level));
    m_level = level;
    m_exp = exp;
    const int needed = UserLevelMstList::shared()->getTotalExp(level + 1);
    if (needed < 0) {
        if (m_expToNextLabel) {
            m_expToNextLabel->setScale(1.0f);
            uiHeaderSetText(m_expToNextLabel, std::string("0"));
        }
        if (m_expBar)
            m_expBar->setScaleX(1.0f);
        return;
    }
    if (m_expBar && needed > 0)
        m_expBar->setScaleX(std::min(static_cast<float>(exp) / static_cast<float>(needed), 1.0f));
    const float x = m_expToNextLabel ? m_expToNextLabel->getPositionX() : 0.0f;
    const float y = m_expToNextLabel ? m_expToNextLabel->getPositionY() : 0.0f;
    setExpToNextLabel(needed - exp, kLayer, 1, x, y, static_cast<float>(m_expNumberWidth));
}

void UIHeader::updateStamina()
{
    if (!GameLayer::shared()->hasHeader())
        return;
    const int shown = m_staminaNowLabel ? std::atoi(m_staminaNowLabel->getString().c_str()) : 0;
    UserTeamInfo* team = UserTeamInfo::shared();
    team->updateEnergy();
    if (team->getEnergy() != shown)
        refresh(true);
    const bool below = team->getEnergy() < team->getMaxEnergy();
    if (m_staminaTimeLabel)
        m_staminaTimeLabel->setVisible(below);
    if (m_staminaInfo)
        m_staminaInfo->setVisible(below);
    if (m_staminaFull)
        m_staminaFull->setVisible(!below);
    if (below)
        uiHeaderSetText(m_staminaTimeLabel,
                        formatStaminaTime(team->getEnergyRemainSeconds(), DefineMst::shared()->getRecoverTimeAction()));
}

void UIHeader::slideOut(float seconds)
{
    if (!GameLayer::shared()->hasHeader() || g_uiHeaderSlideInPending)
        return;
    const engine::CCPoint from(0, 0);
    const engine::CCPoint to(0, kSlideDistance);
    GameLayer::shared()->moveLayerFromTo(kLayer, from, to, uiHeaderSlideSeconds(seconds, from, to), 0, 0, 1.0f);
    g_uiHeaderSlideInPending = true;
}

void UIHeader::slideIn(float seconds)
{
    if (!g_uiHeaderSlideInPending || !GameLayer::shared()->hasHeader())
        return;
    const engine::CCPoint from(0, kSlideDistance);
    const engine::CCPoint to(0, 0);
    GameLayer::shared()->moveLayerFromTo(kLayer, from, to, uiHeaderSlideSeconds(seconds, from, to), 0, 0, 1.0f);
    g_uiHeaderSlideInPending = false;
}

bool UIHeader::isSlideInPending()
{
    return g_uiHeaderSlideInPending;
}

void UIHeader::build()
{
    clear();
    FileManager* files = FileManager::shared();
    files->addSpriteFrames("image/ui/header/header.plist", "image/ui/header/header.png");
    files->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    engine::CCSpriteBatchNode* header = LayoutCacheUtil::getBatchNode("image/ui/header/header.png", kLayer, 0, 0);
    engine::CCSpriteBatchNode* common = LayoutCacheUtil::getBatchNode("image/ui/common/common.png", kLayer, 1, 0);
    LayoutCacheList* layouts = LayoutCacheList::shared();
    const engine::CCPoint topLeft(0.0f, 1.0f);
    auto sprite = [&](engine::CCSpriteBatchNode* batch, const char* key, const char* frame, float dx = 0.0f) {
        LayoutCache* entry = layouts->getObject(key);
        if (!entry || !batch)
            return static_cast<GameSprite*>(nullptr);
        return addSpriteFromFrame(batch, frame, 0, topLeft, entry->getX() + dx, entry->getY(), -1, -1);
    };
    auto number = [&](const char* key, const std::string& text, int font, const engine::CCPoint& anchor,
                      bool fitted) -> BitmapLabelEx* {
        LayoutCache* entry = layouts->getObject(key);
        if (!entry)
            return nullptr;
        BitmapLabelEx* label = createNumberLabel(font, kLayer, text, anchor, 1, entry->getX(), entry->getY(), 1.0f);
        if (label && fitted && entry->getWidth() > 0 && label->getTextWidth() > entry->getWidth())
            label->setScale(entry->getWidth() / label->getTextWidth());
        return keep(label);
    };
    UserTeamInfo* team = UserTeamInfo::shared();
    const float hdShift = DisplayResolutionManager::shared()->isHD() ? 3.0f : 0.0f;

    sprite(header, "header_bg", "mypage_header_.png");
    m_userNameLabel = keep(addLayoutLabel("header_user_name", kLayer, UserInfo::shared()->getUserName(),
                                          LocalizationManager::shared()->getFontName(), kUIHeaderWhite, 5, 1, 1,
                                          std::int64_t(1) << 32, 0));
    m_diaLabel = number("header_dia_num", std::to_string(UserDiamondInfo::shared()->getTotal()), 15,
                        engine::CCPoint(1.0f, 0.5f), false);
    m_coinLabel = number("header_coin_num", std::to_string(team->getGil()), 15, engine::CCPoint(1.0f, 0.5f), false);
    sprite(common, "header_coin_icon", "icon_coin.png");
    sprite(common, "header_dia_icon", "icon_dia.png");
    m_staminaBar = keep(sprite(header, "header_stamina_bar", "mypage_stamina_bar.png", -hdShift));
    if (m_staminaBar && team->getMaxEnergy() > 0)
        m_staminaBar->setScaleX(std::min(static_cast<float>(team->getEnergy()) / static_cast<float>(team->getMaxEnergy()), 1.0f));
    sprite(header, "header_stamina_gauge", "mypage_stamina_gauge.png");
    m_staminaNowLabel = number("header_stamina_num_now", std::to_string(team->getEnergy()), 11,
                               engine::CCPoint(1.0f, 1.0f), true);
    m_staminaMaxLabel = number("header_stamina_num", "/" + std::to_string(team->getMaxEnergy()), 11,
                               engine::CCPoint(0.0f, 1.0f), true);
    m_staminaInfo = keep(addSpriteFromLayoutKey("header_stamina_info", header, 0));
    m_staminaTimeLabel = number("header_stamina_time", "59:59", 11, engine::CCPoint(0.0f, 1.0f), false);
    LayoutCache* staminaNum = layouts->getObject("header_stamina_num");
    LayoutCache* staminaInfo = layouts->getObject("header_stamina_info");
    if (staminaNum && staminaInfo && header) {
        m_staminaFull = keep(addSpriteFromFrame(header, "mypage_stamina_full.png", 0, topLeft, staminaNum->getX(),
                                                staminaInfo->getY(), -1, -1));
        if (m_staminaFull) {
            m_staminaFull->setAnchorPoint(engine::CCPoint(0.5f, 1.0f));
            m_staminaFull->setVisible(false);
        }
    }
    UserLevelMstList* levels = UserLevelMstList::shared();
    const int level = team->getLevel();
    const int exp = team->getExp();
    const int next = levels->getTotalExp(level + 1);
    m_expBar = keep(sprite(header, "header_exp_bar", "mypage_exp_bar.png", hdShift));
    if (m_expBar && next > 0)
        m_expBar->setScaleX(std::min(static_cast<float>(exp) / static_cast<float>(next), 1.0f));
    sprite(header, "header_exp_gauge", "mypage_exp_gauge.png");
    m_levelLabel = number("header_lv_num", std::to_string(level), 19, engine::CCPoint(0.5f, 0.5f), false);
    m_rankUpInfo = keep(sprite(header, "header_lv_info", "mypage_rankup_info.png"));
    m_level = level;
    m_exp = exp;
    if (LayoutCache* entry = layouts->getObject("header_exp_num")) {
        m_expNumberWidth = static_cast<int>(entry->getWidth());
        const engine::CCPoint at = entry->getPointAt(engine::CCPoint(0.0f, 0.5f));
        setExpToNextLabel(next < 0 ? 0 : next - exp, kLayer, 1, at.x, at.y + 1.0f, entry->getWidth());
    }
}
