#include "engine/text_input_node/CCTextFieldTTF.h"

#include "engine/CCDirector.h"
#include "engine/platform/CCEGLView.h"
#include "engine/text_input_node/CCIMEDispatcher.h"

#include <cstring>
#include <new>

namespace engine {

namespace {

bool isContinuationByte(unsigned char c)
{
    return c >= 0x80 && c <= 0xBF;
}

const char kBullet[] = "\xE2\x80\xA2"; // U+2022

} // namespace

int CCTextFieldTTF::charCountOf(const char* text, size_t length)
{
    int count = 0;
    for (size_t i = 0; i < length; ++i) {
        if (!isContinuationByte(static_cast<unsigned char>(text[i]))) ++count;
    }
    return count;
}

CCTextFieldTTF::CCTextFieldTTF() = default;

CCTextFieldTTF::~CCTextFieldTTF() = default;

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                         float fontSize)
{
    CCTextFieldTTF* field = new (std::nothrow) CCTextFieldTTF();
    if (field && field->initWithPlaceHolder(placeholder, fontName, fontSize)) {
        field->autorelease();
        return field;
    }
    delete field;
    return nullptr;
}

CCTextFieldTTF* CCTextFieldTTF::textFieldWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                                         CCTextAlignment alignment, const char* fontName,
                                                         float fontSize)
{
    CCTextFieldTTF* field = new (std::nothrow) CCTextFieldTTF();
    if (field && field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize)) {
        field->autorelease();
        return field;
    }
    delete field;
    return nullptr;
}

bool CCTextFieldTTF::initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize)
{
    // The label starts from the empty input, which shows the placeholder.
    m_pPlaceHolder = placeholder ? placeholder : "";
    return CCLabelTTF::initWithString("", fontName, fontSize);
}

bool CCTextFieldTTF::initWithPlaceHolder(const char* placeholder, const CCSize& dimensions,
                                         CCTextAlignment alignment, const char* fontName, float fontSize)
{
    m_pPlaceHolder = placeholder ? placeholder : "";
    return CCLabelTTF::initWithString("", fontName, fontSize, dimensions, alignment);
}

bool CCTextFieldTTF::attachWithIME()
{
    const bool attached = CCIMEDelegate::attachWithIME();
    if (attached) openKeyboard(true);
    return attached;
}

bool CCTextFieldTTF::detachWithIME()
{
    const bool detached = CCIMEDelegate::detachWithIME();
    if (detached) openKeyboard(false);
    return detached;
}

void CCTextFieldTTF::openKeyboard(bool open)
{
    if (CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView()) view->setIMEKeyboardState(open);
}

bool CCTextFieldTTF::canAttachWithIME()
{
    return m_pDelegate ? !m_pDelegate->onTextFieldAttachWithIME(this) : true;
}

bool CCTextFieldTTF::canDetachWithIME()
{
    return m_pDelegate ? !m_pDelegate->onTextFieldDetachWithIME(this) : true;
}

void CCTextFieldTTF::setString(const char* text)
{
    m_pInputText = text ? text : "";
    if (m_pInputText.empty()) {
        CCLabelTTF::setString(m_pPlaceHolder.c_str());
    } else if (m_bSecureTextEntry) {
        // One bullet per byte, as the keyboard reports lengths in bytes.
        std::string bullets;
        bullets.reserve(m_pInputText.size() * 3);
        for (size_t i = 0; i < m_pInputText.size(); ++i) bullets += kBullet;
        CCLabelTTF::setString(bullets.c_str());
    } else {
        CCLabelTTF::setString(m_pInputText.c_str());
    }
    m_nCharCount = charCountOf(m_pInputText.data(), m_pInputText.size());
}

void CCTextFieldTTF::setPlaceHolder(const char* text)
{
    m_pPlaceHolder = text ? text : "";
    if (m_pInputText.empty()) CCLabelTTF::setString(m_pPlaceHolder.c_str());
}

void CCTextFieldTTF::setSecureTextEntry(bool value)
{
    if (value == m_bSecureTextEntry) return;
    m_bSecureTextEntry = value;
    const std::string text = m_pInputText;
    setString(text.c_str());
}

void CCTextFieldTTF::insertText(const char* text, int length)
{
    if (!text || length < 0) return;
    std::string inserted(text, size_t(length));
    const size_t lineFeed = inserted.find('\n');
    const bool hasLineFeed = lineFeed != std::string::npos;
    if (hasLineFeed) inserted.resize(lineFeed);

    if (!inserted.empty()) {
        if (m_pDelegate && m_pDelegate->onTextFieldInsertText(this, inserted.c_str(), int(inserted.size()))) return;
        const std::string text2 = m_pInputText + inserted;
        setString(text2.c_str());
    }
    if (!hasLineFeed) return;
    if (!m_pDelegate || !m_pDelegate->onTextFieldInsertText(this, "\n", 1)) detachWithIME();
}

void CCTextFieldTTF::deleteBackward()
{
    const size_t length = m_pInputText.size();
    if (length == 0) return;
    size_t pieceLength = 1;
    while (pieceLength < length && isContinuationByte(static_cast<unsigned char>(m_pInputText[length - pieceLength])))
        ++pieceLength;
    const char* piece = m_pInputText.c_str() + (length - pieceLength);
    if (m_pDelegate && m_pDelegate->onTextFieldDeleteBackward(this, piece, int(pieceLength))) return;

    if (pieceLength == length) {
        m_pInputText.clear();
        m_nCharCount = 0;
        CCLabelTTF::setString(m_pPlaceHolder.c_str());
        return;
    }
    const std::string shorter = m_pInputText.substr(0, length - pieceLength);
    setString(shorter.c_str());
}

void CCTextFieldTTF::draw()
{
    if (m_pDelegate && m_pDelegate->onDraw(this)) return;
    if (!m_pInputText.empty()) {
        CCLabelTTF::draw();
        return;
    }
    const ccColor3B colour = getColor();
    setColor(m_ColorSpaceHolder);
    CCLabelTTF::draw();
    setColor(colour);
}

} // namespace engine
