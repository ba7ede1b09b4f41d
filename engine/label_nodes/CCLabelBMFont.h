#pragma once
// A text shown with a bitmap font: a sprite batch node whose children are one sprite per
// shown character, cut from the font's page image and tagged with the index of their
// character. It lays the text out with the font's metrics and kerning, can wrap it to a
// width (at spaces or anywhere) and align its lines, and passes its colour and opacity on
// to its glyphs.

#include "engine/CCRGBAProtocol.h"
#include "engine/label_nodes/CCLabelProtocol.h"
#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"

#include <string>
#include <vector>

namespace engine {

class CCBMFontConfiguration;

class CCLabelBMFont : public CCSpriteBatchNode, public CCLabelProtocol, public CCRGBAProtocol {
public:
    CCLabelBMFont();
    ~CCLabelBMFont() override;

    // Empties the shared cache of font descriptors.
    static void purgeCachedData();

    static CCLabelBMFont* create();
    // Null when the font cannot be loaded.
    static CCLabelBMFont* create(const char* str, const char* fntFile);
    static CCLabelBMFont* create(const char* str, const char* fntFile, float width,
                                 CCTextAlignment alignment = kCCTextAlignmentLeft,
                                 const CCPoint& imageOffset = CCPoint());

    bool init() override;
    bool initWithString(const char* str, const char* fntFile, float width = -1,
                        CCTextAlignment alignment = kCCTextAlignmentLeft, const CCPoint& imageOffset = CCPoint());

    // Added after the batch node's operations, in this order.
    void setString(const char* newString) override;
    virtual void setString(const char* newString, bool needUpdateLabel);
    const char* getString() override { return m_sInitialStringUTF8.c_str(); }
    virtual void setCString(const char* label);
    // Lays the text out again, wraps it to the width and aligns its lines.
    virtual void updateLabel();
    virtual void setAlignment(CCTextAlignment alignment);
    virtual void setWidth(float width);
    virtual void setLineBreakWithoutSpace(bool breakWithoutSpace);
    bool isOpacityModifyRGB() override { return m_bIsOpacityModifyRGB; }
    void setOpacityModifyRGB(bool value) override;
    uint8_t getOpacity() override { return m_cRealOpacity; }
    uint8_t getDisplayedOpacity() override { return m_cDisplayedOpacity; }
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    // Always false: children asking this label see white and full opacity.
    bool isCascadeOpacityEnabled() override { return false; }
    void setCascadeOpacityEnabled(bool enabled) override { m_bCascadeOpacityEnabled = enabled; }
    const ccColor3B& getColor() override { return m_tRealColor; }
    const ccColor3B& getDisplayedColor() override { return m_tDisplayedColor; }
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    bool isCascadeColorEnabled() override { return false; }
    void setCascadeColorEnabled(bool enabled) override { m_bCascadeColorEnabled = enabled; }
    // A UTF-16 text, zero-terminated; null is the empty text.
    virtual void setString(const unsigned short* newString, bool needUpdateLabel);

    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override { CCSpriteBatchNode::setScale(scaleX, scaleY); }
    void setAnchorPoint(const CCPoint& anchorPoint) override;

    // A font that cannot be loaded leaves the label with its current font.
    void setFntFile(const char* fntFile);
    const char* getFntFile() const { return m_sFntFile.c_str(); }
    CCBMFontConfiguration* getConfiguration() const { return m_pConfiguration; }
    int kerningAmountForFirst(unsigned short first, unsigned short second);

    // Places (and makes) a glyph sprite for every shown character of the laid-out text.
    void createFontChars();

    CCTextAlignment getAlignment() const { return m_pAlignment; }
    float getWidth() const { return m_fWidth; }
    bool isLineBreakWithoutSpace() const { return m_bLineBreakWithoutSpaces; }

protected:
    // The children as wrapping and alignment see them, by tag.
    std::vector<struct BMFontGlyphBox> glyphBoxes(size_t textLength) const;

    std::vector<unsigned short> m_sString;        // laid out (after wrapping), zero-terminated
    std::string m_sFntFile;
    std::vector<unsigned short> m_sInitialString; // as set, zero-terminated
    std::string m_sInitialStringUTF8;
    CCTextAlignment m_pAlignment = kCCTextAlignmentCenter;
    float m_fWidth = -1.f;
    CCBMFontConfiguration* m_pConfiguration = nullptr; // retained
    bool m_bLineBreakWithoutSpaces = false;
    CCPoint m_tImageOffset;
    uint8_t m_cDisplayedOpacity = 255;
    uint8_t m_cRealOpacity = 255;
    ccColor3B m_tDisplayedColor{255, 255, 255};
    ccColor3B m_tRealColor{255, 255, 255};
    bool m_bCascadeColorEnabled = true;
    bool m_bCascadeOpacityEnabled = true;
    bool m_bIsOpacityModifyRGB = false;
};

} // namespace engine
