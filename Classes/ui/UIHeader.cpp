#include "Classes/ui/UIHeader.h"

#include "Classes/data/DefineMst.h"
#include "Classes/data/UserLevelMstList.h"
#include "Classes/net/UserDiamondInfo.h"
#include "Classes/net/UserInfo.h"
#include "Classes/net/UserTeamInfo.h"
#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/BitmapLabelUtil.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/StringLabelList.h"

#include "engine/sprite_nodes/CCSprite.h"

#include <algorithm>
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
}
