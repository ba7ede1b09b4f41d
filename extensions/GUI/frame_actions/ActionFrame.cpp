#include "extensions/GUI/frame_actions/ActionFrame.h"

#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionEaseEx.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/platform/CCCommon.h"

namespace engine::extension {

CCActionInterval* ActionFrame::getAction(float)
{
    logMessage("Need a definition of <getAction> for ActionFrame");
    return nullptr;
}

CCActionInterval* ActionFrame::getAction(float duration, ActionFrame*) { return getAction(duration); }

void ActionFrame::setEasingParameters(const std::vector<float>& parameters) { m_easingParameters = parameters; }

CCActionInterval* ActionFrame::getEasingAction(CCActionInterval* action)
{
    if (!action)
        return nullptr;
    switch (m_easingType) {
    case FrameEase_Custom: {
        // Missing control values come from the straight curve (0, 1/3, 2/3, 1).
        float p[4] = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
        for (size_t i = 0; i < 4 && i < m_easingParameters.size(); ++i)
            p[i] = m_easingParameters[i];
        CCEaseBezierAction* bezier = CCEaseBezierAction::create(action);
        bezier->setBezierParameters(p[0], p[1], p[2], p[3]);
        return bezier;
    }
    case 1: return CCEaseSineIn::create(action);
    case 2: return CCEaseSineOut::create(action);
    case 3: return CCEaseSineInOut::create(action);
    case 4: return CCEaseQuadraticActionIn::create(action);
    case 5: return CCEaseQuadraticActionOut::create(action);
    case 6: return CCEaseQuadraticActionInOut::create(action);
    case 7: return CCEaseCubicActionIn::create(action);
    case 8: return CCEaseCubicActionOut::create(action);
    case 9: return CCEaseCubicActionInOut::create(action);
    case 10: return CCEaseQuarticActionIn::create(action);
    case 11: return CCEaseQuarticActionOut::create(action);
    case 12: return CCEaseQuarticActionInOut::create(action);
    case 13: return CCEaseQuinticActionIn::create(action);
    case 14: return CCEaseQuinticActionOut::create(action);
    case 15: return CCEaseQuinticActionInOut::create(action);
    case 16: return CCEaseExponentialIn::create(action);
    case 17: return CCEaseExponentialOut::create(action);
    case 18: return CCEaseExponentialInOut::create(action);
    case 19: return CCEaseCircleActionIn::create(action);
    case 20: return CCEaseCircleActionOut::create(action);
    case 21: return CCEaseCircleActionInOut::create(action);
    case 22: return CCEaseElasticIn::create(action, 0.3f);
    case 23: return CCEaseElasticOut::create(action, 0.3f);
    case 24: return CCEaseElasticInOut::create(action, 0.3f);
    case 25: return CCEaseBackIn::create(action);
    case 26: return CCEaseBackOut::create(action);
    case 27: return CCEaseBackInOut::create(action);
    case 28: return CCEaseBounceIn::create(action);
    case 29: return CCEaseBounceOut::create(action);
    case 30: return CCEaseBounceInOut::create(action);
    default: return action;
    }
}

CCActionInterval* ActionMoveFrame::getAction(float duration)
{
    return getEasingAction(CCMoveTo::create(duration, m_position));
}

CCActionInterval* ActionScaleFrame::getAction(float duration)
{
    return getEasingAction(CCScaleTo::create(duration, m_scaleX, m_scaleY));
}

CCActionInterval* ActionRotationFrame::getAction(float duration)
{
    return getEasingAction(CCRotateTo::create(duration, m_rotation));
}

CCActionInterval* ActionRotationFrame::getAction(float duration, ActionFrame* source)
{
    auto* from = dynamic_cast<ActionRotationFrame*>(source);
    if (!from)
        return getAction(duration);
    return getEasingAction(CCRotateBy::create(duration, m_rotation - from->m_rotation));
}

CCActionInterval* ActionTintFrame::getAction(float duration)
{
    return getEasingAction(CCTintTo::create(duration, m_color.r, m_color.g, m_color.b));
}

CCActionInterval* ActionFadeFrame::getAction(float duration)
{
    return getEasingAction(CCFadeTo::create(duration, static_cast<uint8_t>(static_cast<int>(m_opacity))));
}

} // namespace engine::extension
