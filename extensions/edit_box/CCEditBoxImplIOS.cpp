#include "extensions/edit_box/CCEditBoxImplIOS.h"

#include "engine/CCAffineTransform.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/platform/CCEGLView.h"
#include "engine/platform/CustomUITextField.h"
#include "engine/platform/EAGLView.h"
#include "extensions/edit_box/CCEditBox.h"
#include "extensions/edit_box/EditBoxImplIOS.h"

#include <cstring>

namespace engine::extension {

namespace {

// Design points to view points: the GL view's scales and the surface's content scale.
struct EditBoxImplIOSScales {
    float x = 1.0f;
    float y = 1.0f;
    float contentScale = 1.0f;
    CCPoint viewportOrigin;
    float surfaceHeight = 0.0f;  // pixels

    EditBoxImplIOSScales()
    {
        if (CCEGLView* glView = CCEGLView::sharedEGLView()) {
            x = glView->getScaleX();
            y = glView->getScaleY();
            viewportOrigin = glView->getViewPortRect().origin;
        }
        if (EAGLView* surface = EAGLView::sharedEGLView()) {
            if (surface->contentScaleFactor() != 0.0f)
                contentScale = surface->contentScaleFactor();
            surfaceHeight = static_cast<float>(surface->getHeight());
        }
    }
    CCSize toView(const CCSize& size) const { return CCSize(size.width * x / contentScale, size.height * y / contentScale); }
};

// The at-rest text of a secure field: one dot per byte.
std::string editBoxImplIOSDots(size_t bytes)
{
    std::string dots;
    for (size_t i = 0; i < bytes; ++i)
        dots += "\xE2\x97\x8F";  // "●"
    return dots;
}

} // namespace

CCEditBoxImplIOS::CCEditBoxImplIOS(CCEditBox* editBox) : CCEditBoxImpl(editBox) {}

CCEditBoxImplIOS::~CCEditBoxImplIOS()
{
    if (m_systemControl) {
        // The field gives the keyboard up now, without reporting to a box that is going.
        m_systemControl->setEditBox(nullptr);
        m_systemControl->closeKeyboard();
        m_systemControl->release();
        m_systemControl = nullptr;
    }
}

bool CCEditBoxImplIOS::initWithSize(const CCSize& size)
{
    const EditBoxImplIOSScales scales;
    const CCSize viewSize = scales.toView(size);
    EditBoxImplIOS* control = EditBoxImplIOS::create(CCRect(0, 0, viewSize.width, viewSize.height), this);
    if (!control)
        return false;
    control->retain();
    m_systemControl = control;
    initInactiveLabels(size);
    setContentSize(size);
    return true;
}

void CCEditBoxImplIOS::initInactiveLabels(const CCSize& size)
{
    const std::string fontName = m_systemControl->textField()->fontName();

    m_label = CCLabelTTF::create("", "", 0.0f);
    m_label->setAnchorPoint(CCPoint(0, 0.5f));
    m_label->setColor(ccColor3B{255, 255, 255});
    m_label->setVisible(false);
    m_editBox->addChild(m_label, 9999);

    m_placeholderLabel = CCLabelTTF::create("", "", 0.0f);
    m_placeholderLabel->setAnchorPoint(CCPoint(0, 0.5f));
    m_placeholderLabel->setColor(ccColor3B{166, 166, 166});
    m_editBox->addChild(m_placeholderLabel, 9999);

    const int fontSize = static_cast<int>(size.height * 2 / 3);
    setFont(fontName.c_str(), fontSize);
    setPlaceholderFont(fontName.c_str(), fontSize);
}

void CCEditBoxImplIOS::placeInactiveLabels()
{
    const CCPoint at(5.0f, m_contentSize.height * 0.5f);
    m_label->setPosition(at);
    m_placeholderLabel->setPosition(at);
}

void CCEditBoxImplIOS::setInactiveText(const char* text)
{
    CustomUITextField* field = m_systemControl->textField();
    const std::string shown = field->isSecureTextEntry() ? editBoxImplIOSDots(std::strlen(text)) : field->text();
    m_label->setString(shown.c_str());

    // Long text is clipped on the right, never scaled.
    const float maxWidth = m_editBox->getContentSize().width - 10;
    CCRect rect = m_label->getTextureRect();
    if (rect.size.width > maxWidth) {
        rect.size.width = maxWidth;
        m_label->setTextureRect(rect);
    }
}

void CCEditBoxImplIOS::adjustTextFieldPosition()
{
    const CCSize boxSize = m_editBox->getContentSize();
    const CCRect rect =
        CCRectApplyAffineTransform(CCRect(0, 0, boxSize.width, boxSize.height), m_editBox->nodeToWorldTransform());
    const EditBoxImplIOSScales scales;
    const CCPoint topLeft(rect.origin.x, rect.origin.y + rect.size.height);
    const CCPoint gl(topLeft.x * scales.x + scales.viewportOrigin.x, topLeft.y * scales.y + scales.viewportOrigin.y);
    m_systemControl->setPosition(
        CCPoint(gl.x / scales.contentScale, (scales.surfaceHeight - gl.y) / scales.contentScale));
}

// ---------------------------------------------------------------------------------------
// Look

void CCEditBoxImplIOS::setFont(const char* fontName, int fontSize)
{
    const EditBoxImplIOSScales scales;
    const float viewSize = fontSize * scales.x / scales.contentScale;
    const std::string name = fontName ? fontName : "";
    CustomUITextField* field = m_systemControl->textField();
    if (!name.empty() && CustomUITextField::fontExists(name))
        field->setFont(name, viewSize);
    else
        field->setSystemFont(viewSize);
    for (CCLabelTTF* label : {m_label, m_placeholderLabel}) {
        label->setFontName(name.c_str());
        label->setFontSize(static_cast<float>(fontSize));
    }
}

void CCEditBoxImplIOS::setFontColor(const ccColor3B& color)
{
    m_systemControl->textField()->setTextColor(UIColor{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1.0f});
    m_label->setColor(color);
}

void CCEditBoxImplIOS::setPlaceholderFont(const char*, int) {}

void CCEditBoxImplIOS::setPlaceholderFontColor(const ccColor3B& color)
{
    m_placeholderLabel->setColor(color);
}

void CCEditBoxImplIOS::setInputMode(EditBoxInputMode inputMode)
{
    int keyboard = 0;  // default
    switch (inputMode) {
    case kEditBoxInputModeEmailAddress: keyboard = 7; break;
    case kEditBoxInputModeNumeric: keyboard = 2; break;
    case kEditBoxInputModePhoneNumber: keyboard = 5; break;
    case kEditBoxInputModeUrl: keyboard = 3; break;
    case kEditBoxInputModeDecimal: keyboard = 8; break;
    default: break;
    }
    m_systemControl->textField()->setKeyboardType(keyboard);
}

void CCEditBoxImplIOS::setInputFlag(EditBoxInputFlag inputFlag)
{
    CustomUITextField* field = m_systemControl->textField();
    // Each flag adds its trait; none takes another back.
    switch (inputFlag) {
    case kEditBoxInputFlagPassword: field->setSecureTextEntry(true); break;
    case kEditBoxInputFlagSensitive: field->setAutocorrectionType(1); break;
    case kEditBoxInputFlagInitialCapsWord: field->setAutocapitalizationType(1); break;
    case kEditBoxInputFlagInitialCapsSentence: field->setAutocapitalizationType(2); break;
    case kEditBoxInputFlagInitialCapsAllCharacters: field->setAutocapitalizationType(3); break;
    default: break;
    }
}

void CCEditBoxImplIOS::setReturnType(KeyboardReturnType returnType)
{
    int key = 0;
    switch (returnType) {
    case kKeyboardReturnTypeDefault: return;  // the key stays as it is
    case kKeyboardReturnTypeDone: key = 9; break;
    case kKeyboardReturnTypeSend: key = 7; break;
    case kKeyboardReturnTypeSearch: key = 6; break;
    case kKeyboardReturnTypeGo: key = 1; break;
    default: break;
    }
    m_systemControl->textField()->setReturnKeyType(key);
}

void CCEditBoxImplIOS::setMaxLength(int maxLength) { m_maxTextLength = maxLength; }
int CCEditBoxImplIOS::getMaxLength() { return m_maxTextLength; }
bool CCEditBoxImplIOS::isEditing() { return m_systemControl->isEditState(); }

// ---------------------------------------------------------------------------------------
// Text

void CCEditBoxImplIOS::setText(const char* textIn)
{
    const std::string text = textIn ? textIn : "";
    CustomUITextField* field = m_systemControl->textField();
    field->setText(text);
    if (field->isHidden()) {
        setInactiveText(text.c_str());
        m_label->setVisible(!text.empty());
        m_placeholderLabel->setVisible(text.empty());
    }
}

const char* CCEditBoxImplIOS::getText()
{
    m_textBuffer = m_systemControl->textField()->text();
    return m_textBuffer.c_str();
}

void CCEditBoxImplIOS::setPlaceHolder(const char* text)
{
    m_systemControl->textField()->setPlaceholder(text ? text : "");
    m_placeholderLabel->setString(text);
}

// ---------------------------------------------------------------------------------------
// Keyboard

void CCEditBoxImplIOS::doAnimationWhenKeyboardMove(float duration, float distance)
{
    // Only the box being edited lifts the view; any box may put it back.
    if (distance < 0 || isEditing())
        m_systemControl->doAnimationWhenKeyboardMoveWithDuration(duration, distance);
}

void CCEditBoxImplIOS::openKeyboard()
{
    m_label->setVisible(false);
    m_placeholderLabel->setVisible(false);
    m_systemControl->textField()->setHidden(false);
    m_systemControl->openKeyboard();
}

void CCEditBoxImplIOS::closeKeyboard()
{
    m_systemControl->closeKeyboard();
}

void CCEditBoxImplIOS::onEndEditing()
{
    m_systemControl->textField()->setHidden(true);
    const std::string text = getText();
    if (!text.empty()) {
        m_label->setVisible(true);
        m_placeholderLabel->setVisible(false);
        setInactiveText(text.c_str());
    } else {
        m_label->setVisible(false);
        m_placeholderLabel->setVisible(true);
    }
}

// ---------------------------------------------------------------------------------------
// Placement

void CCEditBoxImplIOS::setPosition(const CCPoint& position)
{
    m_position = position;
    adjustTextFieldPosition();
}

void CCEditBoxImplIOS::setAnchorPoint(const CCPoint& anchorPoint)
{
    m_anchorPoint = anchorPoint;
    setPosition(m_position);
}

void CCEditBoxImplIOS::setContentSize(const CCSize& size)
{
    m_contentSize = size;
    placeInactiveLabels();
    m_systemControl->setContentSize(EditBoxImplIOSScales().toView(size));
}

void CCEditBoxImplIOS::setVisible(bool) {}
void CCEditBoxImplIOS::visit() {}

void CCEditBoxImplIOS::onEnter()
{
    adjustTextFieldPosition();
    const std::string text = getText();
    setInactiveText(text.c_str());
}

} // namespace engine::extension
