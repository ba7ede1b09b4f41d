#pragma once
// One cell of a field map and the images of its layers. A cell has four layer images (an
// absent layer's image has image index -1) and, on maps with a ground layer, a ground image.

#include "Classes/map/field/MapObjCommon.h"

#include <array>

class MapChipImage : public engine::CCObject {
public:
    virtual int getImageIndex() const { return m_imageIndex; }
    virtual void setImageIndex(int index) { m_imageIndex = index; }
    virtual int getChipNumber() const { return m_chipNumber; }
    virtual void setChipNumber(int number) { m_chipNumber = number; }

private:
    int m_imageIndex = -1;
    int m_chipNumber = -1;
};

class MapChipData : public MapObjCommon {
public:
    static constexpr int kLayerCount = 4;

    ~MapChipData() override;

    // The ground image (retained), null on maps without a ground layer.
    MapChipImage* getBackgroundImage() const { return m_background; }
    void setBackgroundImage(MapChipImage* image);

    virtual int getCellIndex() const { return m_cellIndex; }
    virtual void setCellIndex(int index) { m_cellIndex = index; }
    // The encounter area: an index into the pack's encounter-field list, -1 until read.
    virtual int getEncounterArea() const { return m_encounterArea; }
    virtual void setEncounterArea(int area) { m_encounterArea = area; }
    virtual int getMovementType() const { return m_movementType; }
    virtual void setMovementType(int type) { m_movementType = type; }
    virtual int getFootprintKind() const { return m_footprintKind; }
    virtual void setFootprintKind(int kind) { m_footprintKind = kind; }
    // The image of map layer 0..3 (retained); null outside 0..3 or before the reader set it.
    MapChipImage* getLayerImage(int layer) const
    {
        return layer >= 0 && layer < kLayerCount ? m_layers[static_cast<size_t>(layer)] : nullptr;
    }
    void setLayerImage(int layer, MapChipImage* image);

private:
    MapChipImage* m_background = nullptr;
    int m_cellIndex = -1;
    int m_encounterArea = -1;
    int m_movementType = 0;
    int m_footprintKind = 0;
    std::array<MapChipImage*, kLayerCount> m_layers{};
};
