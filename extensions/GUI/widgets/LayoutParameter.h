#pragma once
// What a widget asks of the layout that places it: a margin, plus a gravity for the linear
// layouts or an alignment and names for the relative one.

#include "engine/CCObject.h"

#include <string>

namespace engine::ui {

struct Margin {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    Margin() = default;
    Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    void setMargin(float l, float t, float r, float b) { left = l, top = t, right = r, bottom = b; }
    bool equals(const Margin& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

// The margin of nothing: all four sides 0.
extern const Margin MarginZero;

enum LayoutParameterType {
    LayoutParameterNone = 0,
    LayoutParameterLinear = 1,
    LayoutParameterRelative = 2,
};

enum LinearGravity {
    LinearGravityNone = 0,
    LinearGravityLeft = 1,
    LinearGravityTop = 2,
    LinearGravityRight = 3,
    LinearGravityBottom = 4,
    LinearGravityCenterVertical = 5,
    LinearGravityCenterHorizontal = 6,
};

enum RelativeAlign {
    RelativeAlignNone = 0,
    RelativeAlignParentTopLeft = 1,
    RelativeAlignParentTopCenterHorizontal = 2,
    RelativeAlignParentTopRight = 3,
    RelativeAlignParentLeftCenterVertical = 4,
    RelativeAlignCenterInParent = 5,
    RelativeAlignParentRightCenterVertical = 6,
    RelativeAlignParentLeftBottom = 7,
    RelativeAlignParentBottomCenterHorizontal = 8,
    RelativeAlignParentRightBottom = 9,
    RelativeLocationAboveLeftAlign = 10,
    RelativeLocationAboveCenter = 11,
    RelativeLocationAboveRightAlign = 12,
    RelativeLocationLeftOfTopAlign = 13,
    RelativeLocationLeftOfCenter = 14,
    RelativeLocationLeftOfBottomAlign = 15,
    RelativeLocationRightOfTopAlign = 16,
    RelativeLocationRightOfCenter = 17,
    RelativeLocationRightOfBottomAlign = 18,
    RelativeLocationBelowLeftAlign = 19,
    RelativeLocationBelowCenter = 20,
    RelativeLocationBelowRightAlign = 21,
};

class LayoutParameter : public CCObject {
public:
    static LayoutParameter* create();

    virtual LayoutParameter* createCloneInstance();
    virtual void copyProperties(LayoutParameter* model);

    LayoutParameter* clone();
    void setMargin(const Margin& margin) { m_margin = margin; }
    void setMargin(float left, float top, float right, float bottom) { m_margin.setMargin(left, top, right, bottom); }
    const Margin& getMargin() const { return m_margin; }
    int getLayoutType() const { return m_layoutParameterType; }

protected:
    Margin m_margin;
    int m_layoutParameterType = LayoutParameterNone;
};

class LinearLayoutParameter : public LayoutParameter {
public:
    LinearLayoutParameter() { m_layoutParameterType = LayoutParameterLinear; }
    static LinearLayoutParameter* create();

    LayoutParameter* createCloneInstance() override;
    void copyProperties(LayoutParameter* model) override;

    void setGravity(int gravity) { m_gravity = gravity; }
    int getGravity() const { return m_gravity; }

protected:
    int m_gravity = LinearGravityNone;
};

class RelativeLayoutParameter : public LayoutParameter {
public:
    RelativeLayoutParameter() { m_layoutParameterType = LayoutParameterRelative; }
    static RelativeLayoutParameter* create();

    LayoutParameter* createCloneInstance() override;
    void copyProperties(LayoutParameter* model) override;

    void setAlign(int align) { m_align = align; }
    int getAlign() const { return m_align; }
    void setRelativeToWidgetName(const char* name) { m_relativeToWidgetName = name ? name : ""; }
    const char* getRelativeToWidgetName() const { return m_relativeToWidgetName.c_str(); }
    void setRelativeName(const char* name) { m_relativeName = name ? name : ""; }
    const char* getRelativeName() const { return m_relativeName.c_str(); }
    // Working flag of a relative placement pass.
    void setPut(bool put) { m_put = put; }
    bool isPut() const { return m_put; }

protected:
    int m_align = RelativeAlignNone;
    std::string m_relativeToWidgetName;
    std::string m_relativeName;
    bool m_put = false;
};

} // namespace engine::ui
