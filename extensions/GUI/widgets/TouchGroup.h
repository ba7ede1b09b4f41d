#pragma once
// The layer through which a tree of widgets enters a scene and gets touches: it owns an
// invisible root widget, registers for single touches while on stage, gives a new touch to
// the top-most widget that accepts it, and forwards that touch's moves, end or cancellation
// to exactly the widgets that took it.

#include "engine/layers_scenes/CCLayer.h"

namespace engine {
class CCArray;
}

namespace engine::ui {

class Widget;

class TouchGroup : public CCLayer {
public:
    TouchGroup();
    ~TouchGroup() override;

    static TouchGroup* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool touchBegan(CCTouch* touch, CCEvent* event) override;
    void touchMoved(CCTouch* touch, CCEvent* event) override;
    void touchEnded(CCTouch* touch, CCEvent* event) override;
    void touchCancelled(CCTouch* touch, CCEvent* event) override;
    // Removes every widget tree.
    virtual void clear();

    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    Widget* getWidgetByTag(int tag);
    Widget* getWidgetByName(const char* name);
    Widget* getRootWidget() const { return m_rootWidget; }
    // The widgets that took the current touch, in the order they took it.
    CCArray* getSelectedWidgets() const { return m_selectedWidgets; }

    // Offers the touch to the tree from the top-most widget down; true when one took it.
    bool checkEventWidget(CCTouch* touch);
    bool checkTouchEvent(Widget* widget, CCTouch* touch);

protected:
    Widget* m_rootWidget = nullptr;     // retained, node child
    CCArray* m_selectedWidgets = nullptr;  // retained
};

} // namespace engine::ui
