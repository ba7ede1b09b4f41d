#pragma once
// The engine's editable text field: a TrueType label that takes keyboard text through the
// input-method dispatcher, shows a placeholder in its own colour while empty, can show
// bullets instead of the text, and lets an observer veto each step.

#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/text_input_node/CCIMEDelegate.h"

#include <string>

namespace engine {

class CCTextFieldTTF;

// Each operation answers true to veto the text field's default behaviour.
class CCTextFieldDelegate {
public:
    virtual ~CCTextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(CCTextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldDetachWithIME(CCTextFieldTTF* sender) { (void)sender; return false; }
    // `text` holds `length` bytes, not terminated.
    virtual bool onTextFieldInsertText(CCTextFieldTTF* sender, const char* text, int length)
    {
        (void)sender, (void)text, (void)length;
        return false;
    }
    // `deletedText` points at the last character of the input, `length` bytes.
    virtual bool onTextFieldDeleteBackward(CCTextFieldTTF* sender, const char* deletedText, int length)
    {
        (void)sender, (void)deletedText, (void)length;
        return false;
    }
    virtual bool onDraw(CCTextFieldTTF* sender) { (void)sender; return false; }
};

class CCTextFieldTTF : public CCLabelTTF, public CCIMEDelegate {
public:
    CCTextFieldTTF();
    ~CCTextFieldTTF() override;

    static CCTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);
    static CCTextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                                    CCTextAlignment alignment, const char* fontName, float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const CCSize& dimensions, CCTextAlignment alignment,
                             const char* fontName, float fontSize);

    // Added after the TrueType label's operations, in this order.
    // The input text; the label shows it (or bullets, or the placeholder when it is empty).
    void setString(const char* text) override;
    const char* getString() override { return m_pInputText.c_str(); }
    // Open and close the keyboard on success.
    bool attachWithIME() override;
    bool detachWithIME() override;
    virtual CCTextFieldDelegate* getDelegate() { return m_pDelegate; }
    virtual void setDelegate(CCTextFieldDelegate* delegate) { m_pDelegate = delegate; }
    // Characters, not bytes.
    virtual int getCharCount() { return m_nCharCount; }
    virtual const ccColor3B& getColorSpaceHolder() { return m_ColorSpaceHolder; }
    virtual void setColorSpaceHolder(const ccColor3B& color) { m_ColorSpaceHolder = color; }
    virtual void setPlaceHolder(const char* text);
    virtual const char* getPlaceHolder() { return m_pPlaceHolder.c_str(); }
    virtual void setSecureTextEntry(bool value);
    virtual bool isSecureTextEntry() { return m_bSecureTextEntry; }
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    // Takes text up to a line feed; a line feed closes the keyboard unless the observer
    // takes it.
    void insertText(const char* text, int length) override;
    // Removes the last character (all its bytes).
    void deleteBackward() override;
    const char* getContentText() override { return m_pInputText.c_str(); }

    void draw() override;

    // Characters of UTF-8 text: the bytes that are not continuation bytes.
    static int charCountOf(const char* text, size_t length);

protected:
    // Shows or hides the platform keyboard through the director's GL view.
    void openKeyboard(bool open);

    CCTextFieldDelegate* m_pDelegate = nullptr; // not owned
    int m_nCharCount = 0;
    std::string m_pInputText;
    std::string m_pPlaceHolder;
    ccColor3B m_ColorSpaceHolder{127, 127, 127};
    bool m_bSecureTextEntry = false;
};

} // namespace engine
