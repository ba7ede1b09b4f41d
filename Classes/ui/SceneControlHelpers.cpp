#include "Classes/ui/SceneControlHelpers.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/PullDown.h"
#include "Classes/ui/ResultItemCell.h"
#include "Classes/ui/ScrlObjectList.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCGeometry.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <cmath>

void slideLayerOutLeft(int layerIndex, float duration, float delay)
{
    const float width = engine::CCDirector::sharedDirector()->getWinSize().width;
    GameLayer::shared()->moveLayerFromTo(layerIndex, engine::CCPoint(0.0f, 0.0f), engine::CCPoint(-width, 0.0f),
                                         duration, delay, 0.0f, 1.0f);
}

engine::CCPoint touchToGl(engine::CCTouch* touch)
{
    return engine::CCDirector::sharedDirector()->convertToGL(touch->getLocationInView());
}

int getWinWidth()
{
    return static_cast<int>(engine::CCDirector::sharedDirector()->getWinSize().width);
}

void popTwoNodes(engine::CCNode* node, BitmapLabelEx* label)
{
    if (node)
        node->runAction(engine::CCSequence::create(engine::CCScaleTo::create(0.1f, 1.2f),
                                                   engine::CCScaleTo::create(0.1f, 1.0f)));
    engine::CCArray* glyphs = label ? label->getGlyphs() : nullptr;
    for (unsigned int i = 0; glyphs && i < glyphs->count(); ++i) {
        if (auto* glyph = dynamic_cast<engine::CCNode*>(glyphs->objectAtIndex(i)))
            glyph->runAction(engine::CCSequence::create(engine::CCScaleTo::create(0.1f, 1.0f),
                                                        engine::CCScaleTo::create(0.1f, 0.8f)));
    }
}

bool flingListOnTouchEnd(ScrlObjectList* list, engine::CCTouch* touch)
{
    if (!list || list->isLocked())
        return false;
    if (!touch)
        return true;
    // Both points would be shifted by the same layer offsets: their difference does not change.
    // View points: the sideways test compares the two parts exactly as the finger moved.
    const engine::CCPoint d = touch->getPreviousLocationInView() - touch->getLocationInView();
    if (d.x != 0.0f && std::fabs(d.x) >= std::fabs(d.y)) {
        list->forgetTappedCell();
        list->fling(d.x);
    }
    return true;
}

void selectListEntry(PullDown* list, engine::CCObject* object)
{
    engine::CCArray* items = list && object ? list->getItems() : nullptr;
    if (!items)
        return;
    const unsigned int index = items->indexOfObject(object);
    if (index < items->count())
        list->selectItem(static_cast<int>(index));
}

namespace {
// Shown at once, swelling to 1.25 and back to 1.
engine::CCFiniteTimeAction* sceneControlAppearAction()
{
    return engine::CCSequence::create(engine::CCFadeIn::create(0.0f), engine::CCScaleTo::create(0.2f, 1.25f),
                                      engine::CCScaleTo::create(0.1f, 1.0f));
}
} // namespace

void playResultItemAppear(ResultItemCell* cell)
{
    if (!cell)
        return;
    cell->refreshIcon();
    for (engine::CCNode* node : {cell->getIconNode(), cell->getSecondNode()})
        if (node)
            node->runAction(sceneControlAppearAction());
    if (engine::CCNode* main = cell->getMainNode())
        main->runAction(engine::CCSequence::create(
            sceneControlAppearAction(),
            engine::CCCallFunc::create(cell, callfunc_selector(ResultItemCell::onAppearFinished))));
}

bool isResultItemReady(ResultItemCell* cell)
{
    return cell && cell->isReady() && !cell->isIconAnimating();
}
