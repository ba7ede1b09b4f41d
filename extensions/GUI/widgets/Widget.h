#pragma once
// The node every element of a layout-editor UI is built from: a size of its own (absolute or
// a fraction of the parent widget), a position that may follow the parent's size, touch
// handling with a hit test around the anchor point, focus and bright looks, a list of widget
// children beside the plain node children, layout parameters by kind, a name and an action
// tag for lookup, and cloning. Widgets get touches only through a touch group.

#include "engine/CCNodeRGBA.h"
#include "engine/ccTypes.h"

#include <string>
#include <vector>

namespace engine {
class CCArray;
class CCDictionary;
class CCTouch;
}

namespace engine::ui {

class LayoutParameter;

enum BrightStyle {
    BrightStyleNone = -1,
    BrightStyleNormal = 0,
    BrightStyleHighlight = 1,
};

enum WidgetType {
    WidgetTypeWidget = 0,
    WidgetTypeContainer = 1,
};

enum SizeType {
    SizeTypeAbsolute = 0,
    SizeTypePercent = 1,
};

enum PositionType {
    PositionTypeAbsolute = 0,
    PositionTypePercent = 1,
};

enum TouchEventType {
    TouchEventBegan = 0,
    TouchEventMoved = 1,
    TouchEventEnded = 2,
    TouchEventCanceled = 3,
};

// Texture sources of widget images: a file, or a sprite-frame name.
enum TextureResType {
    TextureResTypeLocal = 0,
    TextureResTypeSpriteFrame = 1,
};

// Something that keeps a plain pointer to a widget without owning it (an animation track):
// told once, from the widget's destructor, so it can drop the pointer before it dangles.
class WidgetDestructionObserver {
public:
    virtual void widgetDestroyed(class Widget* widget) = 0;

protected:
    ~WidgetDestructionObserver() = default;
};

typedef void (CCObject::*SEL_TouchEvent)(CCObject* sender, TouchEventType type);
#define toucheventselector(_SELECTOR) static_cast<engine::ui::SEL_TouchEvent>(&_SELECTOR)

class Widget : public CCNodeRGBA {
public:
    Widget();
    ~Widget() override;

    static Widget* create();

    // Node operations.
    bool init() override;
    using CCNodeRGBA::setPosition;
    void setPosition(const CCPoint& position) override;
    const CCSize& getContentSize() const override;
    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    CCNode* getChildByTag(int tag) override;
    CCArray* getChildren() const override;
    unsigned int getChildrenCount() const override;
    void removeFromParent() override;
    void removeFromParentAndCleanup(bool cleanup) override;
    void removeChild(CCNode* child) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeChildByTag(int tag) override;
    void removeChildByTag(int tag, bool cleanup) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void sortAllChildren() override;
    void onEnter() override;
    void onExit() override;
    void visit() override;
    uint8_t getOpacity() override;
    void setOpacity(uint8_t opacity) override;
    const ccColor3B& getColor() override;
    void setColor(const ccColor3B& color) override;

    // Widget operations, in slot order.
    virtual void setEnabled(bool enabled);
    virtual void setTouchEnabled(bool enabled);
    virtual Widget* getChildByName(const char* name);
    virtual void addNode(CCNode* node);
    virtual void addNode(CCNode* node, int zOrder);
    virtual void addNode(CCNode* node, int zOrder, int tag);
    virtual CCNode* getNodeByTag(int tag);
    virtual CCArray* getNodes();
    virtual void removeNode(CCNode* node);
    virtual void removeNodeByTag(int tag);
    virtual void removeAllNodes();
    virtual void setFlipX(bool flipX);
    virtual bool isFlipX() const { return m_flipX; }
    virtual void setFlipY(bool flipY);
    virtual bool isFlipY() const { return m_flipY; }
    // A child reports a touch phase to its ancestors; the base passes it up.
    virtual void interceptTouchEvent(int event, Widget* sender, const CCPoint& point);
    virtual void setSize(const CCSize& size);
    virtual void setSizePercent(const CCPoint& percent);
    virtual const CCSize& getSize() const;
    // `point` in GL coordinates.
    virtual bool hitTest(const CCPoint& point);
    virtual bool onTouchBegan(CCTouch* touch);
    virtual void onTouchMoved(CCTouch* touch);
    virtual void onTouchEnded(CCTouch* touch);
    virtual void onTouchCancelled(CCTouch* touch);
    virtual void setIgnoreSize(bool ignore);
    virtual CCNode* getVirtualRenderer();
    virtual std::string getDescription() const;
    // The layout parameter of `type` (1 linear, 2 relative), or null.
    virtual LayoutParameter* getLayoutParameter(int type);
    // Keeps the parameter under its own type, replacing one of that type; null is ignored.
    virtual void setLayoutParameter(LayoutParameter* parameter);
    virtual CCObject* getAttachedObject() const { return m_attachedObject; }
    virtual void setAttachedObject(CCObject* object);
    virtual void onSizeChanged();
    virtual void initRenderer();
    virtual void onPressStateNormal();
    virtual void onPressStatePressed();
    virtual void onPressStateDisabled();
    virtual void updateTextureColor();
    virtual void updateTextureOpacity();
    virtual void updateTextureRGBA();
    virtual void updateFlippedX();
    virtual void updateFlippedY();
    virtual Widget* createCloneInstance();
    virtual void copySpecialProperties(Widget* model);
    virtual void copyClonedWidgetChildren(Widget* model);

