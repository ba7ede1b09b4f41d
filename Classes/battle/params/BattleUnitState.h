#pragma once
// The common base of a unit's buffs and status ailments: the layer of its icon, whether its
// applied visual was shown, the turn-end mark, the frames before the visual plays, the caster
// (retained), the alive flag (a dead state leaves its list at the next refresh) and the owner
// (not retained). Main thread only.

#include "Classes/util/RetainedSlot.h"

#include "engine/CCObject.h"

#include <string>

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

protected:
    BattleUnitState() = default;

private:
    int m_layerIndex = 2;
    bool m_appliedEffectShown = false;
    bool m_marked = false;
    int m_effectDelay = 0;
    RetainedRef<BattleUnit> m_caster;
    bool m_selfCast = false;
    bool m_alive = true;
    BattleUnit* m_owner = nullptr;
};
