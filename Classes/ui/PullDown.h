#pragma once
// A drop-down list of text items on a shared layer: closed it shows the selected item's text
// and an arrow on a white background; a touch on it opens the list one row a frame, and a
// touch on an open item selects it, tells the owning scene the item's tag and closes the list.
// Positions are layout coordinates (origin top left, y downward). Main thread only.

#include "engine/CCNode.h"

#include <string>

namespace engine {
class CCArray;
class CCTouch;
} // namespace engine
class GameScene;
class StringLabel;

class PullDown : public engine::CCNode {
public:
    // Adds itself to the owner; the screen then appends its items and calls init.
    static PullDown* create(GameScene* owner, int layerIndex, int fontSize, int backgroundTag, float x, float y,
                            float width, float height);
    ~PullDown() override;

    // Appends an item; its tag is what the owner is told when it is selected.
    void addItem(StringLabel* item);
    // Builds the widget on the layer from the items appended.
    bool init() override;
    // One animation step, every frame.
    void draw() override;
    void step();
    // Closed: a touch on the head opens the list. Fully open: the touched item is selected.
    bool onTouchEnded(engine::CCTouch* touch);

    void setSelectedIndex(int index);
    // Selects the item as a touch on it does: marks the list changed and tells the owner the
    // item's tag. False, with nothing changed, for an index outside the items.
    bool selectItem(int index);
    int getSelectedIndex() const { return m_selectedIndex; }
    std::string getSelectedText() const;
    float getCurrentHeight() const { return m_currentHeight; }
    float getOpenHeight() const { return m_openHeight; }
    bool isOpening() const { return m_opening; }
    bool isClosing() const { return m_closing; }
    bool isChanged() const { return m_changed; }
    engine::CCArray* getItems() const { return m_items; }
    engine::CCNode* getBackground() const { return m_background; }
    StringLabel* getSelectedLabel() const { return m_selectedLabel; }

private:
    PullDown() = default;
    StringLabel* itemAt(unsigned int index) const;

    int m_layerIndex = 0;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_closedHeight = 0.0f;
    int m_fontSize = 0;
    int m_selectedIndex = 0;
    engine::CCArray* m_items = nullptr;      // owned
    engine::CCArray* m_itemAreas = nullptr;  // owned
    engine::CCNode* m_background = nullptr;  // retained
    float m_openHeight = 0.0f;
    float m_currentHeight = 0.0f;
    bool m_closing = false;
    bool m_opening = false;
    GameScene* m_owner = nullptr;
    float m_rowHeight = 0.0f;
    StringLabel* m_selectedLabel = nullptr;
    int m_shownRows = 0;
    float m_insetX = 8.0f;
    float m_insetY = 4.0f;
    StringLabel* m_arrowLabel = nullptr;
    bool m_changed = false;
};
