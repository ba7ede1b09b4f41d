#pragma once
// A widget around a TrueType label, optionally zooming while pressed.

#include "extensions/GUI/widgets/Widget.h"

namespace engine {
class CCLabelTTF;
}

namespace engine::ui {

class Label : public Widget {
public:
    Label();
    ~Label() override;

    static Label* create();

    void setAnchorPoint(const CCPoint& point) override;
    const CCSize& getContentSize() const override;
    CCNode* getVirtualRenderer() override;
    std::string getDescription() const override;
    void onSizeChanged() override;
    void initRenderer() override;
    void onPressStateNormal() override;
    void onPressStatePressed() override;
    void onPressStateDisabled() override;
    void updateTextureColor() override;
    void updateTextureOpacity() override;
    void updateTextureRGBA() override;
    void updateFlippedX() override;
    void updateFlippedY() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    void setText(const std::string& text);
    const char* getStringValue() const;
    int getStringLength() const;
    void setFontSize(int size);
    int getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    void setTouchScaleChangeEnabled(bool enabled);
    bool isTouchScaleChangeEnabled() const { return m_touchScaleChangeEnabled; }
    void setTextAreaSize(const CCSize& size);
    // 0 left, 1 centre, 2 right.
    void setTextHorizontalAlignment(int alignment);
    int getTextHorizontalAlignment() const;
    // 0 top, 1 centre, 2 bottom.
    void setTextVerticalAlignment(int alignment);
    int getTextVerticalAlignment() const;

    CCLabelTTF* getLabelRenderer() const { return m_labelRenderer; }

    void labelScaleChangedWithSize();

protected:
    bool m_touchScaleChangeEnabled = false;
    float m_normalScaleValueX = 1.0f;
    float m_normalScaleValueY = 1.0f;
    std::string m_fontName = "Thonburi";
    int m_fontSize = 10;
    float m_onSelectedScaleOffset = 0.5f;
    CCLabelTTF* m_labelRenderer = nullptr;
};

} // namespace engine::ui
