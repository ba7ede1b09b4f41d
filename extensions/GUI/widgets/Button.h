#pragma once
// A widget showing one of three images (normal, pressed, disabled), each a plain or a
// nine-slice sprite, with a text title centred on top. Pressing it shows the pressed image, or
// without one grows the normal image by 0.1 (a nine-slice image turns grey instead).

#include "extensions/GUI/widgets/Widget.h"

namespace engine {
class CCLabelTTF;
}

namespace engine::ui {

class Button : public Widget {
public:
    Button();
    ~Button() override;

    static Button* create();

    bool init() override;
    void setAnchorPoint(const CCPoint& point) override;
    const CCSize& getContentSize() const override;
    void setIgnoreSize(bool ignore) override;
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
    virtual void setScale9Enabled(bool enabled);

    bool isScale9Enabled() const { return m_scale9Enabled; }

    void loadTextures(const char* normal, const char* pressed, const char* disabled, int texType = 0);
    void loadTextureNormal(const char* fileName, int texType = 0);
    void loadTexturePressed(const char* fileName, int texType = 0);
    void loadTextureDisabled(const char* fileName, int texType = 0);

    void setCapInsets(const CCRect& capInsets);
    void setCapInsetsNormalRenderer(const CCRect& capInsets);
    void setCapInsetsPressedRenderer(const CCRect& capInsets);
    void setCapInsetsDisabledRenderer(const CCRect& capInsets);

    void setPressedActionEnabled(bool enabled) { m_pressedActionEnabled = enabled; }

    void setTitleText(const std::string& text);
    const char* getTitleText() const;
    void setTitleColor(const ccColor3B& color);
    const ccColor3B& getTitleColor() const { return m_titleColor; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const char* fontName);
    const char* getTitleFontName() const;

    CCNode* getNormalRenderer() const { return m_buttonNormalRenderer; }
    CCNode* getClickedRenderer() const { return m_buttonClickedRenderer; }
    CCNode* getDisabledRenderer() const { return m_buttonDisableRenderer; }
    CCLabelTTF* getTitleRenderer() const { return m_titleRenderer; }

    // Fit each image to the widget's size.
    void normalTextureScaleChangedWithSize();
    void pressedTextureScaleChangedWithSize();
    void disabledTextureScaleChangedWithSize();

protected:
    CCNode* m_buttonNormalRenderer = nullptr;
    CCNode* m_buttonClickedRenderer = nullptr;
    CCNode* m_buttonDisableRenderer = nullptr;
    CCLabelTTF* m_titleRenderer = nullptr;
    std::string m_normalFileName;
    std::string m_clickedFileName;
    std::string m_disabledFileName;
    bool m_prevIgnoreSize = true;
    bool m_scale9Enabled = false;
    CCRect m_capInsetsNormal;
    CCRect m_capInsetsPressed;
    CCRect m_capInsetsDisabled;
    int m_normalTexType = 0;
    int m_pressedTexType = 0;
    int m_disabledTexType = 0;
    CCSize m_normalTextureSize;
    CCSize m_pressedTextureSize;
    CCSize m_disabledTextureSize;
    bool m_pressedActionEnabled = false;
    ccColor3B m_titleColor{255, 255, 255};
    float m_normalTextureScaleXInSize = 1.0f;
    float m_normalTextureScaleYInSize = 1.0f;
    float m_pressedTextureScaleXInSize = 1.0f;
    float m_pressedTextureScaleYInSize = 1.0f;
    bool m_normalTextureLoaded = false;
    bool m_pressedTextureLoaded = false;
    bool m_disabledTextureLoaded = false;

private:
    // The common part of the three loaders: re-applies anchor, flips, colour and opacity.
    void buttonRefreshRenderer(CCNode* renderer);
};

} // namespace engine::ui
