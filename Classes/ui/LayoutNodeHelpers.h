#pragma once
// Small node helpers that screens share: the design screen size by screen kind, canned show
// and hide actions, node lists handled as one, per-frame updates of plain objects, and the
// six-part display holder.

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"
#include "engine/ccTypes.h"

#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCNode;
class CCObject;
} // namespace engine

// 640 wide; 960 high for screen kind 4, 1024 for kind 9, 1136 for every other kind.
engine::CCSize getDesignScreenSize(int screenKind);

// Shows the node, waits 0.5 s, hides it.
void flashThenHide(engine::CCNode* node);
// Nothing for null; else shows it, waits 0.2 s and hides it.
void showBriefly(engine::CCNode* node);

// Every node of the list shown or hidden.
void setNodesVisible(engine::CCArray* nodes, bool visible);
// Doubles the node's scale and appends it to the list.
void addDoubledNode(engine::CCArray* nodes, engine::CCNode* node);
// Hides the node, makes it transparent and appends it to the list (it fades in later).
void addHiddenNode(engine::CCArray* nodes, engine::CCNode* node);
// Resumes the actions and scheduled calls of the node's children, then of the node.
void resumeNodeTree(engine::CCNode* node);

class GameScene;
// Answers "yes" with the popup's id to the scene that opened it, then pops the popup without
// fade after the pop delay.
void confirmAndClosePopup(GameScene* popup);

// The object's update runs every frame (not paused) until unscheduled.
void scheduleObjectUpdate(engine::CCObject* object);
void unscheduleObjectUpdate(engine::CCObject* object);

// A node that asks, through its flag, for its per-frame update to be started later in one pass
// over its list (nodes built before their scene runs).
class UpdateFlagNode : public engine::CCNode {
public:
    // Autoreleased; the flag starts clear.
    static UpdateFlagNode* create();
    void setUpdateFlag(bool flagged) { m_updateFlag = flagged; }
    bool hasUpdateFlag() const { return m_updateFlag; }

protected:
    UpdateFlagNode() = default;

private:
    bool m_updateFlag = false;
};
// Every flagged node of the list gets its per-frame update registered and its flag cleared;
// other nodes are left alone.
void scheduleUpdatesWhereFlagged(engine::CCArray* nodes);

// Six display parts kept in step: centred anchors and one opacity for parts 1 to 5, plus an
// int value and three offsets (moved in on the 1024-high screen kind 9).
class SixPartHolder {
public:
    void setup(int value, engine::CCNode* const (&parts)[6], float x, float y, float z);
    void setOpacityValue(float opacity) { m_opacity = opacity; }

    int getValue() const { return m_value; }
    engine::CCNode* getPart(int index) const { return index >= 0 && index < 6 ? m_parts[index] : nullptr; }
    float getOffsetX() const { return m_offsetX; }
    float getOffsetY() const { return m_offsetY; }
    float getOffsetZ() const { return m_offsetZ; }

private:
    engine::CCNode* m_parts[6] = {};
    float m_opacity = 255.0f;
    int m_value = 0;
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;
    float m_offsetZ = 0.0f;
};

class BitmapLabelEx;
class LayoutCache;
class LayoutCacheList;
class SpriteButton;
class StringLabel;
namespace engine {
class CCAction;
class CCTexture2D;
} // namespace engine

// Five display parts and a number label faded together.
class FivePartHolder {
public:
    void setParts(engine::CCNode* const (&parts)[5], BitmapLabelEx* label);
    // Every part that exists and the label take the opacity.
    void setOpacity(int opacity);

private:
    engine::CCNode* m_parts[5] = {};
    BitmapLabelEx* m_label = nullptr;
};

// A row of nodes that moves sideways as one: the first node always, the rest only while the
// row has an anchor node (which keeps its own accumulated x and a fixed y).
class SlidingRow {
public:
    engine::CCNode* first = nullptr;
    engine::CCNode* anchor = nullptr;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    engine::CCNode* second = nullptr;
    BitmapLabelEx* label = nullptr;
    engine::CCNode* further[3] = {};
    engine::CCNode* last = nullptr;

    void shift(float dx);
};

// A list whose items are shown only while they lie in a window of their scrolling layer: the
// window runs from the layer's scroll offset + the entry's y down by the entry's height.
struct ListWindowHolder {
    int layerIndex = 0;
    const LayoutCache* window = nullptr;
    // Stops at the first null item.
    std::vector<engine::CCNode*> items;
};
// Each item is shown when its top edge (its first reference point) lies in the window, edges
// included, or failing that its bottom edge does; otherwise it is hidden. Positions are read
// in table coordinates (y downward from the top of the window).
void cullListItemsToWindow(const ListWindowHolder& holder);

// Sizes the node to the entry, puts it on the layer (z-order 0) one screen width right of the
// entry's place and slides it there (ease-out rate 2 over 0.3 s, then 0.2 s); the running
// action, or null when the entry is missing.
engine::CCAction* placeNodeWithSlideIn(LayoutCacheList* layouts, int layerIndex, const std::string& layoutKey,
                                       engine::CCNode* node);
// A label of the text at (x, y), no box, on the layer at z-order 0.
StringLabel* addStringLabelToLayer(int layerIndex, const std::string& text, const engine::ccColor3B& color,
                                   int alignment, int fontSize, const std::string& fontName, float x, float y);
// A highlight button of two textures (z-order 0); null without the normal texture.
SpriteButton* createHighlightButtonFromTextures(int layerIndex, int buttonId, engine::CCTexture2D* normal,
                                                engine::CCTexture2D* highlight, float x, float y);
