#include "extensions/edit_box/EditBoxImplIOS.h"

#include "engine/platform/EAGLView.h"
#include "engine/platform/MainRunLoop.h"
#include "extensions/edit_box/CCEditBox.h"
#include "extensions/edit_box/CCEditBoxImplIOS.h"

namespace engine::extension {

EditBoxImplIOS* EditBoxImplIOS::create(const CCRect& frame, CCEditBoxImplIOS* editBox)
{
    EditBoxImplIOS* controller = new EditBoxImplIOS();
    if (!controller->initWithFrame(frame, editBox)) {
        controller->release();
        return nullptr;
    }
    controller->autorelease();
    return controller;
}

bool EditBoxImplIOS::initWithFrame(const CCRect& frame, CCEditBoxImplIOS* editBox)
{
    m_editState = false;
    CustomUITextField* field = CustomUITextField::create(frame);
    if (!field)
        return false;
    setTextField(field);
    field->setTextColor(UIColor{1, 1, 1, 1});
    field->setSystemFont(frame.size.height * 2 / 3);
    field->setContentVerticalAlignment(0);  // centred
    field->setBackgroundColor(UIColor{0, 0, 0, 0});
    field->setBorderStyle(0);
    field->setDelegate(this);
    field->setHidden(true);
    field->setReturnKeyType(0);
    // The field lives no longer than this controller, which it does not keep.
    field->addTarget([this] { textChanged(); }, CustomUITextField::UIControlEventEditingChanged);
    setEditBox(editBox);
    return true;
}

EditBoxImplIOS::~EditBoxImplIOS()
{
    if (m_textField) {
        // Going away in the middle of an edit ends it without telling anyone: the box and
        // its delegate may be gone already.
        m_textField->setDelegate(nullptr);
        m_textField->resign();
        m_textField->removeFromSuperview();
    }
    setTextField(nullptr);
}

void EditBoxImplIOS::setTextField(CustomUITextField* textField)
{
    CC_SAFE_RETAIN(textField);
    CC_SAFE_RELEASE(m_textField);
    m_textField = textField;
}

void EditBoxImplIOS::setPosition(const CCPoint& position)
{
    CCRect frame = m_textField->frame();
    frame.origin = position;
    m_textField->setFrame(frame);
}

void EditBoxImplIOS::setContentSize(const CCSize& size)
{
    CCRect frame = m_textField->frame();
    frame.size = size;
    m_textField->setFrame(frame);
}

void EditBoxImplIOS::openKeyboard()
{
    EAGLView* view = EAGLView::sharedEGLView();
    if (!view)
        return;
    view->setIsKeyboardOpening(true);
    view->addSubview(m_textField);
    m_textField->becomeFirstResponder();
}

void EditBoxImplIOS::closeKeyboard()
{
    m_textField->resign();
    m_textField->removeFromSuperview();
}

void EditBoxImplIOS::doAnimationWhenKeyboardMoveWithDuration(float duration, float distance)
{
    if (EAGLView* view = EAGLView::sharedEGLView())
        view->doAnimationWhenKeyboardMoveWithDuration(duration, distance);
}

void EditBoxImplIOS::animationSelector()
{
    if (EAGLView* view = EAGLView::sharedEGLView())
        view->doAnimationWhenAnotherEditBeClicked();
}

void EditBoxImplIOS::textChanged()
{
    if (m_editBox && m_editBox->getDelegate())
        m_editBox->getDelegate()->editBoxTextChanged(m_editBox->getCCEditBox(), m_textField->text());
}

// ---------------------------------------------------------------------------------------
// The field's questions

bool EditBoxImplIOS::textFieldShouldBeginEditing(CustomUITextField*)
{
    m_editState = true;
    EAGLView* view = EAGLView::sharedEGLView();
    if (view && view->isKeyboardShown()) {
        // Another box had the keyboard: replay its will-show on the next turn of the main
        // loop so that this box can lift the view for its own place.
        retain();
        MainRunLoop::post([this] {
            animationSelector();
            release();
        });
    }
    if (m_editBox && m_editBox->getDelegate())
        m_editBox->getDelegate()->editBoxEditingDidBegin(m_editBox->getCCEditBox());
    return true;
}

bool EditBoxImplIOS::textFieldShouldEndEditing(CustomUITextField*)
{
    m_editState = false;
    // A hook that takes the box off the screen closes the keyboard again from inside this
    // sequence: that inner end is the same edit and is not reported twice.
    if (!m_editBox || m_endingEdit)
        return true;
    m_endingEdit = true;
    // The delegate's hooks may close the screen that owns the box (a return that dismisses
    // its popup): the box, and through it its implementation, and this controller are held
    // until the whole sequence has run, and let go only at its end.
    retain();
    CCEditBox* box = m_editBox->getCCEditBox();
    CC_SAFE_RETAIN(box);
    m_editBox->setText(m_editBox->getText());
    if (CCEditBoxDelegate* delegate = m_editBox->getDelegate()) {
        delegate->editBoxEditingDidEnd(box);
        delegate->editBoxReturn(box);
    }
    if (m_editBox)
        m_editBox->onEndEditing();
    m_endingEdit = false;
    CC_SAFE_RELEASE(box);
    release();
    return true;
}

bool EditBoxImplIOS::textFieldShouldReturn(CustomUITextField* field)
{
    if (field == m_textField) {
        m_textField->resign();
        if (EAGLView* view = EAGLView::sharedEGLView())
            view->setIsKeyboardOpening(false);
    }
    return false;
}

bool EditBoxImplIOS::textFieldShouldChangeCharactersInRange(CustomUITextField* field, size_t, size_t length,
                                                            const std::string& replacement)
{
    const int maxLength = m_editBox ? m_editBox->getMaxLength() : -1;
    if (maxLength < 0)
        return true;
    const size_t after = field->length() + CustomUITextField::utf16Length(replacement) - length;
    return after <= static_cast<size_t>(maxLength);
}

} // namespace engine::extension
