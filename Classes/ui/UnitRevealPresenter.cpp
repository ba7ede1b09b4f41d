#include "Classes/ui/UnitRevealPresenter.h"

#include "Classes/app/BmDataList.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/util/RetainedSlot.h"

#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"

#include <utility>

namespace {
UnitRevealPresenter::VoicePlayer g_unitRevealVoice;
UnitRevealPresenter::EffectStarter g_unitRevealEffect;
constexpr float kUnitRevealSeconds = 0.8f;
constexpr float kUnitRevealEaseRate = 3.0f;
constexpr int kUnitRevealEffectZ = 5;

void unitRevealSetOpacity(engine::CCNode* node, unsigned char opacity)
{
    if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(node))
        rgba->setOpacity(opacity);
}
} // namespace

void UnitRevealPresenter::setVoicePlayer(VoicePlayer player)
{
    g_unitRevealVoice = std::move(player);
}

void UnitRevealPresenter::setEffectStarter(EffectStarter starter)
{
    g_unitRevealEffect = std::move(starter);
}

UnitRevealPresenter::~UnitRevealPresenter()
{
    if (m_playingEffect)
        m_playingEffect->release();
}

void UnitRevealPresenter::setPlayingEffect(BmData* effect)
{
    replaceRetained(m_playingEffect, effect);
}

void UnitRevealPresenter::setPlace(int layerIndex, const LayoutCache* entry, const engine::CCPoint& offset)
{
    m_layerIndex = layerIndex;
    m_entryRect = entry ? entry->getRect() : engine::CCRect();
    m_offset = offset;
}

void UnitRevealPresenter::reveal()
{
    if (m_playingEffect) {
        // Out of the running list it is no longer stepped or drawn.
        BmDataList::shared()->remove(m_playingEffect);
        setPlayingEffect(nullptr);
    }
    if (m_unitPicture) {
        m_unitPicture->setVisible(true);
        m_unitPicture->setScale(0.1f);
        m_unitPicture->runAction(
            engine::CCEaseIn::create(engine::CCScaleTo::create(kUnitRevealSeconds, 1.0f), kUnitRevealEaseRate));
    }
    if (m_secondPicture) {
        m_secondPicture->setVisible(true);
        unitRevealSetOpacity(m_secondPicture, 0);
        m_secondPicture->runAction(engine::CCEaseIn::create(
            engine::CCSpawn::create(engine::CCScaleTo::create(kUnitRevealSeconds, m_secondScale),
                                    engine::CCFadeIn::create(kUnitRevealSeconds), nullptr),
            kUnitRevealEaseRate));
    }
    if (m_showName && m_namePlate) {
        m_namePlate->setVisible(true);
        unitRevealSetOpacity(m_namePlate, 0);
        m_namePlate->runAction(
            engine::CCEaseIn::create(engine::CCFadeIn::create(kUnitRevealSeconds), kUnitRevealEaseRate));
    }
    if (g_unitRevealVoice)
        g_unitRevealVoice(m_unitId);
    if (g_unitRevealEffect) {
        const float x = m_entryRect.origin.x + m_offset.x + m_entryRect.size.width * 0.5f;
        const float y = m_entryRect.origin.y + m_offset.y + m_entryRect.size.height * 0.5f;
        if (BmData* effect = g_unitRevealEffect(m_unitId, m_layerIndex, kUnitRevealEffectZ, x, y))
            BmDataList::shared()->add(effect);
    }
    m_revealed = true;
}
