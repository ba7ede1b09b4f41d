#pragma once
// The controller between an edit box and its native text field: owns the field, is its
// delegate and its editing-changed target, enforces the maximum length, reports begin,
// change, end and return to the box's delegate, and works with the surface view so that
// engine touches pause while the keyboard opens and the view can be moved above it.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"
#include "engine/platform/CustomUITextField.h"

namespace engine::extension {

class CCEditBoxImplIOS;

class EditBoxImplIOS : public CCObject, public CustomUITextFieldDelegate {
public:
    // An autoreleased controller with a hidden field of the frame (view points), or null.
    static EditBoxImplIOS* create(const CCRect& frame, CCEditBoxImplIOS* editBox);
    ~EditBoxImplIOS() override;

    CustomUITextField* textField() const { return m_textField; }
    void setTextField(CustomUITextField* textField);
    CCEditBoxImplIOS* editBox() const { return m_editBox; }
    void setEditBox(CCEditBoxImplIOS* editBox) { m_editBox = editBox; }
    bool isEditState() const { return m_editState; }

    void setPosition(const CCPoint& position);
    void setContentSize(const CCSize& size);
    void visit() {}
    void openKeyboard();
    void closeKeyboard();
    void doAnimationWhenKeyboardMoveWithDuration(float duration, float distance);
    // Replays the keyboard's stored will-show, for a box tapped while the keyboard is up.
    void animationSelector();
    void textChanged();

    // CustomUITextFieldDelegate
    bool textFieldShouldBeginEditing(CustomUITextField* field) override;
    bool textFieldShouldEndEditing(CustomUITextField* field) override;
    bool textFieldShouldReturn(CustomUITextField* field) override;
    bool textFieldShouldChangeCharactersInRange(CustomUITextField* field, size_t location, size_t length,
                                                const std::string& replacement) override;

private:
    EditBoxImplIOS() = default;
    bool initWithFrame(const CCRect& frame, CCEditBoxImplIOS* editBox);

    CustomUITextField* m_textField = nullptr;  // retained
    CCEditBoxImplIOS* m_editBox = nullptr;     // not retained
    bool m_editState = false;
    bool m_endingEdit = false;  // inside textFieldShouldEndEditing's reports
};

} // namespace engine::extension
