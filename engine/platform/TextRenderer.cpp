#include "engine/platform/TextRenderer.h"

#include "engine/support/ccUTF8.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <strings.h>
#include <utility>

namespace engine::platform {

namespace {

constexpr uint32_t kReplacementCharacter = 0xFFFD;

// Process-wide font state. Faces are opened once per (file, index) and never closed, so a
// layout may keep plain face pointers.
struct FontState {
    std::mutex lock;
    FT_Library library = nullptr;
    bool libraryFailed = false;
    bool fontconfigReady = false;
    std::string defaultName = "DejaVu Sans";
    std::map<std::pair<std::string, int>, FT_Face> faces;
    std::map<std::string, std::optional<std::pair<std::string, int>>> namedFiles;
    std::map<uint32_t, FT_Face> fallbacks; // null: no installed font has the character
};

FontState& state()
{
    static FontState* s = new FontState; // lives as long as the process
    return *s;
}

bool ensureLibraries(FontState& s)
{
    if (!s.fontconfigReady) s.fontconfigReady = FcInit() == FcTrue;
    if (!s.library && !s.libraryFailed) s.libraryFailed = FT_Init_FreeType(&s.library) != 0;
    return s.fontconfigReady && s.library;
}

FT_Face openFace(FontState& s, const std::string& file, int index)
{
    const auto key = std::make_pair(file, index);
    auto it = s.faces.find(key);
    if (it != s.faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(s.library, file.c_str(), index, &face) != 0) face = nullptr;
    s.faces[key] = face; // a failure is remembered too
    return face;
}

bool fileOfPattern(FcPattern* pattern, std::pair<std::string, int>& out)
{
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    out = {reinterpret_cast<const char*>(file), index};
    return true;
}

// The best font of exactly this family, when one is installed.
bool findFamily(const std::string& name, std::pair<std::string, int>& out)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    bool found = false;
    FcChar8* family = nullptr;
    // fontconfig always answers something; only a font that carries the name counts.
    for (int i = 0; !found && FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        found = family && strcasecmp(reinterpret_cast<const char*>(family), name.c_str()) == 0;
    found = found && fileOfPattern(match, out);
    FcPatternDestroy(match);
    return found;
}

// A font whose PostScript or full name is `name`.
bool findFaceName(const std::string& name, std::pair<std::string, int>& out)
{
    for (const char* property : {FC_POSTSCRIPT_NAME, FC_FULLNAME}) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, property, reinterpret_cast<const FcChar8*>(name.c_str()));
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        bool found = false;
        if (fonts) {
            for (int i = 0; !found && i < fonts->nfont; ++i) found = fileOfPattern(fonts->fonts[i], out);
            FcFontSetDestroy(fonts);
        }
        if (found) return true;
    }
    return false;
}

FT_Face faceForName(FontState& s, const std::string& name)
{
    if (name.empty()) return nullptr;
    auto it = s.namedFiles.find(name);
    if (it == s.namedFiles.end()) {
        std::pair<std::string, int> file;
        std::optional<std::pair<std::string, int>> found;
        if (findFamily(name, file) || findFaceName(name, file)) found = file;
        it = s.namedFiles.emplace(name, found).first;
    }
    return it->second ? openFace(s, it->second->first, it->second->second) : nullptr;
}

// The first installed font, in fontconfig's order of preference, that has `cp`.
FT_Face fallbackFace(FontState& s, uint32_t cp)
{
    auto it = s.fallbacks.find(cp);
    if (it != s.fallbacks.end()) return it->second;
    FT_Face face = nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, cp);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(chars);
    if (match) {
        FcCharSet* has = nullptr;
        std::pair<std::string, int> file;
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, cp) &&
            fileOfPattern(match, file)) {
            face = openFace(s, file.first, file.second);
            if (face && FT_Get_Char_Index(face, cp) == 0) face = nullptr;
        }
        FcPatternDestroy(match);
    }
    s.fallbacks[cp] = face;
    return face;
}

bool setSize(FT_Face face, int fontSize)
{
    return FT_Set_Pixel_Sizes(face, 0, FT_UInt(fontSize)) == 0;
}

// The text's code points; bytes that are not UTF-8 become U+FFFD, one per byte.
std::vector<uint32_t> decodeText(const char* text)
{
    std::vector<uint32_t> out;
    const size_t length = strlen(text);
    std::vector<char> buffer(4 * length + 4);
    const char* pos = text;
    const char* end = text + length;
    while (pos < end) {
        char* result = buffer.data();
        const char* error = nullptr;
        const bool ok = ConvertUTF8toWide(4, pos, size_t(end - pos), result, error);
        const char* stop = ok ? end : error;
        if (!ok) {
            // Convert the well-formed part in front of the bad sequence.
            result = buffer.data();
            const char* unused = nullptr;
            ConvertUTF8toWide(4, pos, size_t(stop - pos), result, unused);
        }
        for (const char* p = buffer.data(); p < result; p += 4) {
            uint32_t cp;
            memcpy(&cp, p, 4);
            out.push_back(cp);
        }
        if (!ok) {
            out.push_back(kReplacementCharacter);
            pos = stop + 1;
        } else {
            pos = end;
        }
    }
    return out;
}

