#pragma once
// The edit box's platform side: a controller owning the native text field, and two labels
// added to the box that show the text or the placeholder while the field is hidden. Maps
// the box's input mode, flag and return type to the field's traits, limits the length,
// and moves the whole view for the keyboard only while its own field is edited.
//
// Lengths: engine lengths are design points; the field's are view points (a length L
// becomes L x scale ÷ content scale factor); the field's y axis points down.

#include "extensions/edit_box/CCEditBoxImpl.h"

#include <string>

namespace engine {
class CCLabelTTF;
}

namespace engine::extension {

class EditBoxImplIOS;

class CCEditBoxImplIOS : public CCEditBoxImpl {
public:
    explicit CCEditBoxImplIOS(CCEditBox* editBox);
    ~CCEditBoxImplIOS() override;

    bool initWithSize(const CCSize& size) override;
    void setFont(const char* fontName, int fontSize) override;
    void setFontColor(const ccColor3B& color) override;
    void setPlaceholderFont(const char* fontName, int fontSize) override;
    void setPlaceholderFontColor(const ccColor3B& color) override;
    void setInputMode(EditBoxInputMode inputMode) override;
    void setInputFlag(EditBoxInputFlag inputFlag) override;
    void setMaxLength(int maxLength) override;
    int getMaxLength() override;
    void setReturnType(KeyboardReturnType returnType) override;
    bool isEditing() override;
    void setText(const char* text) override;
    const char* getText() override;
    void setPlaceHolder(const char* text) override;
    void doAnimationWhenKeyboardMove(float duration, float distance) override;
    void openKeyboard() override;
    void closeKeyboard() override;
    void setPosition(const CCPoint& position) override;
    void setVisible(bool visible) override;
    void setContentSize(const CCSize& size) override;
    void setAnchorPoint(const CCPoint& anchorPoint) override;
    void visit() override;
    void onEnter() override;

    // The field finished editing: the labels take over again.
    virtual void onEndEditing();

    EditBoxImplIOS* getSystemControl() const { return m_systemControl; }
    CCLabelTTF* getLabel() const { return m_label; }
    CCLabelTTF* getPlaceholderLabel() const { return m_placeholderLabel; }

private:
    void initInactiveLabels(const CCSize& size);
    void placeInactiveLabels();
    void setInactiveText(const char* text);
    void adjustTextFieldPosition();

    CCLabelTTF* m_label = nullptr;             // a child of the box
    CCLabelTTF* m_placeholderLabel = nullptr;  // a child of the box
    CCSize m_contentSize;
    CCPoint m_position;
    CCPoint m_anchorPoint{0.5f, 0.5f};
    EditBoxImplIOS* m_systemControl = nullptr;  // owned
    int m_maxTextLength = -1;
    // Holds what getText answers.
    std::string m_textBuffer;
};

} // namespace engine::extension
