#pragma once
// One cell of a field map and the images of its layers. A cell has four layer images (an
// absent layer's image has image index -1) and, on maps with a ground layer, a ground image.

#include "Classes/map/field/MapObjCommon.h"

#include <array>

// The image of one layer of a cell: an index into the map's image list and a chip number.
// Held inside its cell (a map has five of them per cell, so they are not objects of their own).
class MapChipImage {
public:
    int getImageIndex() const { return m_imageIndex; }
    void setImageIndex(int index) { m_imageIndex = index; }
    int getChipNumber() const { return m_chipNumber; }
    void setChipNumber(int number) { m_chipNumber = number; }

private:
    int m_imageIndex = -1;
    int m_chipNumber = -1;
};

class MapChipData : public MapObjCommon {
public:
    static constexpr int kLayerCount = 4;

    // The ground image, null on maps without a ground layer. Points into the cell.
    MapChipImage* getBackgroundImage() { return m_hasBackground ? &m_background : nullptr; }
    void setBackgroundImage(const MapChipImage& image)
    {
        m_background = image;
        m_hasBackground = true;
    }

    virtual int getCellIndex() const { return m_cellIndex; }
    virtual void setCellIndex(int index) { m_cellIndex = index; }
    // The encounter area: an index into the pack's encounter-field list, -1 until read.
    virtual int getEncounterArea() const { return m_encounterArea; }
    virtual void setEncounterArea(int area) { m_encounterArea = area; }
    virtual int getMovementType() const { return m_movementType; }
    virtual void setMovementType(int type) { m_movementType = type; }
    virtual int getFootprintKind() const { return m_footprintKind; }
    virtual void setFootprintKind(int kind) { m_footprintKind = kind; }
    // The image of map layer 0..3 (an absent layer's has image index -1); null outside 0..3.
    // Points into the cell.
    MapChipImage* getLayerImage(int layer)
    {
        return layer >= 0 && layer < kLayerCount ? &m_layers[static_cast<size_t>(layer)] : nullptr;
    }
    void setLayerImage(int layer, const MapChipImage& image)
    {
        if (layer >= 0 && layer < kLayerCount) m_layers[static_cast<size_t>(layer)] = image;
    }

private:
    int m_cellIndex = -1;
    int m_encounterArea = -1;
    int m_movementType = 0;
    int m_footprintKind = 0;
    bool m_hasBackground = false;
    MapChipImage m_background;
    std::array<MapChipImage, kLayerCount> m_layers{};
};
