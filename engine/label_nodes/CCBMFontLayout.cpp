#include "engine/label_nodes/CCBMFontLayout.h"

#include "engine/label_nodes/CCBMFontConfiguration.h"
#include "engine/support/ccUTF8.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

constexpr unsigned short kLineFeed = 10;

void appendAll(std::vector<unsigned short>& to, const std::vector<unsigned short>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

BMFontLayout layoutBMFontText(const CCBMFontConfiguration& configuration, const unsigned short* text,
                              float contentScaleFactor, const CCPoint& imageOffset)
{
    BMFontLayout layout;
    const int n = text ? cc_wcslen(text) : 0;
    if (n == 0) return layout;

    const float csf = contentScaleFactor;
    // The sums run in 64 bits: a long text of wide glyphs or many lines stays exact.
    const int64_t commonHeight = configuration.commonHeight;
    int64_t lines = 1;
    for (int i = 0; i < n - 1; ++i) {
        if (text[i] == kLineFeed) ++lines;
    }
    const int64_t totalHeight = lines * commonHeight;
    int64_t nextX = 0;
    int64_t nextY = totalHeight - commonHeight;
    int64_t longestLine = 0;
    unsigned int prev = 0xFFFF;
    const ccBMFontDef* last = nullptr;
    const std::set<unsigned int>* characters = configuration.getCharacterSet();

    for (int i = 0; i < n; ++i) {
        const unsigned short c = text[i];
        if (c == kLineFeed) {
            nextX = 0;
            nextY -= commonHeight;
            continue;
        }
        if (!characters || characters->find(c) == characters->end()) continue;
        const int64_t kerning = configuration.kerningAmountForPair(prev, c);
        const ccBMFontDef* def = configuration.fontDefForCharacter(c);
        if (!def) continue;

        BMFontGlyphPlacement glyph;
        glyph.index = i;
        glyph.rect = CCRect(def->rect.origin.x / csf + imageOffset.x, def->rect.origin.y / csf + imageOffset.y,
                            def->rect.size.width / csf, def->rect.size.height / csf);
        const float x = float(kerning + nextX + def->xOffset) + def->rect.size.width * 0.5f;
        const float y = float(nextY + (commonHeight - def->yOffset)) - glyph.rect.size.height * 0.5f * csf;
        glyph.position = CCPoint(x / csf, y / csf);
        layout.glyphs.push_back(glyph);

        nextX += kerning + def->xAdvance;
        longestLine = std::max(longestLine, nextX);
        prev = c;
        last = def;
    }

    float width = float(longestLine);
    if (last && float(last->xAdvance) < last->rect.size.width)
        width = float(longestLine) + last->rect.size.width - float(last->xAdvance);
    layout.size = CCSize(width / csf, float(totalHeight) / csf);
    return layout;
}

std::vector<unsigned short> wrapBMFontText(const std::vector<unsigned short>& text,
                                           const std::vector<BMFontGlyphBox>& boxes, int childCount,
                                           float labelScaleX, float width, bool lineBreakWithoutSpaces)
{
    const size_t len = text.size();
    std::vector<unsigned short> multiline, lastWord;
    multiline.reserve(len);
    lastWord.reserve(len);

    const int highestTag = int(boxes.size()) - 1;
    size_t i = 0;
    int skip = 0;
    bool startWord = false, startLine = false;
    float startOfWord = -1.f, startOfLine = -1.f;

    for (int j = 0; j < childCount; ++j) {
        int justSkipped = 0;
        int tag = j + skip;
        while (tag <= highestTag && !boxes[size_t(tag)].exists) tag = j + skip + ++justSkipped;
        if (tag > highestTag) break;
        skip += justSkipped;
        const BMFontGlyphBox& box = boxes[size_t(tag)];
        if (!box.visible) continue;
        if (i >= len) break;
        unsigned short ch = text[i];

        const float left = box.positionX * labelScaleX - box.contentWidth * labelScaleX * box.anchorX;
        const float right = box.positionX * labelScaleX + box.contentWidth * labelScaleX * box.anchorX;
        bool firstOfLine = !startLine;
        if (!startWord) {
            startOfWord = left;
            startWord = true;
        }
        if (!startLine) {
            startOfLine = startOfWord;
            startLine = true;
        }

        if (ch == kLineFeed) {
            cc_utf8_trim_ws(&lastWord);
            lastWord.push_back(kLineFeed);
            appendAll(multiline, lastWord);
            lastWord.clear();
            i += size_t(justSkipped);
            if (i >= len) break;
            ch = text[i];
            startWord = startLine = false;
            startOfWord = startOfLine = -1.f;
            firstOfLine = true;
        }

        if (isspace_unicode(ch)) {
            lastWord.push_back(ch);
            appendAll(multiline, lastWord);
            lastWord.clear();
            ++i;
            startWord = false;
            startOfWord = -1.f;
            continue;
        }

        // A glyph that alone is wider than the width cannot be helped by a new line: it
        // stays on the line it starts, so breaking anywhere always moves on.
        if (right - startOfLine <= width || (lineBreakWithoutSpaces && firstOfLine)) {
            lastWord.push_back(ch);
            ++i;
            continue;
        }

        if (!lineBreakWithoutSpaces) {
            lastWord.push_back(ch);
            if (cc_utf8_find_last_not_char(multiline, ' ') == -1) {
                multiline.clear();
            } else {
                cc_utf8_trim_ws(&multiline);
                if (!multiline.empty()) multiline.push_back(kLineFeed);
            }
            ++i;
            startLine = false;
            startOfLine = -1.f;
            continue;
        }

        cc_utf8_trim_ws(&lastWord);
        lastWord.push_back(kLineFeed);
        appendAll(multiline, lastWord);
        lastWord.clear();
        startWord = startLine = false;
        startOfWord = startOfLine = -1.f;
        --j; // the same glyph again, now first on its line
    }

    appendAll(multiline, lastWord);
    return multiline;
}

std::vector<float> alignBMFontLines(const unsigned short* text, const std::vector<BMFontGlyphBox>& boxes,
                                    float labelWidth, int alignment)
{
    std::vector<float> shifts(boxes.size(), 0.f);
    if (!text || (alignment != 1 && alignment != 2)) return shifts;

    auto boxAt = [&boxes](int tag) -> const BMFontGlyphBox* {
        if (tag < 0 || tag >= int(boxes.size()) || !boxes[size_t(tag)].exists) return nullptr;
        return &boxes[size_t(tag)];
    };

    const int n = cc_wcslen(text);
    int i = 0, lineNumber = 0, lineLength = 0;
    for (int ci = 0; ci <= n; ++ci) {
        const unsigned short c = ci < n ? text[ci] : 0;
        if (c != kLineFeed && c != 0) {
            ++lineLength;
            continue;
        }
        if (lineLength == 0) {
            ++lineNumber;
            continue;
        }
        const BMFontGlyphBox* last = boxAt(i + lineLength - 1 + lineNumber);
        if (!last) continue; // its units join the next line
        const float lineWidth = last->positionX + last->contentWidth / 2;
        const float shift = alignment == 2 ? labelWidth - lineWidth : labelWidth / 2 - lineWidth / 2;
        if (shift != 0.f) {
            for (int k = 0; k < lineLength; ++k) {
                const int tag = i + lineNumber + k;
                if (boxAt(tag)) shifts[size_t(tag)] += shift;
            }
        }
        i += lineLength;
        lineLength = 0;
        ++lineNumber;
    }
    return shifts;
}

} // namespace engine
