#include "Classes/ui/LayerScroll.h"

#include "Classes/app/InterfaceLayer.h"
#include "Classes/ui/GameLayer.h"
#include "Classes/ui/ScrlLayer.h"
#include "Classes/ui/ScrollBar.h"

ScrollBar* setupLayerScroll(int layerIndex, int barLayerIndex, bool vertical, bool reversed, float barX, float barY,
                            float barLength, float scrollLength)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    if (!layer)
        return nullptr;
    InterfaceLayer::shared()->setDragEnabled(true);
    GameLayer::shared()->setScrollLimit(layerIndex, vertical, reversed, scrollLength);
    ScrollBar* bar = layer->getScrollBar();
    if (!bar) {
        bar = ScrollBar::create(barLayerIndex);
        bar->setReversed(reversed);
        bar->setMin(0.0f);
        bar->setValue(0.0f);
        bar->setBarLength(barLength);
        bar->setPosition(barX, barY);
        layer->setScrollBar(bar);
        layer->startScrollUpdate();
    }
    bar->setAllVisible(true);
    bar->setMax(scrollLength);
    bar->lowerValueToMax();
    bar->updateKnob();
    return bar;
}

void setLayerScrollLimits(int layerIndex, float first, float second)
{
    ScrlLayer* layer = GameLayer::shared()->getLayer(layerIndex);
    if (!layer)
        return;
    InterfaceLayer::shared()->setDragEnabled(true);
    layer->setVerticalRange(first, second);
}
