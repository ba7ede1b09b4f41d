#pragma once
// A widget showing a bar filled up to a percentage, from the left or from the right.

#include "extensions/GUI/widgets/Widget.h"

namespace engine::ui {

enum LoadingBarType {
    LoadingBarTypeLeft = 0,
    LoadingBarTypeRight = 1,
};

class LoadingBar : public Widget {
public:
    LoadingBar();
    ~LoadingBar() override;

    static LoadingBar* create();

    const CCSize& getContentSize() const override;
    void setIgnoreSize(bool ignore) override;
    CCNode* getVirtualRenderer() override;
    std::string getDescription() const override;
    void onSizeChanged() override;
    void initRenderer() override;
    void updateTextureColor() override;
    void updateTextureOpacity() override;
    void updateTextureRGBA() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    void loadTexture(const char* fileName, int texType = 0);
    void setDirection(int direction);
    int getDirection() const { return m_barType; }
    // Values outside 0..100 are ignored, and so is every value until the bar has a length.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9Enabled; }
    void setCapInsets(const CCRect& capInsets);

    void barRendererScaleChangedWithSize();

protected:
    int m_barType = LoadingBarTypeLeft;
    int m_percent = 100;
    float m_totalLength = 0.0f;
    CCNode* m_barRenderer = nullptr;
    int m_renderBarTexType = 0;
    CCSize m_barRendererTextureSize;
    bool m_scale9Enabled = false;
    bool m_prevIgnoreSize = true;
    CCRect m_capInsets;
    std::string m_textureFile;

private:
    void loadingBarPlace();
};

} // namespace engine::ui
