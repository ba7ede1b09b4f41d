#include "Classes/ui/BlinkActions.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"

using namespace engine;

namespace {
// The two fades of a blink: the fade-in first when `fadeInFirst`.
void blinkActionsFades(bool fadeInFirst, float fadeIn, float fadeOut, CCFiniteTimeAction*& first,
                       CCFiniteTimeAction*& second)
{
    CCFiniteTimeAction* in = CCFadeIn::create(fadeIn);
    CCFiniteTimeAction* out = CCFadeOut::create(fadeOut);
    first = fadeInFirst ? in : out;
    second = fadeInFirst ? out : in;
}
} // namespace

CCAction* createBlinkAction(int order, float delay, float fadeIn, float fadeOut)
{
    CCFiniteTimeAction* first = nullptr;
    CCFiniteTimeAction* second = nullptr;
    blinkActionsFades(order == 1, fadeIn, fadeOut, first, second);
    return CCRepeatForever::create(CCSequence::create(CCDelayTime::create(delay), first, second));
}

CCAction* createStandardBlinkAction(int order)
{
    return createBlinkAction(order, 1.0f, 0.3f, 0.6f);
}

void blinkIfFlagged(const BlinkFlagHolder& holder)
{
    if (holder.blink && holder.node)
        holder.node->runAction(createStandardBlinkAction(0));
}

void startBlinking(CCNode* node, CCArray* nodeList, CCArray* sceneList, bool noRegister, float fadeIn, float fadeOut,
                   float delay)
{
    if (!node)
        return;
    node->stopAllActions();
    node->runAction(createBlinkAction(2, delay, fadeIn, fadeOut));
    if (noRegister)
        return;
    for (CCArray* list : {nodeList, sceneList}) {
        if (list && !list->containsObject(node))
            list->addObject(node);
    }
}

int blinkNodes(CCArray* nodes)
{
    if (!nodes)
        return 0;
    CCObject* object = nullptr;
    CCARRAY_FOREACH(nodes, object)
    {
        startBlinking(dynamic_cast<CCNode*>(object), nullptr, nullptr, true, 0.3f, 0.6f, 1.0f);
    }
    return static_cast<int>(nodes->count());
}

CCAction* createHideShowAction()
{
    return CCSequence::create(CCHide::create(), CCDelayTime::create(1.5f), CCShow::create());
}

CCAction* createDelayedBlinkAction(int kind)
{
    CCFiniteTimeAction* first = nullptr;
    CCFiniteTimeAction* second = nullptr;
    blinkActionsFades(kind != 1, 0.7f, 0.7f, first, second);
    CCActionInterval* cycle =
        CCSequence::create(first, CCDelayTime::create(1.0f), second, CCDelayTime::create(1.0f));
    return CCSequence::create(CCDelayTime::create(1.5f), CCRepeat::create(cycle, 1u << 30));
}
