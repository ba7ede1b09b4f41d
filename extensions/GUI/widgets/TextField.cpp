#include "extensions/GUI/widgets/TextField.h"

#include "engine/touch_dispatcher/CCTouch.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

#include <cstring>

namespace engine::ui {

namespace {

int textFieldCharCount(const std::string& text) { return widgetUtf8CharCount(text); }

size_t textFieldPrefixBytes(const std::string& text, int count) { return widgetUtf8PrefixBytes(text, count); }

} // namespace

// ---- UICCTextField ------------------------------------------------------------------

UICCTextField::UICCTextField() = default;
UICCTextField::~UICCTextField() = default;

UICCTextField* UICCTextField::create(const char* placeholder, const char* fontName, float fontSize)
{
    auto* field = new UICCTextField();
    if (!field->initWithPlaceHolder("", fontName, fontSize)) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    field->setDelegate(field);
    if (placeholder)
        field->setPlaceHolder(placeholder);
    return field;
}

void UICCTextField::onEnter()
{
    CCTextFieldTTF::onEnter();
    setDelegate(this);
}

int UICCTextField::getCharCount() { return textFieldCharCount(m_pInputText); }

void UICCTextField::insertText(const char* text, int length)
{
    if (!text || length < 0)
        return;
    std::string input(text, size_t(length));
    if (input != "\n" && m_maxLengthEnabled) {
        const int count = getCharCount();
        if (count >= m_maxLength) {
            if (m_passwordEnabled)
                setPasswordText(getString());
            return;
        }
        if (count + textFieldCharCount(input) > m_maxLength)
            input.resize(textFieldPrefixBytes(input, m_maxLength - count));
    }
    CCTextFieldTTF::insertText(input.c_str(), int(input.size()));
    if (m_passwordEnabled && getCharCount() > 0)
        setPasswordText(getString());
}

void UICCTextField::deleteBackward()
{
    CCTextFieldTTF::deleteBackward();
    if (getCharCount() > 0 && m_passwordEnabled)
        setPasswordText(getString());
}

bool UICCTextField::onTextFieldAttachWithIME(CCTextFieldTTF*)
{
    m_attachWithIMEPending = true;
    return false;
}

bool UICCTextField::onTextFieldDetachWithIME(CCTextFieldTTF*)
{
    m_detachWithIMEPending = true;
    return false;
}

bool UICCTextField::onTextFieldInsertText(CCTextFieldTTF*, const char* text, int length)
{
    if (length == 1 && text && text[0] == '\n')
        return false;
    m_insertTextPending = true;
    return m_maxLengthEnabled && getCharCount() >= m_maxLength;
}

bool UICCTextField::onTextFieldDeleteBackward(CCTextFieldTTF*, const char*, int)
{
    m_deleteBackwardPending = true;
    return false;
}

bool UICCTextField::onDraw(CCTextFieldTTF*) { return false; }

void UICCTextField::setPasswordStyleText(const char* styleText)
{
    if (!styleText || std::strlen(styleText) != 1)
        return;
    const unsigned char byte = static_cast<unsigned char>(styleText[0]);
    if (byte <= 32 || byte == 127)
        return;
    m_passwordStyleText = styleText;
}

void UICCTextField::setPasswordText(const char* text)
{
    int count = textFieldCharCount(text ? text : "");
    if (m_maxLengthEnabled && count > m_maxLength)
        count = m_maxLength;
    std::string shown;
    for (int i = 0; i < count; ++i)
        shown += m_passwordStyleText;
    CCLabelTTF::setString(shown.c_str());
}

// ---- TextField ----------------------------------------------------------------------

TextField::TextField() = default;

TextField::~TextField()
{
    m_textFieldEventListener = nullptr;
    m_textFieldEventSelector = nullptr;
}

TextField* TextField::create()
{
    auto* field = new TextField();
    if (field->init()) {
        field->autorelease();
        return field;
    }
    delete field;
    return nullptr;
}

bool TextField::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

void TextField::initRenderer()
{
    m_textFieldRenderer = UICCTextField::create("input words here", "Thonburi", 20.0f);
    CCNodeRGBA::addChild(m_textFieldRenderer, -1, -1);
}

void TextField::onEnter()
{
    Widget::onEnter();
    scheduleUpdate();
}

void TextField::update(float)
{
    if (m_textFieldRenderer->getAttachWithIME()) {
        m_textFieldRenderer->setAttachWithIME(false);
        attachWithIMEEvent();
    }
    if (m_textFieldRenderer->getDetachWithIME()) {
        m_textFieldRenderer->setDetachWithIME(false);
        detachWithIMEEvent();
    }
    if (m_textFieldRenderer->getInsertText()) {
        m_textFieldRenderer->setInsertText(false);
        insertTextEvent();
        textfieldRendererScaleChangedWithSize();
    }
    if (m_textFieldRenderer->getDeleteBackward()) {
        m_textFieldRenderer->setDeleteBackward(false);
        deleteBackwardEvent();
        textfieldRendererScaleChangedWithSize();
    }
}

bool TextField::hitTest(const CCPoint& point)
{
    if (!m_useTouchArea)
        return Widget::hitTest(point);
    const CCPoint local = convertToNodeSpace(point);
    const float left = -m_touchWidth * getAnchorPoint().x;
    const float bottom = -m_touchHeight * getAnchorPoint().y;
    return local.x >= left && local.x <= left + m_touchWidth && local.y >= bottom &&
           local.y <= bottom + m_touchHeight;
}

bool TextField::onTouchBegan(CCTouch* touch)
{
    const bool pass = Widget::onTouchBegan(touch);
    if (m_hitted)
        m_textFieldRenderer->attachWithIME();
    return pass;
}

void TextField::didNotSelectSelf() { m_textFieldRenderer->detachWithIME(); }

void TextField::setTouchSize(const CCSize& size)
{
    m_touchWidth = size.width;
    m_touchHeight = size.height;
}

void TextField::setText(const std::string& text)
{
    std::string shown = text;
    // The limit counts the current and the new text together, the cut the new text alone.
    if (m_textFieldRenderer->isMaxLengthEnabled()) {
        const int limit = m_textFieldRenderer->getMaxLength();
        if (textFieldCharCount(shown) + m_textFieldRenderer->getCharCount() > limit)
            shown.resize(textFieldPrefixBytes(shown, limit));
    }
    if (m_textFieldRenderer->isPasswordEnabled()) {
        m_textFieldRenderer->setPasswordText(shown.c_str());
        m_textFieldRenderer->setString("");
        m_textFieldRenderer->insertText(shown.c_str(), int(shown.size()));
    } else {
        m_textFieldRenderer->setString(shown.c_str());
    }
    textfieldRendererScaleChangedWithSize();
}

const char* TextField::getStringValue() { return m_textFieldRenderer->getString(); }

void TextField::setPlaceHolder(const std::string& text)
{
    m_textFieldRenderer->setPlaceHolder(text.c_str());
    textfieldRendererScaleChangedWithSize();
}

const char* TextField::getPlaceHolder() { return m_textFieldRenderer->getPlaceHolder(); }

void TextField::setFontSize(int size)
{
    m_textFieldRenderer->setFontSize(float(size));
    textfieldRendererScaleChangedWithSize();
}

void TextField::setFontName(const std::string& name)
{
    m_textFieldRenderer->setFontName(name.c_str());
    textfieldRendererScaleChangedWithSize();
}

void TextField::setMaxLengthEnabled(bool enabled) { m_textFieldRenderer->setMaxLengthEnabled(enabled); }

bool TextField::isMaxLengthEnabled() const { return m_textFieldRenderer->isMaxLengthEnabled(); }

void TextField::setMaxLength(int length)
{
    m_textFieldRenderer->setMaxLength(length);
    setText(getStringValue());
}

int TextField::getMaxLength() const { return m_textFieldRenderer->getMaxLength(); }

void TextField::setPasswordEnabled(bool enabled)
{
    m_textFieldRenderer->setPasswordEnabled(enabled);
    setText(getStringValue());
}

bool TextField::isPasswordEnabled() const { return m_textFieldRenderer->isPasswordEnabled(); }

void TextField::setPasswordStyleText(const char* styleText)
{
    m_textFieldRenderer->setPasswordStyleText(styleText);
    m_passwordStyleText = m_textFieldRenderer->getPasswordStyleText();
    setText(getStringValue());
}

void TextField::setTextAreaSize(const CCSize& size) { m_textFieldRenderer->setDimensions(size); }

void TextField::setTextHorizontalAlignment(int alignment)
{
    m_textFieldRenderer->setHorizontalAlignment(CCTextAlignment(alignment));
}

void TextField::setTextVerticalAlignment(int alignment)
{
    m_textFieldRenderer->setVerticalAlignment(CCVerticalTextAlignment(alignment));
}

void TextField::addEventListenerTextField(CCObject* target, SEL_TextFieldEvent selector)
{
    m_textFieldEventListener = target;
    m_textFieldEventSelector = selector;
}

void TextField::textFieldSend(TextFieldEventType type)
{
    if (m_textFieldEventListener && m_textFieldEventSelector)
        (m_textFieldEventListener->*m_textFieldEventSelector)(this, type);
}

void TextField::attachWithIMEEvent() { textFieldSend(TextFieldEventAttachWithIME); }
void TextField::detachWithIMEEvent() { textFieldSend(TextFieldEventDetachWithIME); }
void TextField::insertTextEvent() { textFieldSend(TextFieldEventInsertText); }
void TextField::deleteBackwardEvent() { textFieldSend(TextFieldEventDeleteBackward); }

void TextField::setAnchorPoint(const CCPoint& point)
{
    Widget::setAnchorPoint(point);
    m_textFieldRenderer->setAnchorPoint(point);
}

const CCSize& TextField::getContentSize() const { return m_textFieldRenderer->getContentSize(); }

CCNode* TextField::getVirtualRenderer() { return m_textFieldRenderer; }

std::string TextField::getDescription() const { return "TextField"; }

void TextField::onSizeChanged()
{
    Widget::onSizeChanged();
    textfieldRendererScaleChangedWithSize();
}

void TextField::textfieldRendererScaleChangedWithSize()
{
    if (m_ignoreSize) {
        m_textFieldRenderer->setDimensions(CCSize());
        m_textFieldRenderer->setScale(1.0f);
        m_size = m_textFieldRenderer->getContentSize();
        return;
    }
    m_textFieldRenderer->setDimensions(m_size);
    widgetScaleRendererToSize(m_textFieldRenderer, m_size);
}

void TextField::updateTextureColor() { updateColorToRenderer(m_textFieldRenderer); }
void TextField::updateTextureOpacity() { updateOpacityToRenderer(m_textFieldRenderer); }
void TextField::updateTextureRGBA() { updateRGBAToRenderer(m_textFieldRenderer); }

Widget* TextField::createCloneInstance() { return TextField::create(); }

void TextField::copySpecialProperties(Widget* widget)
{
    auto* model = dynamic_cast<TextField*>(widget);
    if (!model)
        return;
    UICCTextField* from = model->m_textFieldRenderer;
    setText(from->getString());
    setPlaceHolder(from->getPlaceHolder());
    setFontSize(int(from->getFontSize()));
    setFontName(from->getFontName());
    setMaxLengthEnabled(from->isMaxLengthEnabled());
    setMaxLength(from->getMaxLength());
    setPasswordEnabled(from->isPasswordEnabled());
    setPasswordStyleText(from->getPasswordStyleText());
    m_textFieldRenderer->setAttachWithIME(from->getAttachWithIME());
    m_textFieldRenderer->setDetachWithIME(from->getDetachWithIME());
    m_textFieldRenderer->setInsertText(from->getInsertText());
    m_textFieldRenderer->setDeleteBackward(from->getDeleteBackward());
}

} // namespace engine::ui