bool isBreakableSpace(uint32_t cp)
{
    // No-break spaces hold words together.
    return cp <= 0xFFFF && cp != 0x00A0 && cp != 0x202F && isspace_unicode(static_cast<unsigned short>(cp));
}

struct ShapedChar {
    uint32_t cp;
    FT_Face face;
    unsigned glyphIndex;
    int advance; // pixels
};

int ceilPixels(FT_Pos v26_6)
{
    return int((v26_6 + 63) >> 6);
}

// Splits one paragraph into lines no wider than `maxWidth` (whole words when possible).
// Every line takes at least one character, so this always ends.
void wrapParagraph(const std::vector<ShapedChar>& chars, const std::vector<int>& kerning, long maxWidth,
                   size_t maxLines, std::vector<TextLine>& lines)
{
    const size_t n = chars.size();
    auto emit = [&](size_t from, size_t to) {
        TextLine line;
        long pen = 0;
        long inkEnd = 0;
        for (size_t k = from; k < to; ++k) {
            if (k > from) pen += kerning[k];
            if (chars[k].glyphIndex || chars[k].advance) line.glyphs.push_back({chars[k].face, chars[k].glyphIndex,
                                                                                int32_t(pen)});
            pen += chars[k].advance;
            if (!isBreakableSpace(chars[k].cp)) inkEnd = pen;
        }
        line.width = int(std::clamp(inkEnd, 0L, long(INT_MAX)));
        lines.push_back(std::move(line));
    };
    if (n == 0) {
        emit(0, 0);
        return;
    }
    size_t start = 0, kept = 0;
    while (start < n && kept < maxLines) {
        long width = 0;
        size_t j = start;
        size_t lastSpace = SIZE_MAX;
        while (j < n) {
            const long w = width + (j > start ? kerning[j] : 0) + chars[j].advance;
            // White space may hang past the edge; anything else starts a new line.
            if (w > maxWidth && j > start && !isBreakableSpace(chars[j].cp)) break;
            if (isBreakableSpace(chars[j].cp)) lastSpace = j;
            width = w;
            ++j;
        }
        size_t next;
        if (j == n) {
            emit(start, n);
            next = n;
        } else if (lastSpace != SIZE_MAX && lastSpace > start) {
            emit(start, lastSpace);
            next = lastSpace + 1;
            while (next < n && isBreakableSpace(chars[next].cp)) ++next;
        } else {
            emit(start, j); // a word wider than the line breaks between characters
            next = j;
        }
        start = next;
        ++kept;
    }
}

} // namespace

bool registerFontFile(const std::string& path)
{
    FontState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!ensureLibraries(s)) return false;
    if (FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str())) != FcTrue) return false;
    s.namedFiles.clear();
    s.fallbacks.clear();
    return true;
}

void setDefaultFontName(const std::string& name)
{
    FontState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.defaultName = name;
}

std::string defaultFontName()
{
    FontState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.defaultName;
}

bool isFontAvailable(const std::string& name)
{
    FontState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return ensureLibraries(s) && faceForName(s, name) != nullptr;
}

