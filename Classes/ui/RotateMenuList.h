#pragma once
// The record behind a rotating menu: its items in order and the geometry the carousel's
// layout and motion read.

#include "engine/CCObject.h"

namespace engine {
class CCArray;
}

class RotateMenuList : public engine::CCObject {
public:
    // Autoreleased.
    static RotateMenuList* create();
    ~RotateMenuList() override;

    engine::CCArray* getItems() const { return m_items; }
    // Offset of the first item: max(0, (item count x area width x 0.25 - area width) x 0.5).
    void layoutItems();

    virtual bool isVertical() const { return m_vertical; }
    virtual void setVertical(bool value) { m_vertical = value; }
    virtual bool getSecondFlag() const { return m_secondFlag; }
    virtual void setSecondFlag(bool value) { m_secondFlag = value; }
    virtual float getSetting1() const { return m_setting1; }
    virtual void setSetting1(float value) { m_setting1 = value; }
    virtual float getSetting2() const { return m_setting2; }
    virtual void setSetting2(float value) { m_setting2 = value; }
    virtual float getAreaWidth() const { return m_areaWidth; }
    virtual void setAreaWidth(float value) { m_areaWidth = value; }
    virtual float getAreaHeight() const { return m_areaHeight; }
    virtual void setAreaHeight(float value) { m_areaHeight = value; }
    virtual float getItemWidth() const { return m_itemWidth; }
    virtual void setItemWidth(float value) { m_itemWidth = value; }
    virtual float getItemHeight() const { return m_itemHeight; }
    virtual void setItemHeight(float value) { m_itemHeight = value; }
    virtual float getStartOffset() const { return m_startOffset; }
    virtual void setStartOffset(float value) { m_startOffset = value; }

    float getAreaX() const { return m_areaX; }
    float getAreaY() const { return m_areaY; }
    void setAreaPosition(float x, float y) { m_areaX = x, m_areaY = y; }
    int getSelectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { m_selectedIndex = index; }

private:
    RotateMenuList();

    engine::CCArray* m_items = nullptr;
    [[maybe_unused]] engine::CCObject* m_heldA = nullptr;
    [[maybe_unused]] engine::CCObject* m_heldB = nullptr;
    float m_areaX = 0.0f;
    float m_areaY = 0.0f;
    [[maybe_unused]] int m_stateA = 0;
    [[maybe_unused]] int m_stateB = 0;
    int m_selectedIndex = 0;
    bool m_vertical = false;
    bool m_secondFlag = false;
    float m_setting1 = 0.8f;
    float m_setting2 = 0.92f;
    float m_areaWidth = 0.0f;
    float m_areaHeight = 0.0f;
    float m_itemWidth = 0.0f;
    float m_itemHeight = 0.0f;
    float m_startOffset = 0.0f;
};
