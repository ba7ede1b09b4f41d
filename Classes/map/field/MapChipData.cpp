#include "Classes/map/field/MapChipData.h"

MapChipData::~MapChipData()
{
    CC_SAFE_RELEASE(m_background);
    for (MapChipImage* image : m_layers) CC_SAFE_RELEASE(image);
}

void MapChipData::setBackgroundImage(MapChipImage* image)
{
    if (image) image->retain();
    CC_SAFE_RELEASE(m_background);
    m_background = image;
}

void MapChipData::setLayerImage(int layer, MapChipImage* image)
{
    if (layer < 0 || layer >= kLayerCount) return;
    MapChipImage*& slot = m_layers[static_cast<size_t>(layer)];
    if (image) image->retain();
    CC_SAFE_RELEASE(slot);
    slot = image;
}