    // Same as setLayoutParameter / getLayoutParameter(kind), under the names some callers use.
    void addLayoutParameter(LayoutParameter* parameter) { setLayoutParameter(parameter); }
    LayoutParameter* getLayoutParameterByType(int kind) { return getLayoutParameter(kind); }

    bool isEnabled() const { return m_enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    int getBrightStyle() const { return m_brightStyle; }
    void setFocused(bool focused);
    bool isFocused() const { return m_focus; }
    // A hit on a widget that passes touches still focuses it and sends event 0, but the touch
    // is reported as not consumed.
    void setTouchPassed(bool passed) { m_touchPassed = passed; }
    bool isTouchPassed() const { return m_touchPassed; }
    bool isHitted() const { return m_hitted; }
    bool isAffectByClipping() const { return m_affectByClipping; }
    // True when every clipping container above the widget holds the point.
    bool clippingParentAreaContainPoint(const CCPoint& point);
    bool isInsideClippingAncestors(const CCPoint& point) { return clippingParentAreaContainPoint(point); }

    const CCPoint& getTouchStartPos() const { return m_touchStartPos; }
    const CCPoint& getTouchMovePos() const { return m_touchMovePos; }
    const CCPoint& getTouchEndPos() const { return m_touchEndPos; }

    void addTouchEventListener(CCObject* target, SEL_TouchEvent selector);

    // Each observer is told once when the widget is destroyed; removing one it never added
    // does nothing.
    void addDestructionObserver(WidgetDestructionObserver* observer);
    void removeDestructionObserver(WidgetDestructionObserver* observer);

    void setName(const char* name);
    const char* getName() const { return m_name.c_str(); }
    int getWidgetType() const { return m_widgetType; }
    void setActionTag(int tag) { m_actionTag = tag; }
    int getActionTag() const { return m_actionTag; }

    const CCSize& getCustomSize() const { return m_customSize; }
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize; }
    void setSizeType(int type) { m_sizeType = type; }
    int getSizeType() const { return m_sizeType; }
    const CCPoint& getSizePercent() const { return m_sizePercent; }
    void setPositionType(int type) { m_positionType = type; }
    int getPositionType() const { return m_positionType; }
    void setPositionPercent(const CCPoint& percent);
    const CCPoint& getPositionPercent() const { return m_positionPercent; }

    // Recomputes size and position from their types against the parent's size.
    void updateSizeAndPosition();
    void updateSizeAndPosition(const CCSize& parentSize);

    Widget* getWidgetParent() const;

    // Edges in the parent's space.
    float getLeftInParent();
    float getRightInParent();
    float getBottomInParent();
    float getTopInParent();

    Widget* clone();
    void copyProperties(Widget* model);

    // Pushes the widget's colour / opacity to a renderer that takes them.
    void updateColorToRenderer(CCNode* renderer);
    void updateOpacityToRenderer(CCNode* renderer);
    void updateRGBAToRenderer(CCNode* renderer);
    void updateAnchorPoint();

protected:
    void pushDownEvent();
    void moveEvent();
    void releaseUpEvent();
    void cancelUpEvent();
    // The parent's size for percent sizes and positions: the widget parent's size, or a plain
    // parent node's content size, or zero.
    CCSize parentSizeForLayout() const;

    bool m_enabled = true;
    bool m_bright = true;
    bool m_touchEnabled = false;
    bool m_touchPassed = false;
    bool m_focus = false;
    int m_brightStyle = BrightStyleNone;
    CCPoint m_touchStartPos;
    CCPoint m_touchMovePos;
    CCPoint m_touchEndPos;
    CCObject* m_touchEventListener = nullptr;  // not retained
    SEL_TouchEvent m_touchEventSelector = nullptr;
    std::string m_name = "default";
    int m_widgetType = WidgetTypeWidget;
    int m_actionTag = 0;
    CCSize m_size;
    CCSize m_customSize;
    bool m_ignoreSize = false;
    bool m_affectByClipping = false;
    int m_sizeType = SizeTypeAbsolute;
    CCPoint m_sizePercent;
    int m_positionType = PositionTypeAbsolute;
    CCPoint m_positionPercent;
    bool m_reorderWidgetChildDirty = true;
    bool m_hitted = false;
    CCArray* m_widgetChildren = nullptr;            // retained
    CCDictionary* m_layoutParameterDictionary = nullptr;  // retained
    CCArray* m_nodes = nullptr;                     // retained
    ccColor3B m_color{255, 255, 255};
    uint8_t m_opacity = 255;
    bool m_flipX = false;
    bool m_flipY = false;
    CCObject* m_attachedObject = nullptr;  // retained
    std::vector<WidgetDestructionObserver*> m_destructionObservers;  // not owned
};

} // namespace engine::ui
