#include "Classes/battle/params/BattleUnitState.h"

#include "Classes/battle/BattleUnit.h"
#include "Classes/data/files/FileManager.h"
#include "Classes/ui/GameLayer.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/textures/CCTexture2D.h"

BattleUnitState::~BattleUnitState()
{
    if (m_icon != nullptr) {
        m_icon->removeFromParentAndCleanup(true);
        m_icon->release();
    }
    if (m_listIcon != nullptr) m_listIcon->release();
}

void BattleUnitState::setCaster(BattleUnit* caster)
{
    m_selfCast = caster != nullptr && caster == m_owner;
    m_caster.reset(m_selfCast ? nullptr : caster);
}

engine::CCSprite* BattleUnitState::createSheetIcon(const char* sheet, int frame)
{
    if (frame < 0) return nullptr;
    engine::CCTexture2D* texture = FileManager::shared()->loadTexture(sheet);
    if (texture == nullptr) return nullptr;
    const int columns = static_cast<int>(texture->getPixelsWide()) / 32;
    if (columns <= 0) return nullptr;
    const engine::CCRect cell(static_cast<float>((frame % columns) * 32), static_cast<float>((frame / columns) * 34),
                              32.0f, 34.0f);
    engine::CCSprite* sprite = engine::CCSprite::createWithTexture(texture, cell);
    if (sprite != nullptr) sprite->setVisible(false);
    return sprite;
}

engine::CCSprite* BattleUnitState::cachedIcon(bool fresh, engine::CCSprite* (*make)(BattleUnitState*),
                                              bool reattach)
{
    if (fresh) return make(this);
    if (m_icon == nullptr) {
        m_icon = make(this);
        if (m_icon == nullptr) return nullptr;
        m_icon->retain();
        if (reattach) reattachCachedIcon();
    }
    return m_icon;
}

engine::CCSprite* BattleUnitState::cachedListIcon(engine::CCSprite* (*make)(BattleUnitState*), bool reattach)
{
    if (m_listIcon == nullptr) {
        m_listIcon = make(this);
        if (m_listIcon == nullptr) return nullptr;
        m_listIcon->retain();
    }
    if (reattach) reattachCachedIcon();
    return m_listIcon;
}

void BattleUnitState::reattachCachedIcon()
{
    if (m_icon != nullptr && GameLayer::hasShared()) GameLayer::shared()->readdNode(m_layerIndex, 1600, m_icon, false);
}
