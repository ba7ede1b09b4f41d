#include "engine/label_nodes/CCLabelTTF.h"

#include "engine/CCDirector.h"
#include "engine/CCString.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/textures/CCTexture2D.h"

#include <new>

namespace engine {

CCLabelTTF::CCLabelTTF() = default;

CCLabelTTF::~CCLabelTTF()
{
    delete m_pFontName;
}

CCLabelTTF* CCLabelTTF::create()
{
    CCLabelTTF* label = new (std::nothrow) CCLabelTTF();
    if (label && label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize)
{
    return create(string, fontName, fontSize, CCSize(), kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    CCLabelTTF* label = new (std::nothrow) CCLabelTTF();
    if (label && label->initWithString(string, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool CCLabelTTF::init()
{
    return initWithString("", "Helvetica", 12, CCSize(), kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize)
{
    return initWithString(string, fontName, fontSize, CCSize(), kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment)
{
    return initWithString(string, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment)
{
    if (!CCSprite::init()) return false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    m_tDimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    delete m_pFontName;
    m_pFontName = new CCString(fontName ? fontName : "");
    m_fFontSize = fontSize;
    setString(string);
    return true;
}

void CCLabelTTF::setString(const char* label)
{
    const char* text = label ? label : "";
    if (m_string == text) return;
    m_string = text;
    updateTexture();
}

void CCLabelTTF::setHorizontalAlignment(CCTextAlignment alignment)
{
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    if (!m_string.empty()) updateTexture();
}

void CCLabelTTF::setVerticalAlignment(CCVerticalTextAlignment alignment)
{
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    if (!m_string.empty()) updateTexture();
}

void CCLabelTTF::setDimensions(const CCSize& dimensions)
{
    if (dimensions.width == m_tDimensions.width && dimensions.height == m_tDimensions.height) return;
    m_tDimensions = dimensions;
    if (!m_string.empty()) updateTexture();
}

void CCLabelTTF::setFontSize(float fontSize)
{
    if (fontSize == m_fFontSize) return;
    m_fFontSize = fontSize;
    if (!m_string.empty()) updateTexture();
}

const char* CCLabelTTF::getFontName() const
{
    return m_pFontName ? m_pFontName->getCString() : "";
}

void CCLabelTTF::setFontName(const char* fontName)
{
    const char* name = fontName ? fontName : "";
    if (m_pFontName && m_pFontName->compare(name) == 0) return;
    delete m_pFontName;
    m_pFontName = new CCString(name);
    if (!m_string.empty()) updateTexture();
}

void CCLabelTTF::updateTexture()
{
    CCTexture2D* texture = new (std::nothrow) CCTexture2D();
    if (!texture) return;
    // A text that cannot be rendered leaves an empty texture: the label shows nothing.
    texture->initWithString(m_string.c_str(), _prepareTextDefinition(true));
    setTexture(texture);
    texture->release();
    const CCSize size = texture->getContentSize();
    setTextureRect(CCRect(0, 0, size.width, size.height));
}

ccFontDefinition CCLabelTTF::_prepareTextDefinition(bool adjustForResolution)
{
    const float csf = adjustForResolution ? CCDirector::sharedDirector()->getContentScaleFactor() : 1.f;
    ccFontDefinition d;
    d.fontSize = int(m_fFontSize * csf);
    d.fontName = getFontName();
    d.alignment = m_hAlignment;
    d.vertAlignment = m_vAlignment;
    d.dimensions = CCSize(m_tDimensions.width * csf, m_tDimensions.height * csf);
    d.strokeEnabled = m_strokeEnabled;
    if (m_strokeEnabled) {
        d.strokeColor = m_strokeColor;
        d.strokeSize = m_strokeSize * csf;
    }
    d.shadowEnabled = m_shadowEnabled;
    if (m_shadowEnabled) {
        d.shadowBlur = m_shadowBlur;
        d.shadowOpacity = m_shadowOpacity;
        d.shadowOffset = CCSize(m_shadowOffset.width * csf, m_shadowOffset.height * csf);
    }
    d.fontFillColor = m_textFillColor;
    return d;
}

} // namespace engine
