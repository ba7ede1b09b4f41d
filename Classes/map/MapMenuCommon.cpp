#include "Classes/map/MapMenuCommon.h"

#include "Classes/ui/GameLayer.h"

void MapMenuCommon::setMenuLayerBase(int base)
{
    for (int i = 0; i < 3; ++i)
        m_menuLayers[i] = base + 1 + i;
}

void clearMenuLayers(MapMenuCommon* menu)
{
    if (!menu)
        return;
    for (int i = 0; i < 3; ++i) {
        const int layer = menu->getMenuLayer(i);
        if (layer >= 0 && layer < GameLayer::kLayerCount)
            GameLayer::shared()->clearLayer(layer, true);
    }
}
