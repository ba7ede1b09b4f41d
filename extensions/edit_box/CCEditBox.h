#pragma once
// The one-line text input: at rest a button with a nine-slice background whose labels show
// the text (or the placeholder); a touch lifted inside opens the platform's text field over
// it with the keyboard. The field limits the length and reports begin, change, end and
// return to the box's delegate. While the keyboard would cover the box being edited, the
// whole view moves up.

#include "engine/text_input_node/CCIMEDelegate.h"
#include "extensions/GUI/CCControlExtension/CCControlButton.h"
#include "extensions/edit_box/CCEditBoxImpl.h"

#include <string>

namespace engine::extension {

class CCEditBoxDelegate {
public:
    virtual ~CCEditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(CCEditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(CCEditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(CCEditBox* editBox, const std::string& text) { (void)editBox, (void)text; }
    virtual void editBoxReturn(CCEditBox* editBox) = 0;
};

class CCEditBox : public CCControlButton, public CCIMEDelegate {
public:
    CCEditBox();
    ~CCEditBox() override;

    // An autoreleased box of the size on the normal background; the pressed and disabled
    // backgrounds may be null. Null when the button part cannot be made.
    static CCEditBox* create(const CCSize& size, CCScale9Sprite* normalBackground,
                             CCScale9Sprite* pressedBackground = nullptr,
                             CCScale9Sprite* disabledBackground = nullptr);
    bool initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBackground);

    void setDelegate(CCEditBoxDelegate* delegate);
    CCEditBoxDelegate* getDelegate() const { return m_delegate; }

    // Characters the box cannot show (U+FDFE, U+FDFF, U+FE00 to U+FE0F) become "?".
    void setText(const char* text);
    // The native field's text; "" without one.
    const char* getText();
    // The size is stored even without a name.
    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName);
    void setFontSize(int fontSize);
    void setFontColor(const ccColor3B& color);
    void setPlaceholderFont(const char* fontName, int fontSize);
    void setPlaceholderFontName(const char* fontName);
    void setPlaceholderFontSize(int fontSize);
    void setPlaceholderFontColor(const ccColor3B& color);
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return m_placeholderText.c_str(); }
    void setInputMode(EditBoxInputMode inputMode);
    EditBoxInputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(EditBoxInputFlag inputFlag);
    EditBoxInputFlag getInputFlag() const { return m_inputFlag; }
    void setMaxLength(int maxLength);
    int getMaxLength() const { return m_maxLength; }
    // The return key lives in the implementation only; the box's own value stays default.
    void setReturnType(KeyboardReturnType returnType);
    KeyboardReturnType getReturnType() const { return m_keyboardReturnType; }

    // Node operations, passed on to the implementation after the node's own work.
    void setPosition(const CCPoint& position) override;
    void setPosition(float x, float y) override { setPosition(CCPoint(x, y)); }
    void setAnchorPoint(const CCPoint& anchorPoint) override;
    void setContentSize(const CCSize& size) override;
    void setVisible(bool visible) override;
    void visit() override;
    void onEnter() override;
    void onExit() override;

    // The keyboard, heard through the input-method dispatcher by every live box.
    void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) override;
    void keyboardDidShow(CCIMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(CCIMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(CCIMEKeyboardNotificationInfo& info) override;

    void registerScriptHandler(int handler) override;
    void unregisterScriptHandler() override;
    int getScriptHandler() const { return m_scriptHandler; }

    // Opens the native field; the box's own touch-up-inside handler.
    void touchDownAction(CCObject* sender, CCControlEvent controlEvent);

    CCEditBoxImpl* getEditBoxImpl() const { return m_editBoxImpl; }
    float getAdjustHeight() const { return m_adjustHeight; }
    const ccColor3B& getFontColor() const { return m_textColor; }
    const ccColor3B& getPlaceholderFontColor() const { return m_placeholderColor; }

private:
    CCEditBoxImpl* m_editBoxImpl = nullptr;     // owned
    CCEditBoxDelegate* m_delegate = nullptr;    // not retained
    EditBoxInputMode m_inputMode = kEditBoxInputModeSingleLine;
    EditBoxInputFlag m_inputFlag = kEditBoxInputFlagInitialCapsSentence;
    KeyboardReturnType m_keyboardReturnType = kKeyboardReturnTypeDefault;
    std::string m_text;
    std::string m_placeholderText;
    std::string m_fontName;
    std::string m_placeholderFontName;
    int m_fontSize = -1;
    int m_placeholderFontSize = -1;
    ccColor3B m_textColor{255, 255, 255};
    ccColor3B m_placeholderColor{166, 166, 166};
    int m_maxLength = 0;
    float m_adjustHeight = 0.0f;
    int m_scriptHandler = 0;
};

} // namespace engine::extension
