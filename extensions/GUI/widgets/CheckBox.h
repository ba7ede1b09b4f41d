#pragma once
// A widget showing a box image per state and a cross image while selected; every tap that is
// released inside it toggles the selection and reports it.

#include "extensions/GUI/widgets/Widget.h"

namespace engine {
class CCSprite;
}

namespace engine::ui {

enum CheckBoxEventType {
    CheckBoxEventSelected = 0,
    CheckBoxEventUnselected = 1,
};

typedef void (CCObject::*SEL_SelectedStateEvent)(CCObject* sender, CheckBoxEventType type);
#define checkboxselectedeventselector(_SELECTOR) static_cast<engine::ui::SEL_SelectedStateEvent>(&_SELECTOR)

class CheckBox : public Widget {
public:
    CheckBox();
    ~CheckBox() override;

    static CheckBox* create();

    bool init() override;
    void setAnchorPoint(const CCPoint& point) override;
    const CCSize& getContentSize() const override;
    void onTouchEnded(CCTouch* touch) override;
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

    void loadTextures(const char* backGround, const char* backGroundSelected, const char* cross,
                      const char* backGroundDisabled, const char* frontCrossDisabled, int texType = 0);
    void loadTextureBackGround(const char* fileName, int texType = 0);
    void loadTextureBackGroundSelected(const char* fileName, int texType = 0);
    void loadTextureFrontCross(const char* fileName, int texType = 0);
    void loadTextureBackGroundDisabled(const char* fileName, int texType = 0);
    void loadTextureFrontCrossDisabled(const char* fileName, int texType = 0);

    void setSelectedState(bool selected);
    bool getSelectedState() const { return m_isSelected; }
    void addEventListenerCheckBox(CCObject* target, SEL_SelectedStateEvent selector);

    CCSprite* getBackGroundRenderer() const { return m_backGroundBoxRenderer; }
    CCSprite* getBackGroundSelectedRenderer() const { return m_backGroundSelectedBoxRenderer; }
    CCSprite* getFrontCrossRenderer() const { return m_frontCrossRenderer; }
    CCSprite* getBackGroundDisabledRenderer() const { return m_backGroundBoxDisabledRenderer; }
    CCSprite* getFrontCrossDisabledRenderer() const { return m_frontCrossDisabledRenderer; }

    void backGroundTextureScaleChangedWithSize();
    void backGroundSelectedTextureScaleChangedWithSize();
    void frontCrossTextureScaleChangedWithSize();
    void backGroundDisabledTextureScaleChangedWithSize();
    void frontCrossDisabledTextureScaleChangedWithSize();

protected:
    void selectedEvent();
    void unSelectedEvent();

    CCSprite* m_backGroundBoxRenderer = nullptr;
    CCSprite* m_backGroundSelectedBoxRenderer = nullptr;
    CCSprite* m_frontCrossRenderer = nullptr;
    CCSprite* m_backGroundBoxDisabledRenderer = nullptr;
    CCSprite* m_frontCrossDisabledRenderer = nullptr;
    bool m_isSelected = true;
    CCObject* m_checkBoxEventListener = nullptr;  // not retained
    SEL_SelectedStateEvent m_checkBoxEventSelector = nullptr;
    int m_backGroundTexType = 0;
    int m_backGroundSelectedTexType = 0;
    int m_frontCrossTexType = 0;
    int m_backGroundDisabledTexType = 0;
    int m_frontCrossDisabledTexType = 0;
    std::string m_backGroundFileName;
    std::string m_backGroundSelectedFileName;
    std::string m_frontCrossFileName;
    std::string m_backGroundDisabledFileName;
    std::string m_frontCrossDisabledFileName;

private:
    // Shared by the five loaders; answers false for an empty name.
    void checkBoxFitPlain(CCSprite* renderer);
};

} // namespace engine::ui
