#ifndef ENGINE_ACTIONS_CCACTIONINSTANT_H
#define ENGINE_ACTIONS_CCACTIONINSTANT_H

// Actions that do their whole work in one step: show, hide, place, and calls back into
// game code. Mostly used inside sequences to fire a state change or a callback when the
// actions before them end.

#include "engine/CCGeometry.h"
#include "engine/TypeInfo.h"
#include "engine/actions/CCAction.h"

namespace engine {

// A member operation of the selector target taking nothing, a node, or an object.
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncO)(CCObject*);
#define callfunc_selector(_SELECTOR) static_cast<engine::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<engine::SEL_CallFuncN>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<engine::SEL_CallFuncO>(&_SELECTOR)

// Duration 0, always done; its step applies the effect (update(1)) whatever the delta time.
// Nothing happens at start.
class CCActionInstant : public CCFiniteTimeAction {
public:
    CCObject* copyWithZone(CCZone* pZone) override;
    bool isDone() override;
    void step(float dt) override;
    void update(float t) override;
    // An autoreleased copy of this action: instant actions are their own reverse unless a
    // subclass says otherwise.
    CCFiniteTimeAction* reverse() override;
};

// Makes the target visible.
class CCShow : public CCActionInstant {
public:
    static CCShow* create();
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // a hide
};

// Makes the target invisible.
class CCHide : public CCActionInstant {
public:
    static CCHide* create();
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;  // a show
};

// Puts the target at a position.
class CCPlace : public CCActionInstant {
public:
    static CCPlace* create(const CCPoint& pos);
    bool initWithPosition(const CCPoint& pos);
    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;

protected:
    CCPoint m_tPosition;
};

// Calls a member operation of a selector target, which the action retains for its whole
// life so that the object called stays alive while the action exists.
class CCCallFunc : public CCActionInstant {
public:
    ~CCCallFunc() override;

    static CCCallFunc* create(CCObject* pSelectorTarget, SEL_CallFunc selector);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float t) override;

    // Retains the new selector target (when not null), releases the previous one.
    virtual bool initWithTarget(CCObject* pSelectorTarget);
    // Calls the callback when one is set.
    virtual void execute();

    CCObject* getTargetCallback() const { return m_pSelectorTarget; }

protected:
    CCObject* m_pSelectorTarget = nullptr;  // retained
    SEL_CallFunc m_pCallFunc = nullptr;
};

// Calls back with the node the action runs on (the node is not retained by the call).
class CCCallFuncN : public CCCallFunc, public TypeInfo {
public:
    static CCCallFuncN* create(CCObject* pSelectorTarget, SEL_CallFuncN selector);

    CCObject* copyWithZone(CCZone* pZone) override;
    void execute() override;

    // The class id of the call family (the same for the node and object variants).
    uint32_t getClassTypeInfo() override;
    using CCCallFunc::initWithTarget;
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector);

protected:
    SEL_CallFuncN m_pCallFuncN = nullptr;
};

// Calls back with an object the action retains.
class CCCallFuncO : public CCCallFunc, public TypeInfo {
public:
    ~CCCallFuncO() override;

    static CCCallFuncO* create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);

    CCObject* copyWithZone(CCZone* pZone) override;
    void execute() override;

    uint32_t getClassTypeInfo() override;
    using CCCallFunc::initWithTarget;
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);

    CCObject* getObject() const { return m_pObject; }

protected:
    SEL_CallFuncO m_pCallFuncO = nullptr;
    CCObject* m_pObject = nullptr;  // retained
};

} // namespace engine

#endif
