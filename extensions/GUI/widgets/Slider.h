#pragma once
// A widget with a bar, a progress bar filled up to the current percentage and a ball the user
// drags along the bar; every touch that sets the percentage reports it.

#include "extensions/GUI/widgets/Widget.h"

namespace engine {
class CCSprite;
}

namespace engine::ui {

enum SliderEventType {
    SliderEventPercentChanged = 0,
};

typedef void (CCObject::*SEL_SlidPercentChangedEvent)(CCObject* sender, SliderEventType type);
#define sliderpercentchangedselector(_SELECTOR) static_cast<engine::ui::SEL_SlidPercentChangedEvent>(&_SELECTOR)

class Slider : public Widget {
public:
    Slider();
    ~Slider() override;

    static Slider* create();

    bool init() override;
    const CCSize& getContentSize() const override;
    bool onTouchBegan(CCTouch* touch) override;
    void onTouchMoved(CCTouch* touch) override;
    void onTouchEnded(CCTouch* touch) override;
    void onTouchCancelled(CCTouch* touch) override;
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
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    void loadBarTexture(const char* fileName, int texType = 0);
    void loadProgressBarTexture(const char* fileName, int texType = 0);
    void loadSlidBallTextures(const char* normal, const char* pressed, const char* disabled, int texType = 0);
    void loadSlidBallTextureNormal(const char* fileName, int texType = 0);
    void loadSlidBallTexturePressed(const char* fileName, int texType = 0);
    void loadSlidBallTextureDisabled(const char* fileName, int texType = 0);

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9Enabled; }
    void setCapInsets(const CCRect& capInsets);
    void setCapInsetsBarRenderer(const CCRect& capInsets);
    void setCapInsetsProgressBarRenderer(const CCRect& capInsets);

    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    float getBarLength() const { return m_barLength; }
    void addEventListenerSlider(CCObject* target, SEL_SlidPercentChangedEvent selector);

    CCNode* getBarRenderer() const { return m_barRenderer; }
    CCNode* getProgressBarRenderer() const { return m_progressBarRenderer; }
    CCNode* getSlidBallRenderer() const { return m_slidBallRenderer; }
    CCSprite* getSlidBallNormalRenderer() const { return m_slidBallNormalRenderer; }
    CCSprite* getSlidBallPressedRenderer() const { return m_slidBallPressedRenderer; }
    CCSprite* getSlidBallDisabledRenderer() const { return m_slidBallDisabledRenderer; }

    void barRendererScaleChangedWithSize();
    void progressBarRendererScaleChangedWithSize();

protected:
    void percentChangedEvent();
    int percentFromNodeX(float x) const;

    CCNode* m_barRenderer = nullptr;
    CCNode* m_progressBarRenderer = nullptr;
    CCSize m_progressBarTextureSize;
    CCSprite* m_slidBallNormalRenderer = nullptr;
    CCSprite* m_slidBallPressedRenderer = nullptr;
    CCSprite* m_slidBallDisabledRenderer = nullptr;
    CCNode* m_slidBallRenderer = nullptr;
    float m_barLength = 0.0f;
    int m_percent = 0;
    bool m_scale9Enabled = false;
    bool m_prevIgnoreSize = true;
    std::string m_textureFile;
    std::string m_progressBarTextureFile;
    std::string m_slidBallNormalTextureFile;
    std::string m_slidBallPressedTextureFile;
    std::string m_slidBallDisabledTextureFile;
    CCRect m_capInsetsBarRenderer;
    CCRect m_capInsetsProgressBarRenderer;
    CCObject* m_sliderEventListener = nullptr;  // not retained
    SEL_SlidPercentChangedEvent m_sliderEventSelector = nullptr;
    int m_barTexType = 0;
    int m_progressBarTexType = 0;
    int m_ballNTexType = 0;
    int m_ballPTexType = 0;
    int m_ballDTexType = 0;
};

} // namespace engine::ui
