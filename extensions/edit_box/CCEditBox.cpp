#include "extensions/edit_box/CCEditBox.h"

#include "engine/script_support/CCScriptSupport.h"
#include "extensions/edit_box/CCEditBoxImplIOS.h"


namespace engine::extension {

namespace {

// The characters the box's labels cannot show: U+FDFE, U+FDFF and U+FE00 to U+FE0F, each
// three bytes of UTF-8.
bool editBoxIsUnshownCharacter(const std::string& s, size_t i)
{
    if (i + 2 >= s.size() || static_cast<unsigned char>(s[i]) != 0xEF)
        return false;
    const unsigned char b1 = static_cast<unsigned char>(s[i + 1]);
    const unsigned char b2 = static_cast<unsigned char>(s[i + 2]);
    return (b1 == 0xB7 && (b2 == 0xBE || b2 == 0xBF)) || (b1 == 0xB8 && b2 >= 0x80 && b2 <= 0x8F);
}

} // namespace

CCEditBox::CCEditBox() = default;

CCEditBox::~CCEditBox()
{
    delete m_editBoxImpl;
    m_editBoxImpl = nullptr;
    unregisterScriptHandler();
}

CCEditBox* CCEditBox::create(const CCSize& size, CCScale9Sprite* normalBackground, CCScale9Sprite* pressedBackground,
                             CCScale9Sprite* disabledBackground)
{
    CCEditBox* box = new CCEditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, normalBackground)) {
        delete box;
        return nullptr;
    }
    if (pressedBackground)
        box->setBackgroundSpriteForState(pressedBackground, CCControlStateHighlighted);
    if (disabledBackground)
        box->setBackgroundSpriteForState(disabledBackground, CCControlStateDisabled);
    box->autorelease();
    return box;
}

bool CCEditBox::initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* normalBackground)
{
    if (!initWithBackgroundSprite(normalBackground))
        return false;
    m_editBoxImpl = new CCEditBoxImplIOS(this);
    // Without a native field the box stays a plain button: nothing is forwarded.
    if (!m_editBoxImpl->initWithSize(size)) {
        delete m_editBoxImpl;
        m_editBoxImpl = nullptr;
    }
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(CCPoint(0, 0));
    addTargetWithActionForControlEvent(this, cccontrol_selector(CCEditBox::touchDownAction), CCControlEventTouchUpInside);
    return true;
}

void CCEditBox::touchDownAction(CCObject*, CCControlEvent)
{
    if (m_editBoxImpl)
        m_editBoxImpl->openKeyboard();
}

void CCEditBox::setDelegate(CCEditBoxDelegate* delegate)
{
    m_delegate = delegate;
    if (m_editBoxImpl)
        m_editBoxImpl->setDelegate(delegate);
}

// ---------------------------------------------------------------------------------------
// Text and its look

void CCEditBox::setText(const char* text)
{
    if (!text)
        return;
    std::string shown;
    const std::string given(text);
    for (size_t i = 0; i < given.size();) {
        if (editBoxIsUnshownCharacter(given, i)) {
            shown += '?';
            i += 3;
        } else {
            shown += given[i++];
        }
    }
    m_text = shown;
    if (m_editBoxImpl)
        m_editBoxImpl->setText(m_text.c_str());
}

const char* CCEditBox::getText()
{
    const char* text = m_editBoxImpl ? m_editBoxImpl->getText() : nullptr;
    return text ? text : "";
}

void CCEditBox::setFont(const char* fontName, int fontSize)
{
    m_fontSize = fontSize;
    if (!fontName)
        return;
    m_fontName = fontName;
    if (m_editBoxImpl)
        m_editBoxImpl->setFont(fontName, fontSize);
}

void CCEditBox::setFontName(const char* fontName)
{
    if (!fontName)
        return;
    m_fontName = fontName;
    if (m_editBoxImpl && m_fontSize != -1)
        m_editBoxImpl->setFont(fontName, m_fontSize);
}

void CCEditBox::setFontSize(int fontSize)
{
    m_fontSize = fontSize;
    if (m_editBoxImpl && !m_fontName.empty())
        m_editBoxImpl->setFont(m_fontName.c_str(), fontSize);
}

void CCEditBox::setFontColor(const ccColor3B& color)
{
    m_textColor = color;
    if (m_editBoxImpl)
        m_editBoxImpl->setFontColor(color);
}

void CCEditBox::setPlaceholderFont(const char* fontName, int fontSize)
{
    m_placeholderFontSize = fontSize;
    if (!fontName)
        return;
    m_placeholderFontName = fontName;
    if (m_editBoxImpl)
        m_editBoxImpl->setPlaceholderFont(fontName, fontSize);
}

