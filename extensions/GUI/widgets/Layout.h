#pragma once
// The container widget (the panel): holds widget children, draws an optional background (an
// image, plain or nine-slice, and a solid or gradient colour layer), clips its children to
// its rectangle by the stencil buffer or the scissor test, and places them absolutely,
// linearly or relative to one another. Its node content size follows its widget size and its
// default anchor point is its bottom-left corner.

#include "extensions/GUI/widgets/Widget.h"

namespace engine {
class CCDrawNode;
class CCLayerColor;
class CCLayerGradient;
}

namespace engine::ui {

class RelativeLayoutParameter;

enum LayoutBackGroundColorType {
    BackGroundColorNone = 0,
    BackGroundColorSolid = 1,
    BackGroundColorGradient = 2,
};

enum LayoutType {
    LayoutTypeAbsolute = 0,
    LayoutTypeLinearVertical = 1,
    LayoutTypeLinearHorizontal = 2,
    LayoutTypeRelative = 3,
};

enum LayoutClippingType {
    ClippingTypeStencil = 0,
    ClippingTypeScissor = 1,
};

class Layout : public Widget {
public:
    Layout();
    ~Layout() override;

    static Layout* create();

    bool init() override;
    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void sortAllChildren() override;
    void onEnter() override;
    void onExit() override;
    void visit() override;
    bool hitTest(const CCPoint& point) override;
    std::string getDescription() const override;
    void onSizeChanged() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void copyClonedWidgetChildren(Widget* model) override;

    // Layout operations, in slot order.
    virtual void setClippingEnabled(bool enabled);
    virtual bool isClippingEnabled() const { return m_clippingEnabled; }
    virtual void setLayoutType(int type);
    virtual int getLayoutType() const { return m_layoutType; }
    // Places the widget children when they were marked for it, and clears the mark.
    virtual void doLayout();

    void setClippingType(int type);
    int getClippingType() const { return m_clippingType; }
    // The world-space rectangle the children are cut to, cut again by every clipping layout
    // above; never of negative size.
    const CCRect& getClippingRect();

    // Backgrounds.
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return m_backGroundScale9Enabled; }
    void setBackGroundImage(const char* fileName, int texType = TextureResTypeLocal);
    void setBackGroundImageCapInsets(const CCRect& capInsets);
    const CCRect& getBackGroundImageCapInsets() const { return m_backGroundImageCapInsets; }
    void setBackGroundColorType(int type);
    int getBackGroundColorType() const { return m_colorType; }
    void setBackGroundColor(const ccColor3B& color);
    void setBackGroundColor(const ccColor3B& startColor, const ccColor3B& endColor);
    void setBackGroundColorOpacity(uint8_t opacity);
    void setBackGroundColorVector(const CCPoint& vector);
    void setBackGroundImageColor(const ccColor3B& color);
    void setBackGroundImageOpacity(uint8_t opacity);
    const CCSize& getBackGroundImageTextureSize() const { return m_backGroundImageTextureSize; }
    CCNode* getBackGroundImageRenderer() const { return m_backGroundImage; }
    CCLayerColor* getBackGroundColorRenderer() const { return m_colorRender; }
    CCLayerGradient* getBackGroundGradientRenderer() const { return m_gradientRender; }

    // Gives the child the kind of parameter the layout type places by, when it lacks one.
    void supplyTheLayoutParameterLackToChild(Widget* child);
    void supplyMissingLayoutParameter(Widget* child) { supplyTheLayoutParameterLackToChild(child); }
    // The first widget child whose relative name is `name`, or null.
    Widget* getRelativeWidget(const char* name);

    bool isLayoutDirty() const { return m_doLayoutDirty; }
    CCDrawNode* getClippingStencil() const { return m_clippingStencil; }

protected:
    void setStencilClippingSize(const CCSize& size);
    void stencilClippingVisit();
    void scissorClippingVisit();
    void addBackGroundImage();
    void removeBackGroundImageRenderer();
    void updateBackGroundImageColor();
    void updateBackGroundImageOpacity();
    void doLinearVerticalLayout();
    void doLinearHorizontalLayout();
    void doRelativeLayout();

    bool m_clippingEnabled = false;
    bool m_backGroundScale9Enabled = false;
    CCNode* m_backGroundImage = nullptr;  // node child
    std::string m_backGroundImageFileName;
    CCRect m_backGroundImageCapInsets;
    int m_colorType = BackGroundColorNone;
    int m_bgImageTexType = TextureResTypeLocal;
    CCLayerColor* m_colorRender = nullptr;        // node child
    CCLayerGradient* m_gradientRender = nullptr;  // node child
    ccColor3B m_cColor{255, 255, 255};
    ccColor3B m_gStartColor{255, 255, 255};
    ccColor3B m_gEndColor{255, 255, 255};
    CCPoint m_alongVector{0.0f, -1.0f};
    uint8_t m_cOpacity = 255;
    CCSize m_backGroundImageTextureSize;
    int m_layoutType = LayoutTypeAbsolute;
    int m_clippingType = ClippingTypeStencil;
    CCDrawNode* m_clippingStencil = nullptr;  // retained
    bool m_handleScissor = false;
    CCRect m_clippingRect;
    Layout* m_clippingParent = nullptr;
    bool m_doLayoutDirty = true;
    bool m_clippingRectDirty = true;
    ccColor3B m_backGroundImageColor{255, 255, 255};
    uint8_t m_backGroundImageOpacity = 255;
};

} // namespace engine::ui