bool layoutText(const char* text, const std::string& fontName, int fontSize, int maxWidth, int maxHeight,
                TextLayout& out)
{
    out = TextLayout();
    if (!text || fontSize <= 0) return false;
    FontState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!ensureLibraries(s)) return false;

    FT_Face primary = faceForName(s, fontName);
    if (!primary || !setSize(primary, fontSize)) primary = faceForName(s, s.defaultName);
    if (!primary || !setSize(primary, fontSize)) return false;

    const FT_Size_Metrics& metrics = primary->size->metrics;
    // A font with broken metrics still gets lines one pixel apart, never a zero height.
    out.fontSize = fontSize;
    out.ascent = std::max(0, ceilPixels(metrics.ascender));
    out.lineHeight = std::max(1, ceilPixels(metrics.height));
    if (out.lineHeight < out.ascent) out.lineHeight = out.ascent;

    const long widthLimit = maxWidth == 0 ? long(INT_MAX) : long(maxWidth);
    const int heightLimit = maxHeight == 0 ? INT_MAX : maxHeight;
    const size_t maxLines = size_t(std::max(1, heightLimit / out.lineHeight));

    std::set<FT_Face> sized = {primary};
    const std::vector<uint32_t> cps = decodeText(text);
    size_t pos = 0;
    while (true) {
        size_t end = pos;
        while (end < cps.size() && cps[end] != '\n') ++end;

        std::vector<ShapedChar> chars;
        std::vector<int> kerning;
        chars.reserve(end - pos);
        for (size_t i = pos; i < end; ++i) {
            const uint32_t cp = cps[i];
            ShapedChar c{cp, primary, 0, 0};
            if (cp < 0x20 && cp != '\t') {
                chars.push_back(c); // control characters take no room
                kerning.push_back(0);
                continue;
            }
            c.glyphIndex = FT_Get_Char_Index(primary, cp);
            if (c.glyphIndex == 0) {
                FT_Face other = fallbackFace(s, cp);
                if (other && (sized.count(other) || setSize(other, fontSize))) {
                    sized.insert(other);
                    c.face = other;
                    c.glyphIndex = FT_Get_Char_Index(other, cp);
                }
            }
            if (FT_Load_Glyph(c.face, c.glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
                c.advance = ceilPixels(c.face->glyph->advance.x);
            int kern = 0;
            if (!chars.empty() && chars.back().face == c.face && FT_HAS_KERNING(c.face)) {
                FT_Vector delta;
                if (FT_Get_Kerning(c.face, chars.back().glyphIndex, c.glyphIndex, FT_KERNING_DEFAULT, &delta) == 0)
                    kern = int(delta.x >> 6);
            }
            chars.push_back(c);
            kerning.push_back(kern);
        }
        wrapParagraph(chars, kerning, widthLimit, maxLines, out.lines);
        if (end >= cps.size()) break;
        pos = end + 1;
    }
    for (const TextLine& line : out.lines) out.width = std::max(out.width, line.width);
    out.height = int(std::min<size_t>(out.lines.size() * size_t(out.lineHeight), size_t(INT_MAX)));
    return true;
}

namespace {

// A coverage map (0 to 1) of the bitmap's size.
struct Coverage {
    int width, height;
    std::vector<float> a;
    Coverage(int w, int h) : width(w), height(h), a(size_t(w) * size_t(h), 0.0f) {}

    // Adds a rendered glyph with its top-left pixel at (x, y), combining like paint layers.
    void add(const FT_Bitmap& bitmap, int x, int y)
    {
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !bitmap.buffer) return;
        const int rows = int(bitmap.rows), cols = int(bitmap.width);
        const int pitch = bitmap.pitch;
        for (int r = 0; r < rows; ++r) {
            const int ty = y + r;
            if (ty < 0 || ty >= height) continue;
            const unsigned char* src =
                pitch >= 0 ? bitmap.buffer + size_t(r) * size_t(pitch) : bitmap.buffer + size_t(rows - 1 - r) * size_t(-pitch);
            for (int c = 0; c < cols; ++c) {
                const int tx = x + c;
                if (tx < 0 || tx >= width) continue;
                float& dst = a[size_t(ty) * size_t(width) + size_t(tx)];
                const float v = src[c] / 255.0f;
                dst = dst + v * (1.0f - dst);
            }
        }
    }
};

// Renders `glyph` (consumed) and adds it to `target` with its origin at (originX, baselineY).
void addGlyph(FT_Glyph glyph, Coverage& target, int originX, int baselineY)
{
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        target.add(bitmapGlyph->bitmap, originX + bitmapGlyph->left, baselineY - bitmapGlyph->top);
    }
    FT_Done_Glyph(glyph);
}

// A Gaussian blur with standard deviation `sigma`, in place, rows then columns.
void gaussianBlur(Coverage& c, float sigma)
{
    if (sigma <= 0.0f) return;
    const int radius = std::max(1, int(std::ceil(3.0f * sigma)));
    std::vector<float> kernel(size_t(2 * radius + 1));
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const float k = std::exp(-0.5f * float(i * i) / (sigma * sigma));
        kernel[size_t(i + radius)] = k;
        sum += k;
    }
    for (float& k : kernel) k /= sum;
    std::vector<float> tmp(c.a.size(), 0.0f);
    const int w = c.width, h = c.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = 0;
            for (int i = -radius; i <= radius; ++i) {
                const int sx = x + i;
                if (sx >= 0 && sx < w) v += kernel[size_t(i + radius)] * c.a[size_t(y) * size_t(w) + size_t(sx)];
            }
            tmp[size_t(y) * size_t(w) + size_t(x)] = v;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = 0;
            for (int i = -radius; i <= radius; ++i) {
                const int sy = y + i;
                if (sy >= 0 && sy < h) v += kernel[size_t(i + radius)] * tmp[size_t(sy) * size_t(w) + size_t(x)];
            }
            c.a[size_t(y) * size_t(w) + size_t(x)] = v;
        }
}

