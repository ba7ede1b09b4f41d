#pragma once
// The common base of a unit's buffs and status ailments: the layer of its icon, whether its
// applied visual was shown, the turn-end mark, the frames before the visual plays, the caster
// (retained), the alive flag (a dead state leaves its list at the next refresh) and the owner
// (not retained). Main thread only.

#include "Classes/util/RetainedSlot.h"

#include "engine/CCObject.h"

#include <string>
#include <vector>

class BattleUnit;
namespace engine {
class CCSprite;
}

class BattleUnitState : public engine::CCObject {
public:
    ~BattleUnitState() override;

    // In slot order. The display operations have no body in the base.
    virtual engine::CCSprite* getIcon(bool fresh) = 0;
    virtual engine::CCSprite* getListIcon() = 0;
    virtual void playAppliedEffect() = 0;
    virtual void reattachIcon() = 0;
    virtual BattleUnitState* asState() { return this; }
    virtual std::string getDescription() = 0;
    virtual bool isMarked() const { return m_marked; }
    virtual void setMarked(bool marked) { m_marked = marked; }
    virtual bool isAlive() const { return m_alive; }
    virtual void setAlive(bool alive) { m_alive = alive; }
    virtual BattleUnit* getOwner() const { return m_owner; }
    virtual void setOwner(BattleUnit* owner) { m_owner = owner; }

    int getLayerIndex() const { return m_layerIndex; }
    bool isAppliedEffectShown() const { return m_appliedEffectShown; }
    void setAppliedEffectShown(bool shown) { m_appliedEffectShown = shown; }
    int getEffectDelay() const { return m_effectDelay; }
    void setEffectDelay(int frames) { m_effectDelay = frames; }
    // Retains the new caster before releasing the old one; the owner as its own caster is not
    // retained, so a unit never holds itself.
    BattleUnit* getCaster() const { return m_selfCast ? m_owner : m_caster.get(); }
    void setCaster(BattleUnit* caster);

    // The sheets of the state icons: cells of 32 × 34 pixels, columns = sheet width / 32.
    static constexpr const char* kUpSheet = "image/battle/state_icon_up.png";
    static constexpr const char* kDownSheet = "image/battle/state_icon_down.png";
    static constexpr const char* kBadSheet = "image/battle/state_icon_bad.png";
    // A new hidden sprite of the frame's cell of the sheet (loaded through the file manager);
    // null for a negative frame, a sheet that cannot be loaded or one narrower than 32 pixels.
    static engine::CCSprite* createSheetIcon(const char* sheet, int frame);

protected:
    BattleUnitState() = default;

    // The cached icons: `fresh` makes a new sprite each call; otherwise the icon is made once
    // and retained. The list icon likewise. The icon is re-attached to its layer when made when
    // asked. make builds one sprite (null when there is none).
    engine::CCSprite* cachedIcon(bool fresh, engine::CCSprite* (*make)(BattleUnitState*), bool reattach);
    engine::CCSprite* cachedListIcon(engine::CCSprite* (*make)(BattleUnitState*), bool reattach);
    // Moves the cached icon back into its layer at z-order 1600.
    void reattachCachedIcon();
    engine::CCSprite* getCachedIcon() const { return m_icon; }

private:
    int m_layerIndex = 2;
    bool m_appliedEffectShown = false;
    bool m_marked = false;
    int m_effectDelay = 0;
    RetainedRef<BattleUnit> m_caster;
    bool m_selfCast = false;
    bool m_alive = true;
    BattleUnit* m_owner = nullptr;
    engine::CCSprite* m_icon = nullptr;      // retained
    engine::CCSprite* m_listIcon = nullptr;  // retained
};

// The two text lists of the buffs' and ailments' description lists; they stay empty, the
// descriptions come from the localised texts.
class BattleStateDescTexts : public engine::CCObject {
public:
    const std::vector<std::string>& getFirstTexts() const { return m_first; }
    const std::vector<std::string>& getSecondTexts() const { return m_second; }

protected:
    BattleStateDescTexts() = default;

private:
    std::vector<std::string> m_first;
    std::vector<std::string> m_second;
};
