#pragma once
// The arithmetic of a bitmap-font label, apart from its sprites: where each glyph of a
// UTF-16 text goes, how a text is broken into lines to fit a width, and how far each line
// moves to be centred or right-aligned. The label applies the results to its glyph sprites,
// whose tag is the index of their character in the text.

#include "engine/CCGeometry.h"

#include <vector>

namespace engine {

class CCBMFontConfiguration;

// One glyph of the laid-out text: the index of its character, its rectangle in the page
// image and its centre in the label, both in points.
struct BMFontGlyphPlacement {
    int index = 0;
    CCRect rect;
    CCPoint position;
};

struct BMFontLayout {
    std::vector<BMFontGlyphPlacement> glyphs;
    CCSize size; // the label's content size, points
};

// Lays the text out line by line from the top, with the font's metrics and kerning. Line
// feeds start a new line; codes the font lacks are skipped without advance. Kerning runs
// across line feeds: the previous glyph is kept.
BMFontLayout layoutBMFontText(const CCBMFontConfiguration& configuration, const unsigned short* text,
                              float contentScaleFactor, const CCPoint& imageOffset);

// A child of the label as wrapping and alignment see it, indexed by its tag.
struct BMFontGlyphBox {
    bool exists = false; // a glyph sprite carries this tag
    bool visible = false;
    float positionX = 0.f;
    float contentWidth = 0.f;
    float anchorX = 0.5f;
};

// The text with line feeds put in so that no line reaches past `width` (in the label's
// points, scaled by `labelScaleX`): at spaces, or anywhere when `lineBreakWithoutSpaces`.
// `boxes` are the sprites of the unwrapped layout; `childCount` is the label's number of
// children. A word longer than the width overflows its line; with breaks anywhere, a glyph
// wider than the width stands alone on its line. The search for sprites ends at the highest
// tag, so children that are not glyphs or glyphs removed from the label cannot stall it.
std::vector<unsigned short> wrapBMFontText(const std::vector<unsigned short>& text,
                                           const std::vector<BMFontGlyphBox>& boxes, int childCount,
                                           float labelScaleX, float width, bool lineBreakWithoutSpaces);

// Horizontal shift for each tag (0 for those not moved) that aligns every line of `text`
// (as laid out) within `labelWidth`: 1 centre, 2 right; any other value moves nothing.
std::vector<float> alignBMFontLines(const unsigned short* text, const std::vector<BMFontGlyphBox>& boxes,
                                    float labelWidth, int alignment);

} // namespace engine
