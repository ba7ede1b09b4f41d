#include "engine/label_nodes/CCLabelBMFont.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/ccRGBACascade.h"
#include "engine/label_nodes/CCBMFontConfiguration.h"
#include "engine/label_nodes/CCBMFontLayout.h"
#include "engine/platform/CCCommon.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/support/ccUTF8.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureAtlas.h"
#include "engine/textures/CCTextureCache.h"

#include <cstring>
#include <memory>
#include <new>

namespace engine {

namespace {

// A zero-terminated copy; null gives the empty text.
void assignUnits(std::vector<unsigned short>& to, const unsigned short* from)
{
    to.clear();
    if (from) to.assign(from, from + cc_wcslen(from));
    to.push_back(0);
}

template <typename Visit>
void forEachChild(CCArray* children, Visit visit)
{
    if (!children) return;
    for (CCObject* object : *children) {
        if (!object) break;
        visit(static_cast<CCNode*>(object));
    }
}

// The font's page as a texture; null, with the reason logged, when it has no usable page.
CCTexture2D* labelBMFontPageTexture(const CCBMFontConfiguration& configuration, const char* fntFile)
{
    if (configuration.atlasName.empty()) {
        logMessage("bitmap font %s names no usable page; its labels draw nothing", fntFile);
        return nullptr;
    }
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(configuration.atlasName.c_str());
    if (!texture)
        logMessage("bitmap font %s: page %s cannot be loaded; its labels draw nothing", fntFile,
                   configuration.atlasName.c_str());
    return texture;
}

} // namespace

void CCLabelBMFont::purgeCachedData()
{
    FNTConfigRemoveCache();
}

CCLabelBMFont::CCLabelBMFont()
{
    m_sString.push_back(0);
    m_sInitialString.push_back(0);
}

CCLabelBMFont::~CCLabelBMFont()
{
    if (m_pConfiguration) m_pConfiguration->release();
}

CCLabelBMFont* CCLabelBMFont::create()
{
    CCLabelBMFont* label = new (std::nothrow) CCLabelBMFont();
    if (label && label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

CCLabelBMFont* CCLabelBMFont::create(const char* str, const char* fntFile)
{
    return create(str, fntFile, -1, kCCTextAlignmentLeft, CCPoint());
}

CCLabelBMFont* CCLabelBMFont::create(const char* str, const char* fntFile, float width, CCTextAlignment alignment,
                                     const CCPoint& imageOffset)
{
    CCLabelBMFont* label = new (std::nothrow) CCLabelBMFont();
    if (label && label->initWithString(str, fntFile, width, alignment, imageOffset)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool CCLabelBMFont::init()
{
    return initWithString(nullptr, nullptr, -1, kCCTextAlignmentLeft, CCPoint());
}

bool CCLabelBMFont::initWithString(const char* str, const char* fntFile, float width, CCTextAlignment alignment,
                                   const CCPoint& imageOffset)
{
    CCTexture2D* texture = nullptr;
    if (fntFile) {
        CCBMFontConfiguration* configuration = FNTConfigLoadFile(fntFile);
        if (!configuration) return false;
        configuration->retain();
        if (m_pConfiguration) m_pConfiguration->release();
        m_pConfiguration = configuration;
        m_sFntFile = fntFile;
        texture = labelBMFontPageTexture(*m_pConfiguration, fntFile);
    } else {
        texture = new (std::nothrow) CCTexture2D();
        if (texture) texture->autorelease();
    }

    const char* text = str ? str : "";
    if (!CCSpriteBatchNode::initWithTexture(texture, unsigned(strlen(text)))) return false;

    m_fWidth = width;
    m_pAlignment = alignment;
    m_cDisplayedOpacity = m_cRealOpacity = 255;
    m_tDisplayedColor = m_tRealColor = ccColor3B{255, 255, 255};
    m_bCascadeOpacityEnabled = m_bCascadeColorEnabled = true;
    setContentSize(CCSize());
    m_bIsOpacityModifyRGB = texture && texture->hasPremultipliedAlpha();
    CCSpriteBatchNode::setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_tImageOffset = imageOffset;
    setString(text, true);
    return true;
}

void CCLabelBMFont::setString(const char* newString)
{
    setString(newString, true);
}

void CCLabelBMFont::setCString(const char* label)
{
    setString(label);
}

void CCLabelBMFont::setString(const char* newString, bool needUpdateLabel)
{
    const char* text = newString ? newString : "";
    if (needUpdateLabel) m_sInitialStringUTF8 = text;
    // Text that is not UTF-8 converts to nothing and shows as an empty label.
    std::unique_ptr<unsigned short[]> units(cc_utf8_to_utf16(text));
    setString(units.get(), needUpdateLabel);
}

void CCLabelBMFont::setString(const unsigned short* newString, bool needUpdateLabel)
{
    assignUnits(needUpdateLabel ? m_sInitialString : m_sString, newString);
    forEachChild(getChildren(), [](CCNode* child) { child->setVisible(false); });
    createFontChars();
    if (needUpdateLabel) updateLabel();
}

void CCLabelBMFont::createFontChars()
{
    if (!m_pConfiguration) {
        setContentSize(CCSize());
        return;
    }
    const float csf = CCDirector::sharedDirector()->getContentScaleFactor();
    const BMFontLayout layout = layoutBMFontText(*m_pConfiguration, m_sString.data(), csf, m_tImageOffset);
    CCTexture2D* texture = getTexture();
    // A font without a usable page lays out but has nothing to draw its glyphs with.
    if (!texture) {
        setContentSize(layout.size);
        return;
    }
    for (const BMFontGlyphPlacement& glyph : layout.glyphs) {
        CCSprite* fontChar = nullptr;
        if (CCNode* existing = getChildByTag(glyph.index)) {
            fontChar = dynamic_cast<CCSprite*>(existing);
            if (!fontChar) continue; // a child of the game's own under a glyph's tag
            fontChar->setVisible(true);
        } else {
            fontChar = new (std::nothrow) CCSprite();
            if (!fontChar) continue;
            fontChar->initWithTexture(texture, glyph.rect);
            const bool taken = tryAddChild(fontChar, glyph.index, glyph.index);
            fontChar->release();
            if (!taken) continue; // refused (and logged) by the batch node, and freed with the release
            fontChar->setOpacityModifyRGB(m_bIsOpacityModifyRGB);
            fontChar->updateDisplayedColor(m_tDisplayedColor);
            fontChar->updateDisplayedOpacity(m_cDisplayedOpacity);
        }
        fontChar->setTextureRect(glyph.rect, false, glyph.rect.size);
        fontChar->setPosition(glyph.position);
    }
    setContentSize(layout.size);
}

std::vector<BMFontGlyphBox> CCLabelBMFont::glyphBoxes(size_t textLength) const
{
    CCArray* children = getChildren();
    const size_t childCount = children ? children->count() : 0;
    // Glyph tags never exceed the text; anything tagged beyond is not a glyph of it.
    const size_t bound = textLength + childCount;
    std::vector<BMFontGlyphBox> boxes;
    forEachChild(children, [&](CCNode* child) {
        const int tag = child->getTag();
        if (tag < 0 || size_t(tag) >= bound || !dynamic_cast<CCSprite*>(child)) return;
        if (boxes.size() <= size_t(tag)) boxes.resize(size_t(tag) + 1);
        BMFontGlyphBox& box = boxes[size_t(tag)];
        box.exists = true;
        box.visible = child->isVisible();
        box.positionX = child->getPositionX();
        box.contentWidth = child->getContentSize().width;
        box.anchorX = child->getAnchorPoint().x;
    });
    return boxes;
}

void CCLabelBMFont::updateLabel()
{
    setString(m_sInitialString.data(), false);

    if (m_fWidth > 0) {
        const std::vector<unsigned short> text = cc_utf16_vec_from_utf16_str(m_sString.data());
        CCArray* children = getChildren();
        const int childCount = children ? int(children->count()) : 0;
        std::vector<unsigned short> wrapped = wrapBMFontText(text, glyphBoxes(text.size()), childCount, getScaleX(),
                                                             m_fWidth, m_bLineBreakWithoutSpaces);
        wrapped.push_back(0);
        setString(wrapped.data(), false);
    }

    if (m_pAlignment != kCCTextAlignmentLeft) {
        const std::vector<BMFontGlyphBox> boxes = glyphBoxes(size_t(cc_wcslen(m_sString.data())));
        const std::vector<float> shifts =
            alignBMFontLines(m_sString.data(), boxes, getContentSize().width, m_pAlignment);
        for (size_t tag = 0; tag < shifts.size(); ++tag) {
            if (shifts[tag] == 0.f) continue;
            if (CCNode* child = getChildByTag(int(tag))) child->setPositionX(child->getPositionX() + shifts[tag]);
        }
    }
}

void CCLabelBMFont::setAlignment(CCTextAlignment alignment)
{
    m_pAlignment = alignment;
    updateLabel();
}

void CCLabelBMFont::setWidth(float width)
{
    m_fWidth = width;
    updateLabel();
}

void CCLabelBMFont::setLineBreakWithoutSpace(bool breakWithoutSpace)
{
    m_bLineBreakWithoutSpaces = breakWithoutSpace;
    updateLabel();
}

void CCLabelBMFont::setScaleX(float scaleX)
{
    CCSpriteBatchNode::setScaleX(scaleX);
    updateLabel();
}

void CCLabelBMFont::setScaleY(float scaleY)
{
    CCSpriteBatchNode::setScaleY(scaleY);
    updateLabel();
}

void CCLabelBMFont::setScale(float scale)
{
    CCSpriteBatchNode::setScale(scale);
    updateLabel();
}

void CCLabelBMFont::setAnchorPoint(const CCPoint& anchorPoint)
{
    if (anchorPoint.equals(getAnchorPoint())) return;
    CCSpriteBatchNode::setAnchorPoint(anchorPoint);
    updateLabel();
}

void CCLabelBMFont::setFntFile(const char* fntFile)
{
    if (!fntFile || m_sFntFile == fntFile) return;
    CCBMFontConfiguration* configuration = FNTConfigLoadFile(fntFile);
    if (!configuration) return; // keep the font the label has
    m_sFntFile = fntFile;
    configuration->retain();
    if (m_pConfiguration) m_pConfiguration->release();
    m_pConfiguration = configuration;
    CCTexture2D* texture = labelBMFontPageTexture(*m_pConfiguration, fntFile);
    // Glyphs of the old page would stay in the batch with no texture to draw them from.
    if (!texture) removeAllChildrenWithCleanup(true);
    setTexture(texture);
    createFontChars();
}

int CCLabelBMFont::kerningAmountForFirst(unsigned short first, unsigned short second)
{
    return m_pConfiguration ? m_pConfiguration->kerningAmountForPair(first, second) : 0;
}

void CCLabelBMFont::setColor(const ccColor3B& color)
{
    m_tDisplayedColor = m_tRealColor = color;
    if (m_bCascadeColorEnabled)
        updateDisplayedColor(ccCascadedParentColor(getParent()));
}

// The glyphs always take the label's colour, whatever the cascade flag says.
void CCLabelBMFont::updateDisplayedColor(const ccColor3B& parentColor)
{
    m_tDisplayedColor = ccModulateColor(m_tRealColor, parentColor);
    ccPassColorToChildren(getChildren(), m_tDisplayedColor);
}

void CCLabelBMFont::setOpacity(uint8_t opacity)
{
    m_cDisplayedOpacity = m_cRealOpacity = opacity;
    if (m_bCascadeOpacityEnabled)
        updateDisplayedOpacity(ccCascadedParentOpacity(getParent()));
}

void CCLabelBMFont::updateDisplayedOpacity(uint8_t parentOpacity)
{
    m_cDisplayedOpacity = ccModulateChannel(m_cRealOpacity, parentOpacity);
    ccPassOpacityToChildren(getChildren(), m_cDisplayedOpacity);
}

void CCLabelBMFont::setOpacityModifyRGB(bool value)
{
    m_bIsOpacityModifyRGB = value;
    forEachChild(getChildren(), [value](CCNode* child) {
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(child)) rgba->setOpacityModifyRGB(value);
    });
}

} // namespace engine
