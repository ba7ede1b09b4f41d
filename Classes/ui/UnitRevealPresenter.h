#pragma once
// The reveal step of the new-unit presentation on the result screens: the effect still playing
// is dropped, the unit's pictures grow and fade in, the name plate fades in when asked, the
// unit's voice plays and its appearance effect starts at the presenter's layout place. The
// voice and the effect come from the sound and effect features, which register them.

#include "engine/CCGeometry.h"

#include <functional>

namespace engine {
class CCNode;
}

class BmData;
class LayoutCache;

class UnitRevealPresenter {
public:
    using VoicePlayer = std::function<void(int unitId)>;
    // Starts the unit's appearance effect on the layer at the z-order and point; may answer null.
    using EffectStarter = std::function<BmData*(int unitId, int layerIndex, int zOrder, float x, float y)>;
    static void setVoicePlayer(VoicePlayer player);
    static void setEffectStarter(EffectStarter starter);

    UnitRevealPresenter() = default;
    UnitRevealPresenter(const UnitRevealPresenter&) = delete;
    UnitRevealPresenter& operator=(const UnitRevealPresenter&) = delete;
    ~UnitRevealPresenter();

    // The effect playing before the reveal (kept in the effect list); retained.
    void setPlayingEffect(BmData* effect);
    BmData* getPlayingEffect() const { return m_playingEffect; }
    void setUnitPicture(engine::CCNode* picture) { m_unitPicture = picture; }
    // The second picture grows to its own scale.
    void setSecondPicture(engine::CCNode* picture, float scale)
    {
        m_secondPicture = picture;
        m_secondScale = scale;
    }
    void setNamePlate(engine::CCNode* plate, bool show)
    {
        m_namePlate = plate;
        m_showName = show;
    }
    void setUnit(int unitId) { m_unitId = unitId; }
    // Where the appearance effect plays: the entry's centre moved by the offset.
    void setPlace(int layerIndex, const LayoutCache* entry, const engine::CCPoint& offset);

    void reveal();
    bool isRevealed() const { return m_revealed; }

private:
    BmData* m_playingEffect = nullptr;  // retained
    engine::CCNode* m_unitPicture = nullptr;
    engine::CCNode* m_secondPicture = nullptr;
    float m_secondScale = 1.0f;
    engine::CCNode* m_namePlate = nullptr;
    bool m_showName = false;
    int m_unitId = 0;
    int m_layerIndex = 0;
    engine::CCRect m_entryRect;
    engine::CCPoint m_offset;
    bool m_revealed = false;
};