unsigned char toByte(float v)
{
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

void drawTextLayout(const TextLayout& layout, unsigned char* pixels, int bitmapWidth, int bitmapHeight, int rectX,
                    int rectY, int rectWidth, TextAlignment alignment, const TextPaint& paint)
{
    if (!pixels || bitmapWidth <= 0 || bitmapHeight <= 0 || layout.lines.empty()) return;
    FontState& s = state();
    std::lock_guard<std::mutex> guard(s.lock);

    const bool stroking = paint.stroke && paint.strokeSize > 0.0f;
    Coverage fill(bitmapWidth, bitmapHeight);
    Coverage stroke(stroking ? bitmapWidth : 0, stroking ? bitmapHeight : 0);
    FT_Stroker stroker = nullptr;
    if (stroking) {
        if (FT_Stroker_New(s.library, &stroker) != 0) stroker = nullptr;
        if (stroker)
            FT_Stroker_Set(stroker, FT_Fixed(paint.strokeSize * 32.0f), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
    }

    std::set<FT_Face> sized;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        const long top = long(rectY) + long(i) * layout.lineHeight;
        if (top >= bitmapHeight) break;
        const int baseline = int(top) + layout.ascent;
        int x0 = rectX;
        if (alignment == TextAlignment::Right)
            x0 = rectX + rectWidth - line.width;
        else if (alignment == TextAlignment::Center)
            x0 = rectX + (rectWidth - line.width) / 2;
        for (const TextGlyph& g : line.glyphs) {
            if (!g.face) continue;
            if (!sized.count(g.face)) {
                if (!setSize(g.face, layout.fontSize)) continue;
                sized.insert(g.face);
            }
            if (FT_Load_Glyph(g.face, g.glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) continue;
            FT_Glyph glyph = nullptr;
            if (FT_Get_Glyph(g.face->glyph, &glyph) != 0) continue;
            if (stroker && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
                FT_Glyph outline = nullptr;
                if (FT_Glyph_Copy(glyph, &outline) == 0) {
                    if (FT_Glyph_Stroke(&outline, stroker, 1) == 0)
                        addGlyph(outline, stroke, x0 + g.x, baseline);
                    else
                        FT_Done_Glyph(outline);
                }
            }
            addGlyph(glyph, fill, x0 + g.x, baseline);
        }
    }
    if (stroker) FT_Stroker_Done(stroker);

    // The text's own colour and alpha, the stroke painted over the fill.
    const size_t count = size_t(bitmapWidth) * size_t(bitmapHeight);
    std::vector<float> alpha(count);
    for (size_t p = 0; p < count; ++p) {
        const float f = fill.a[p], k = stroking ? stroke.a[p] : 0.0f;
        alpha[p] = k + f * (1.0f - k);
    }

    // The shadow is the text's alpha moved by the offset (+y up), blurred, under the text.
    std::vector<float> shadow;
    if (paint.shadow) {
        Coverage moved(bitmapWidth, bitmapHeight);
        for (int y = 0; y < bitmapHeight; ++y) {
            const int sy = y + paint.shadowOffsetY;
            if (sy < 0 || sy >= bitmapHeight) continue;
            for (int x = 0; x < bitmapWidth; ++x) {
                const int sx = x - paint.shadowOffsetX;
                if (sx < 0 || sx >= bitmapWidth) continue;
                moved.a[size_t(y) * size_t(bitmapWidth) + size_t(x)] =
                    alpha[size_t(sy) * size_t(bitmapWidth) + size_t(sx)];
            }
        }
        gaussianBlur(moved, paint.shadowBlur / 2.0f);
        shadow = std::move(moved.a);
    }

    for (size_t p = 0; p < count; ++p) {
        const float f = fill.a[p], k = stroking ? stroke.a[p] : 0.0f;
        const float textAlpha = alpha[p];
        float r = k * paint.strokeR + f * (1.0f - k) * paint.fillR;
        float g = k * paint.strokeG + f * (1.0f - k) * paint.fillG;
        float b = k * paint.strokeB + f * (1.0f - k) * paint.fillB;
        float a = textAlpha;
        if (paint.shadow) a += kTextShadowAlpha * shadow[p] * (1.0f - textAlpha); // black adds no colour
        if (a <= 0.0f) continue;
        // Over whatever the bitmap already holds (premultiplied).
        unsigned char* px = pixels + p * 4;
        const float keep = (1.0f - a) / 255.0f;
        px[0] = toByte(r + px[0] * keep);
        px[1] = toByte(g + px[1] * keep);
        px[2] = toByte(b + px[2] * keep);
        px[3] = toByte(a + px[3] * keep);
    }
}

} // namespace engine::platform
