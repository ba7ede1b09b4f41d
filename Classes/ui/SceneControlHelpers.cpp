#include "Classes/ui/SceneControlHelpers.h"

#include "Classes/ui/BitmapLabelEx.h"
#include "Classes/ui/GameLayer.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCGeometry.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionProperty.h"
#include "engine/touch_dispatcher/CCTouch.h"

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
