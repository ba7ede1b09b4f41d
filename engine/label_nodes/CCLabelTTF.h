#pragma once
// A sprite whose texture is its whole text rendered with a TrueType font. The texture is
// rebuilt on every effective change of text, font, size, box or alignment while the text
// is not empty, and is never shared.

#include "engine/label_nodes/CCLabelProtocol.h"
#include "engine/label_nodes/ccFontDefinition.h"
#include "engine/sprite_nodes/CCSprite.h"

#include <string>

namespace engine {

class CCString;

enum CCTextAlignment { kCCTextAlignmentLeft = 0, kCCTextAlignmentCenter = 1, kCCTextAlignmentRight = 2 };
enum CCVerticalTextAlignment {
    kCCVerticalTextAlignmentTop = 0,
    kCCVerticalTextAlignmentCenter = 1,
    kCCVerticalTextAlignmentBottom = 2,
};

class CCLabelTTF : public CCSprite, public CCLabelProtocol {
public:
    CCLabelTTF();
    ~CCLabelTTF() override;

    // Empty, "Helvetica" at 12, aligned top left.
    static CCLabelTTF* create();
    // Centred horizontally, top.
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize);
    static CCLabelTTF* create(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                              CCTextAlignment hAlignment,
                              CCVerticalTextAlignment vAlignment = kCCVerticalTextAlignmentTop);

    // Left and top.
    bool initWithString(const char* string, const char* fontName, float fontSize);
    // Top.
    bool initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment);
    bool initWithString(const char* string, const char* fontName, float fontSize, const CCSize& dimensions,
                        CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

    bool init() override;

    // Added after the sprite's operations.
    void setString(const char* label) override;
    const char* getString() override { return m_string.c_str(); }

    CCTextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setHorizontalAlignment(CCTextAlignment alignment);
    CCVerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }
    void setVerticalAlignment(CCVerticalTextAlignment alignment);
    const CCSize& getDimensions() const { return m_tDimensions; }
    void setDimensions(const CCSize& dimensions);
    float getFontSize() const { return m_fFontSize; }
    void setFontSize(float fontSize);
    const char* getFontName() const;
    void setFontName(const char* fontName);

    // The request the texture is rendered from; lengths multiplied by the content scale
    // factor when `adjustForResolution` is set.
    ccFontDefinition _prepareTextDefinition(bool adjustForResolution);

protected:
    // Renders the text into a new texture of the label's own and shows all of it.
    void updateTexture();

    CCSize m_tDimensions;
    CCTextAlignment m_hAlignment = kCCTextAlignmentCenter;
    CCVerticalTextAlignment m_vAlignment = kCCVerticalTextAlignmentTop;
    CCString* m_pFontName = nullptr; // owned
    float m_fFontSize = 0.f;
    std::string m_string;
    bool m_shadowEnabled = false;
    CCSize m_shadowOffset;
    float m_shadowOpacity = 0.f;
    float m_shadowBlur = 0.f;
    bool m_strokeEnabled = false;
    ccColor3B m_strokeColor{0, 0, 0};
    float m_strokeSize = 0.f;
    ccColor3B m_textFillColor{255, 255, 255};
};

} // namespace engine