void CCEditBox::setPlaceholderFontName(const char* fontName)
{
    if (!fontName)
        return;
    m_placeholderFontName = fontName;
    if (m_editBoxImpl && m_placeholderFontSize != -1)
        m_editBoxImpl->setPlaceholderFont(fontName, m_placeholderFontSize);
}

void CCEditBox::setPlaceholderFontSize(int fontSize)
{
    m_placeholderFontSize = fontSize;
    if (m_editBoxImpl && !m_placeholderFontName.empty())
        m_editBoxImpl->setPlaceholderFont(m_placeholderFontName.c_str(), fontSize);
}

void CCEditBox::setPlaceholderFontColor(const ccColor3B& color)
{
    m_placeholderColor = color;
    if (m_editBoxImpl)
        m_editBoxImpl->setPlaceholderFontColor(color);
}

void CCEditBox::setPlaceHolder(const char* text)
{
    if (!text)
        return;
    m_placeholderText = text;
    if (m_editBoxImpl)
        m_editBoxImpl->setPlaceHolder(text);
}

void CCEditBox::setInputMode(EditBoxInputMode inputMode)
{
    m_inputMode = inputMode;
    if (m_editBoxImpl)
        m_editBoxImpl->setInputMode(inputMode);
}

void CCEditBox::setInputFlag(EditBoxInputFlag inputFlag)
{
    m_inputFlag = inputFlag;
    if (m_editBoxImpl)
        m_editBoxImpl->setInputFlag(inputFlag);
}

void CCEditBox::setMaxLength(int maxLength)
{
    m_maxLength = maxLength;
    if (m_editBoxImpl)
        m_editBoxImpl->setMaxLength(maxLength);
}

void CCEditBox::setReturnType(KeyboardReturnType returnType)
{
    if (m_editBoxImpl)
        m_editBoxImpl->setReturnType(returnType);
}

// ---------------------------------------------------------------------------------------
// Node operations

void CCEditBox::setPosition(const CCPoint& position)
{
    CCControlButton::setPosition(position);
    if (m_editBoxImpl)
        m_editBoxImpl->setPosition(position);
}

void CCEditBox::setAnchorPoint(const CCPoint& anchorPoint)
{
    CCControlButton::setAnchorPoint(anchorPoint);
    if (m_editBoxImpl)
        m_editBoxImpl->setAnchorPoint(anchorPoint);
}

void CCEditBox::setContentSize(const CCSize& size)
{
    CCControlButton::setContentSize(size);
    if (m_editBoxImpl)
        m_editBoxImpl->setContentSize(size);
}

void CCEditBox::setVisible(bool visible)
{
    CCControlButton::setVisible(visible);
    if (m_editBoxImpl)
        m_editBoxImpl->setVisible(visible);
}

void CCEditBox::visit()
{
    CCControlButton::visit();
    if (m_editBoxImpl)
        m_editBoxImpl->visit();
}

void CCEditBox::onEnter()
{
    CCControlButton::onEnter();
    if (m_editBoxImpl)
        m_editBoxImpl->onEnter();
}

void CCEditBox::onExit()
{
    CCControlButton::onExit();
    if (m_editBoxImpl)
        m_editBoxImpl->closeKeyboard();
}

// ---------------------------------------------------------------------------------------
// Keyboard avoidance

void CCEditBox::keyboardWillShow(CCIMEKeyboardNotificationInfo& info)
{
    CCRect rect = CCRectApplyAffineTransform(CCRect(0, 0, m_contentSize.width, m_contentSize.height),
                                             nodeToWorldTransform());
    // A little room between the box and the keyboard.
    rect.origin.y -= 4;
    if (!rect.intersectsRect(info.end))
        return;
    m_adjustHeight = info.end.getMaxY() - rect.getMinY();
    if (m_editBoxImpl)
        m_editBoxImpl->doAnimationWhenKeyboardMove(info.duration, m_adjustHeight);
}

void CCEditBox::keyboardDidShow(CCIMEKeyboardNotificationInfo&) {}

void CCEditBox::keyboardWillHide(CCIMEKeyboardNotificationInfo& info)
{
    if (m_editBoxImpl)
        m_editBoxImpl->doAnimationWhenKeyboardMove(info.duration, -m_adjustHeight);
}

void CCEditBox::keyboardDidHide(CCIMEKeyboardNotificationInfo&) {}

// ---------------------------------------------------------------------------------------
// Script hook

void CCEditBox::registerScriptHandler(int handler)
{
    unregisterScriptHandler();
    m_scriptHandler = handler;
}

void CCEditBox::unregisterScriptHandler()
{
    if (m_scriptHandler != 0) {
        if (CCScriptEngineProtocol* engine = CCScriptEngineManager::installedScriptEngine())
            engine->removeScriptHandler(m_scriptHandler);
    }
    m_scriptHandler = 0;
}

} // namespace engine::extension
