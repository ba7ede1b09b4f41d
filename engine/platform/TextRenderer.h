#pragma once
// The platform's text renderer: fonts found by name through fontconfig, glyphs drawn with
// FreeType into premultiplied RGBA bitmaps.
//
// Text is laid out first (`layoutText`), which fixes the lines and the measured size, and
// then drawn (`drawTextLayout`) into a rectangle of a caller's bitmap, so that what is
// drawn is exactly what was measured.
//
// Fonts. A name is looked up as a family name, then as a full or PostScript name ("DejaVu
// Sans", "DejaVuSans-Bold"); fontconfig's nearest substitute is refused, so an unknown name
// falls back to the configured default font, never to whatever fontconfig likes best.
// Characters the chosen font lacks are drawn from the first installed font that has them
// (CJK text in a Latin font, for instance).
//
// Every call runs under one lock; faces live for the whole process.

#include <cstdint>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace engine::platform {

// Makes a font file's faces findable by their names (the game's own fonts). False when
// fontconfig cannot read the file.
bool registerFontFile(const std::string& path);

// The font used when a requested name is not installed; "DejaVu Sans" until changed.
void setDefaultFontName(const std::string& name);
std::string defaultFontName();

// Whether a font of that family, full or PostScript name is installed or registered (no
// substitute counts).
bool isFontAvailable(const std::string& name);

struct TextGlyph {
    FT_FaceRec_* face = nullptr;
    unsigned glyphIndex = 0;
    int32_t x = 0; // pen position from the line's start, whole pixels
};

struct TextLine {
    std::vector<TextGlyph> glyphs;
    int width = 0; // pixels, trailing white space not counted
};

struct TextLayout {
    std::vector<TextLine> lines;
    int fontSize = 0;
    int lineHeight = 0; // pixels from one line's top to the next
    int ascent = 0;     // pixels from a line's top to its baseline
    int width = 0;      // the widest line, pixels
    int height = 0;     // lines x line height, pixels
};

// Lays out UTF-8 `text` (bytes that are not UTF-8 show as U+FFFD) in the font of
// `fontName` at `fontSize` pixels. The text is split at line feeds; each part is
// word-wrapped at `maxWidth` pixels, breaking inside a word only when the word alone is
// wider, and keeps as many wrapped lines as fit in `maxHeight` pixels (at least one). A
// limit of 0 means none. False when neither the named font nor the default font can be
// used at that size.
bool layoutText(const char* text, const std::string& fontName, int fontSize, int maxWidth, int maxHeight,
                TextLayout& out);

enum class TextAlignment { Left, Right, Center };

struct TextPaint {
    float fillR = 1, fillG = 1, fillB = 1;
    bool stroke = false;
    float strokeR = 0, strokeG = 0, strokeB = 0;
    float strokeSize = 0; // line width in pixels, centred on the glyph outlines
    bool shadow = false;
    int shadowOffsetX = 0; // pixels, +x to the right
    int shadowOffsetY = 0; // pixels, +y up
    float shadowBlur = 0;  // Gaussian blur with a standard deviation of half this, pixels
};

// The shadow's colour: black at one third opacity, whatever the text's colours.
constexpr float kTextShadowAlpha = 1.0f / 3.0f;

// Draws `layout` into the premultiplied RGBA bitmap `pixels` of `bitmapWidth` x
// `bitmapHeight` (rows top to bottom), its lines stacked from the top of the rectangle at
// (`rectX`, `rectY`) (top-left corner, pixels) and aligned inside `rectWidth`. The stroke
// is drawn over the fill and the shadow under both. Nothing is drawn outside the bitmap.
void drawTextLayout(const TextLayout& layout, unsigned char* pixels, int bitmapWidth, int bitmapHeight, int rectX,
                    int rectY, int rectWidth, TextAlignment alignment, const TextPaint& paint);

} // namespace engine::platform
