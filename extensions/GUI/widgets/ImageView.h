#pragma once
// A widget showing one image, a plain or a nine-slice sprite, fitted to the widget's size.

#include "extensions/GUI/widgets/Widget.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    ImageView();
    ~ImageView() override;

    static ImageView* create();

    void setAnchorPoint(const CCPoint& point) override;
    const CCSize& getContentSize() const override;
    void setIgnoreSize(bool ignore) override;
    CCNode* getVirtualRenderer() override;
    std::string getDescription() const override;
    void onSizeChanged() override;
    void initRenderer() override;
    void updateTextureColor() override;
    void updateTextureOpacity() override;
    void updateTextureRGBA() override;
    void updateFlippedX() override;
    void updateFlippedY() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    void loadTexture(const char* fileName, int texType = 0);
    // A part of the image; plain sprites only.
    void setTextureRect(const CCRect& rect);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9Enabled; }
    void setCapInsets(const CCRect& capInsets);
    const CCRect& getCapInsets() const { return m_capInsets; }

    void imageTextureScaleChangedWithSize();

protected:
    bool m_scale9Enabled = false;
    bool m_prevIgnoreSize = true;
    CCRect m_capInsets;
    CCNode* m_imageRenderer = nullptr;
    std::string m_textureFile;
    int m_imageTexType = 0;
    CCSize m_imageTextureSize;
};

} // namespace engine::ui
