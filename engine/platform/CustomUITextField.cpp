#include "engine/platform/CustomUITextField.h"

#include "engine/platform/CCEGLView.h"
#include "engine/platform/TextRenderer.h"
#include "engine/support/ccUTF8.h"

#include <algorithm>

namespace engine {

namespace {

CustomUITextField* s_customTextFieldFirstResponder = nullptr;

// The units of well-formed UTF-8; false for anything else.
bool customTextFieldToUtf16(const std::string& utf8, std::u16string& out)
{
    int length = 0;
    unsigned short* units = cc_utf8_to_utf16(utf8.c_str(), &length);
    if (!units)
        return false;
    out.assign(units, units + length);
    delete[] units;
    return true;
}

void customTextFieldAppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The field only ever holds well-formed text, so surrogates come in pairs.
std::string customTextFieldToUtf8(const std::u16string& units)
{
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size()) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        customTextFieldAppendUtf8(out, cp);
    }
    return out;
}

// Bytes of the UTF-8 sequence its lead byte starts; 1 for a stray byte.
size_t customTextFieldSequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

CustomUITextField* CustomUITextField::create(const CCRect& frame)
{
    CustomUITextField* field = new CustomUITextField();
    field->m_frame = frame;
    field->m_fontName = systemFontName();
    field->autorelease();
    return field;
}

CustomUITextField::~CustomUITextField()
{
    if (s_customTextFieldFirstResponder == this)
        s_customTextFieldFirstResponder = nullptr;
    removeFromSuperview();
}

size_t CustomUITextField::utf16Length(const std::string& utf8)
{
    std::u16string units;
    return customTextFieldToUtf16(utf8, units) ? units.size() : 0;
}

bool CustomUITextField::fontExists(const std::string& name)
{
    return !name.empty() && platform::isFontAvailable(name);
}

std::string CustomUITextField::systemFontName()
{
    return platform::defaultFontName();
}

CustomUITextField* CustomUITextField::currentFirstResponder()
{
    return s_customTextFieldFirstResponder;
}

bool CustomUITextField::isFirstResponder() const
{
    return s_customTextFieldFirstResponder == this;
}

std::string CustomUITextField::text() const
{
    return customTextFieldToUtf8(m_text);
}

void CustomUITextField::setText(const std::string& utf8)
{
    std::u16string units;
    m_text = customTextFieldToUtf16(utf8, units) ? units : std::u16string();
}

CCRect CustomUITextField::textRectForBounds(const CCRect& bounds) const
{
    CCEGLView* glView = CCEGLView::sharedEGLView();
    EAGLView* surface = EAGLView::sharedEGLView();
    const float scaleX = glView ? glView->getScaleX() : 1.0f;
    const float csf = surface && surface->contentScaleFactor() != 0.0f ? surface->contentScaleFactor() : 1.0f;
    const float inset = scaleX * 5.0f / csf;
    return CCRect(bounds.origin.x + inset, bounds.origin.y + inset, bounds.size.width - 2 * inset,
                  bounds.size.height - 2 * inset);
}

void CustomUITextField::setFont(const std::string& name, float size)
{
    m_fontName = name;
    m_fontSize = size;
    m_systemFont = false;
}

void CustomUITextField::setSystemFont(float size)
{
    m_fontName = systemFontName();
    m_fontSize = size;
    m_systemFont = true;
}

void CustomUITextField::addTarget(std::function<void()> action, unsigned long controlEvents)
{
    m_targets.emplace_back(controlEvents, std::move(action));
}

void CustomUITextField::removeFromSuperview()
{
    if (m_superview)
        m_superview->removeSubview(this);
    m_superview = nullptr;
}

// ---------------------------------------------------------------------------------------
// Responder

bool CustomUITextField::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    if (!m_superview)
        return false;
    if (m_delegate && !m_delegate->textFieldShouldBeginEditing(this))
        return false;
    if (s_customTextFieldFirstResponder && !s_customTextFieldFirstResponder->resign())
        return false;
    s_customTextFieldFirstResponder = this;
    return true;
}

bool CustomUITextField::resign()
{
    if (!isFirstResponder())
        return true;
    if (m_delegate && !m_delegate->textFieldShouldEndEditing(this))
        return false;
    if (s_customTextFieldFirstResponder == this)
        s_customTextFieldFirstResponder = nullptr;
    return true;
}

// ---------------------------------------------------------------------------------------
// Keyboard

bool CustomUITextField::change(size_t location, size_t length, const std::string& utf8)
{
    std::u16string replacement;
    if (!isFirstResponder() || !customTextFieldToUtf16(utf8, replacement))
        return false;
    if (location > m_text.size() || length > m_text.size() - location)
        return false;
    if (m_delegate && !m_delegate->textFieldShouldChangeCharactersInRange(this, location, length, utf8))
        return false;
    m_text.replace(location, length, replacement);
    // A target may end this field's life; keep it for the walk.
    retain();
    const auto targets = m_targets;
    for (const auto& target : targets) {
        if (target.first & UIControlEventEditingChanged)
            target.second();
    }
    release();
    return true;
}

bool CustomUITextField::typeText(const std::string& utf8)
{
    std::u16string check;
    if (!customTextFieldToUtf16(utf8, check))
        return false;
    bool all = true;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = std::min(customTextFieldSequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        all = change(m_text.size(), 0, utf8.substr(i, n)) && all;
        i += n;
    }
    return all;
}

bool CustomUITextField::paste(const std::string& utf8)
{
    return change(m_text.size(), 0, utf8);
}

bool CustomUITextField::replaceRange(size_t location, size_t length, const std::string& utf8)
{
    return change(location, length, utf8);
}

bool CustomUITextField::deleteBackward()
{
    if (m_text.empty())
        return false;
    size_t n = 1;
    const char16_t last = m_text.back();
    if (last >= 0xDC00 && last < 0xE000 && m_text.size() >= 2)
        n = 2;
    return change(m_text.size() - n, n, "");
}

void CustomUITextField::pressReturn()
{
    if (isFirstResponder() && m_delegate)
        m_delegate->textFieldShouldReturn(this);
}

} // namespace engine
