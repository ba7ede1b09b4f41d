#ifndef ENGINE_ACTIONS_CCACTIONEASEEX_H
#define ENGINE_ACTIONS_CCACTIONEASEEX_H

// The second family of easing curves: polynomial, circular and Bezier. The timeline and
// layout readers create them from the easing types stored in their files. Each reverse is
// the same curve around the reversed inner action.

#include "engine/actions/CCActionEase.h"

namespace engine {
namespace extension {

#define ENGINE_DECLARE_EASE_EX(Name)                                   \
    class Name : public engine::CCActionEase {                         \
    public:                                                            \
        static Name* create(engine::CCActionInterval* pAction);        \
        engine::CCObject* copyWithZone(engine::CCZone* pZone) override; \
        void update(float t) override;                                 \
        engine::CCFiniteTimeAction* reverse() override;                \
    };

ENGINE_DECLARE_EASE_EX(CCEaseQuadraticActionIn)
ENGINE_DECLARE_EASE_EX(CCEaseQuadraticActionOut)
ENGINE_DECLARE_EASE_EX(CCEaseQuadraticActionInOut)
ENGINE_DECLARE_EASE_EX(CCEaseCubicActionIn)
ENGINE_DECLARE_EASE_EX(CCEaseCubicActionOut)
ENGINE_DECLARE_EASE_EX(CCEaseCubicActionInOut)
ENGINE_DECLARE_EASE_EX(CCEaseQuarticActionIn)
ENGINE_DECLARE_EASE_EX(CCEaseQuarticActionOut)
ENGINE_DECLARE_EASE_EX(CCEaseQuarticActionInOut)
ENGINE_DECLARE_EASE_EX(CCEaseQuinticActionIn)
ENGINE_DECLARE_EASE_EX(CCEaseQuinticActionOut)
ENGINE_DECLARE_EASE_EX(CCEaseQuinticActionInOut)
ENGINE_DECLARE_EASE_EX(CCEaseCircleActionIn)
ENGINE_DECLARE_EASE_EX(CCEaseCircleActionOut)
ENGINE_DECLARE_EASE_EX(CCEaseCircleActionInOut)

#undef ENGINE_DECLARE_EASE_EX

// A cubic Bezier of the progress with the control values p0 .. p3. All four are 0 until
// setBezierParameters is called, so the curve is 0 everywhere until then.
class CCEaseBezierAction : public engine::CCActionEase {
public:
    static CCEaseBezierAction* create(engine::CCActionInterval* pAction);
    engine::CCObject* copyWithZone(engine::CCZone* pZone) override;
    void update(float t) override;
    // Around the reversed inner action with the values in reverse order: f(1 - t).
    engine::CCFiniteTimeAction* reverse() override;
    virtual void setBezierParameters(float p0, float p1, float p2, float p3);

protected:
    float m_p0 = 0.0f;
    float m_p1 = 0.0f;
    float m_p2 = 0.0f;
    float m_p3 = 0.0f;
};

} // namespace extension
} // namespace engine

#endif
