#pragma once
// The process-wide registry of the 84 shared scene layers. Screens do not own their display
// layers: every scene gets the same 84 layer objects as children with z-order = index, and
// nodes are put on a layer by index, so header, footer, background, popups and indicators
// keep their place across scene changes. Besides the layers the registry keeps the target
// opacities of the fade-in and the named fill rectangles. Indices outside 0 to 83 are refused
// with one diagnostic line. Main thread only.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/ccTypes.h"

#include <map>
#include <string>

namespace engine {
class CCArray;
class CCEvent;
class CCNode;
class CCScene;
class CCTouch;
} // namespace engine

class NodeStatus;
class ScrlLayer;

class GameLayer : public engine::CCObject {
public:
    static constexpr int kLayerCount = 84;
    static constexpr int kSystemBarLayer = 83;
    static constexpr int kHeaderLayer = 72;
    static constexpr int kFooterLayer = 74;
    static constexpr float kSystemBarHeight = 36.0f;

    // Created on first use; lives for the process.
    static GameLayer* shared();
    // Whether the registry exists now (without making it).
    static bool hasShared();
    // Frees the instance so that a test starts from fresh layers (the next shared() rebuilds).
    static void purgeShared();
    ~GameLayer() override;

    // The layers' vertical offset: -36 while the in-game system bar is shown, else 0.
    static float getLayerVerticalOffset();

    void attachToScene(engine::CCScene* scene);
    void ensureSystemBarBackground();
    void removeAllLayersFromScene(engine::CCScene* scene);

    // Null (with a diagnostic line) for an index outside 0 to 83.
    ScrlLayer* getLayer(int index);
    bool hasFooter();
    bool hasHeader();
    bool containsNode(int index, engine::CCNode* node);
    // Starts an auto-scroll to the current position plus delta; `speed` is the auto-scroll
    // velocity, signed per axis toward the target.
    void scrollLayerBy(int index, const engine::CCPoint& delta, float speed);
    void scrollLayerTo(int index, const engine::CCPoint& target, float speed);
    bool hasRunningActions(int index);
    float getScrollX(int index);
    float getScrollY(int index);
    engine::CCNode* getNamedNode(const std::string& name) const;

    void addChildToLayer(int index, int zOrder, engine::CCNode* node);
    void addChildToLayerDefaultZ(int index, engine::CCNode* node);
    void addNodeAt(int index, engine::CCNode* node, float x, float y, int zOrder);
    void addNodeAtOwnPosition(int index, engine::CCNode* node);
    void addToLayer(int index, int zOrder, engine::CCNode* node);
    void readdNode(int index, int zOrder, engine::CCNode* node, bool cleanup);
    void addTouchObject(engine::CCObject* node, int index);
    void removeTouchObject(engine::CCObject* object, int index);
    void removeNamedNode(const std::string& name);
    void removeChildFromLayer(int index, engine::CCNode* node);
    void removeChildFromLayerWith(int index, engine::CCNode* node, bool cleanup);
    void removeNode(engine::CCNode* node);
    engine::CCNode* getOrCreateFillRect(const std::string& name, int index, int zOrder, int opacity,
                                        const engine::ccColor3B& colour, float x, float y, float width, float height);
    engine::CCNode* addFillRect(const std::string& name, int index, const engine::ccColor3B& colour, int zOrder,
                                int opacity, float x, float y, float width, float height);
    engine::CCNode* addDimRect(const std::string& name, int index, int zOrder, float x, float y, float width,
                               float height);
    void removeFillRects(int index);
    void removeWorkLayerFillRects();
    void removeAllFillRects();
    bool isFillRect(engine::CCNode* node) const;

    void setLayerVisible(int index, bool visible);
    void setLayersVisible(int first, int last, bool visible);
    void setLayers23To25Visible(bool visible);
    void setLayerPosition(int index, float x, float y);
    void resetWorkLayerPositions();
    void resetSubHeaderPosition();
    void resetFooterPosition();
    void setLayerClipRect(int index, float x, float y, float width, float height);
    void setScrollEnabled(int first, int last, bool enabled);
    void setLayersSlideEnabled(int first, int last, bool enabled);
    void setLayerScrollEnabled(int index, bool enabled);
    // Scroll limits along one axis from the length (reversed: -length to 0, marking the layer
    // reversed). A scroll bar of the layer gets the maximum max(length - 4, 1); when its value
    // lay beyond that, the layer scrolls back to it at once.
    void setScrollLimit(int index, bool vertical, bool reversed, float length);
    void setLayerSlideEnabled(int index, bool enabled);
    bool touchBeganOnLayer(engine::CCTouch* touch, engine::CCEvent* event, int index);
    bool touchMovedOnLayer(engine::CCTouch* touch, engine::CCEvent* event, int index);
    bool touchEndedOnLayer(engine::CCTouch* touch, engine::CCEvent* event, int index);

    void clearLayer(int index, bool reinit);
    void clearLayers(int first, int last, bool reinit);
    void clearAllLayers();

    void setLayerOpacity(int index, int opacity);
    void hideAllLayers();
    void recordTargetOpacities();
    int recordLayerOpacities(int index);
    void hideLayerForFadeIn(int index);
    bool needsFadeIn();
    bool fadeInLayerStep(int index, int step);
    bool fadeOutLayerStep(int index, int step);
    void hideParticles(int index);
    // One fade step over every layer but the background (1), the header (72) and the footer
    // (74); the system bar (83) answers done by itself. True when every layer is done.
    bool fadeInLayersStep(int step);
    bool fadeOutLayersStep(int step);
    bool isFaded() const { return m_faded; }
    engine::CCArray* getNodeStatuses() const { return m_nodeStatuses; }

    void moveLayerFromTo(int index, const engine::CCPoint& from, const engine::CCPoint& to, float duration,
                         float delayBefore, float delayAfter, float easeRate);
    void slideInLayerFromLeft(int index, float duration, float delayAfter);
    void slideInLayerFromRight(int index, float duration, float delayAfter);

    // Searches the layers in index order, each child and that child's direct child with the
    // tag; `layerIndex` gets the layer (-1 when nothing is found).
    engine::CCNode* findNodeByTag(int tag, int* layerIndex = nullptr);
    NodeStatus* findNodeStatusByTag(int tag);

    // Some layer (any of them) runs an action: a slide or a fade is still on.
    bool isAnyLayerAnimating();
    // The layer stands at x = 0.
    bool isLayerAtHome(int index);
    // Every layer back to its unscrolled position.
    void resetAllScrolls();
    // The first layer, in index order, that holds the node as a direct child; null when none.
    ScrlLayer* findLayerOfNode(engine::CCNode* node);
    // Some layer that takes touches (scrolling on and shown, as the scenes' touch routing asks)
    // holds the touch's GL location in its touch (clip) rectangle.
    bool isTouchInAnyLayer(engine::CCTouch* touch);

private:
    GameLayer();
    struct NamedNode {
        engine::CCNode* node;  // retained
        int layerIndex;
    };
    bool validIndex(int index, const char* operation) const;
    NodeStatus* statusOf(engine::CCNode* node) const;
    void forgetNamed(std::map<std::string, NamedNode>::iterator it);

    engine::CCArray* m_layers = nullptr;
    engine::CCArray* m_nodeStatuses = nullptr;
    std::map<std::string, NamedNode> m_namedNodes;
    bool m_faded = false;
};

// 0.002 s per point of a horizontal or vertical distance; 0 for a diagonal one.
float slideDuration(const engine::CCPoint& from, const engine::CCPoint& to);
