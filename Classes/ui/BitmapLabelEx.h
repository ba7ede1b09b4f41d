#pragma once
// A text in a bitmap font drawn as one glyph sprite per character inside a sprite batch node
// shared by every label of the same font, layer and z-order, so that a screen of numbers costs
// one draw call per font. The label node itself draws nothing: it keeps the text, the design
// position (top-left layout coordinates), anchor and scale, and lays its glyphs out from them.
// Actions run on the label move and scale its glyphs: while it has running actions, every
// draw lays the glyphs out again, and once more after the last action ended.

#include "engine/sprite_nodes/CCSprite.h"

#include <string>

namespace engine {
class CCAction;
class CCArray;
class CCSpriteBatchNode;
} // namespace engine

class BitmapLabelEx : public engine::CCSprite {
public:
    // Autoreleased; glyphs built for the text in the batch node; null without a batch node.
    static BitmapLabelEx* create(engine::CCSpriteBatchNode* batchNode, const std::string& fontFile,
                                 const std::string& text, const engine::CCPoint& anchor, float x, float y,
                                 float scale);
    ~BitmapLabelEx() override;

    void setZOrder(int zOrder) override;
    using engine::CCSprite::setScale;
    void setScale(float scale) override;
    float getPositionX() const override { return m_designX; }
    float getPositionY() const override { return m_designY; }
    void setVisible(bool visible) override;
    void draw() override;
    void setColor(const engine::ccColor3B& color) override;

    // A design position: stored, converted for the node, and the glyphs laid out.
    using engine::CCSprite::setPosition;
    void setPosition(float x, float y) override;
    // Rebuilds the glyphs: a character without a glyph in the font gets no sprite and no advance.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // Removes the glyph sprites from the batch node and empties both glyph arrays.
    void clearGlyphs();
    void layoutGlyphs(bool forActions);
    // Width: the glyph advances x the scale; height: the tallest displayed glyph as a whole
    // number, x the vertical scale when `scaled`.
    engine::CCSize getTextSize(bool scaled) const;
    float getTextWidth() const { return getTextSize(true).width; }
    // Runs a copy of the action on every glyph; answers the glyph count.
    int runActionOnGlyphs(engine::CCAction* action);
    // The text grows from its centre and returns: every glyph scales to s1 over t1, then to s2
    // over t2, and (with more than one glyph) moves apart by the growth over t1 and back over
    // t2. Answers the last glyph's action; null without glyphs.
    engine::CCAction* runPopAction(float t1, float s1, float t2, float s2);
    // The opacity's low 8 bits on the label and every glyph; the glyphs are laid out again.
    void setLabelOpacity(int opacity);
    // Per glyph its unscaled displayed width in whole points, times the label's horizontal
    // scale, summed.
    float sumGlyphWidths() const;

    engine::CCArray* getGlyphs() const { return m_glyphs; }
    engine::CCArray* getGlyphInfos() const { return m_glyphInfos; }
    engine::CCSpriteBatchNode* getBatchNode() override { return m_batchNode; }
    const std::string& getFontFile() const { return m_fontFile; }

private:
    BitmapLabelEx();

    engine::CCArray* m_glyphs = nullptr;      // owned; GameSprite per shown character
    engine::CCArray* m_glyphInfos = nullptr;  // owned; FontInfo per glyph, same order
    engine::CCSpriteBatchNode* m_batchNode = nullptr;  // retained
    std::string m_fontFile;
    std::string m_text;
    bool m_actionsRunning = false;
    float m_designX = 0.0f;
    float m_designY = 0.0f;
    int m_glyphZOrder = 0;
};
