#pragma once
// A widget around an editable text: a length limit, a password mask, a touch area of its own,
// and keyboard attach, detach, insert and delete reported as events on the frame after they
// happen (never from inside the keyboard callback).

#include "engine/text_input_node/CCTextFieldTTF.h"
#include "extensions/GUI/widgets/Widget.h"

namespace engine::ui {

// The text node of the widget, its own delegate: it applies the limit and the mask and
// raises one-shot flags that the widget turns into events.
class UICCTextField : public CCTextFieldTTF, public CCTextFieldDelegate {
public:
    UICCTextField();
    ~UICCTextField() override;

    static UICCTextField* create(const char* placeholder, const char* fontName, float fontSize);

    void onEnter() override;

    // Cut to the characters that still fit; a full field takes nothing but a line feed.
    void insertText(const char* text, int length) override;
    void deleteBackward() override;

    bool onTextFieldAttachWithIME(CCTextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(CCTextFieldTTF* sender) override;
    bool onTextFieldInsertText(CCTextFieldTTF* sender, const char* text, int length) override;
    bool onTextFieldDeleteBackward(CCTextFieldTTF* sender, const char* deletedText, int length) override;
    bool onDraw(CCTextFieldTTF* sender) override;

    void setMaxLengthEnabled(bool enabled) { m_maxLengthEnabled = enabled; }
    bool isMaxLengthEnabled() const { return m_maxLengthEnabled; }
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    // Characters of the input text.
    int getCharCount() override;
    void setPasswordEnabled(bool enabled) { m_passwordEnabled = enabled; }
    bool isPasswordEnabled() const { return m_passwordEnabled; }
    // One printable byte only; anything else leaves the mask as it was.
    void setPasswordStyleText(const char* styleText);
    const char* getPasswordStyleText() const { return m_passwordStyleText.c_str(); }
    // Shows the mask once per character of `text`.
    void setPasswordText(const char* text);

    void setAttachWithIME(bool attach) { m_attachWithIMEPending = attach; }
    bool getAttachWithIME() const { return m_attachWithIMEPending; }
    void setDetachWithIME(bool detach) { m_detachWithIMEPending = detach; }
    bool getDetachWithIME() const { return m_detachWithIMEPending; }
    void setInsertText(bool insert) { m_insertTextPending = insert; }
    bool getInsertText() const { return m_insertTextPending; }
    void setDeleteBackward(bool deleted) { m_deleteBackwardPending = deleted; }
    bool getDeleteBackward() const { return m_deleteBackwardPending; }

private:
    bool m_maxLengthEnabled = false;
    int m_maxLength = 0;
    bool m_passwordEnabled = false;
    std::string m_passwordStyleText = "*";
    bool m_attachWithIMEPending = false;
    bool m_detachWithIMEPending = false;
    bool m_insertTextPending = false;
    bool m_deleteBackwardPending = false;
};

enum TextFieldEventType {
    TextFieldEventAttachWithIME = 0,
    TextFieldEventDetachWithIME = 1,
    TextFieldEventInsertText = 2,
    TextFieldEventDeleteBackward = 3,
};

typedef void (CCObject::*SEL_TextFieldEvent)(CCObject* sender, TextFieldEventType type);
#define textfieldeventselector(_SELECTOR) static_cast<engine::ui::SEL_TextFieldEvent>(&_SELECTOR)

class TextField : public Widget {
public:
    TextField();
    ~TextField() override;

    static TextField* create();

    void update(float dt) override;
    bool init() override;
    void setAnchorPoint(const CCPoint& point) override;
    const CCSize& getContentSize() const override;
    void onEnter() override;
    bool hitTest(const CCPoint& point) override;
    bool onTouchBegan(CCTouch* touch) override;
    CCNode* getVirtualRenderer() override;
    std::string getDescription() const override;
    void onSizeChanged() override;
    void initRenderer() override;
    void updateTextureColor() override;
    void updateTextureOpacity() override;
    void updateTextureRGBA() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    // Closes the keyboard when another widget takes the touch.
    virtual void didNotSelectSelf();

    void setTouchSize(const CCSize& size);
    void setTouchAreaEnabled(bool enabled) { m_useTouchArea = enabled; }
    void setText(const std::string& text);
    const char* getStringValue();
    void setPlaceHolder(const std::string& text);
    const char* getPlaceHolder();
    void setFontSize(int size);
    void setFontName(const std::string& name);
    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const;
    void setMaxLength(int length);
    int getMaxLength() const;
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const;
    void setPasswordStyleText(const char* styleText);
    void setTextAreaSize(const CCSize& size);
    void setTextHorizontalAlignment(int alignment);
    void setTextVerticalAlignment(int alignment);
    void addEventListenerTextField(CCObject* target, SEL_TextFieldEvent selector);

    UICCTextField* getTextFieldRenderer() const { return m_textFieldRenderer; }

    void textfieldRendererScaleChangedWithSize();

protected:
    void attachWithIMEEvent();
    void detachWithIMEEvent();
    void insertTextEvent();
    void deleteBackwardEvent();

    UICCTextField* m_textFieldRenderer = nullptr;
    float m_touchWidth = 0.0f;
    float m_touchHeight = 0.0f;
    bool m_useTouchArea = false;
    CCObject* m_textFieldEventListener = nullptr;  // not retained
    SEL_TextFieldEvent m_textFieldEventSelector = nullptr;
    std::string m_passwordStyleText;

private:
    void textFieldSend(TextFieldEventType type);
};

} // namespace engine::ui
