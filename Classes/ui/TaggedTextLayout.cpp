#include "Classes/ui/TaggedTextLayout.h"

#include "Classes/ui/StringLabel.h"
#include "Classes/util/text/TextSplit.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>

namespace {

// Leading decimal digits (with an optional sign) of a text; 0 when there are none.
long taggedTextNumber(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const long value = std::strtol(begin, &end, 10);
    return end == begin ? 0 : value;
}

bool taggedTextContains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// A UTF-8 text as code points; a broken sequence is kept as its bytes.
std::u32string taggedTextDecode(const std::string& text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra > 0 && i + static_cast<size_t>(extra) >= text.size()) extra = -1;
        char32_t cp = extra <= 0 ? c : c & (0x3F >> extra);
        for (int k = 1; extra > 0 && k <= extra; ++k) {
            const unsigned char t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80) {
                extra = -1;
                cp = c;
                break;
            }
            cp = (cp << 6) | (t & 0x3F);
        }
        out.push_back(extra < 0 ? (char32_t(0xDC00) | c) : cp); // lone byte marked in a surrogate
        i += extra <= 0 ? 1 : static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string taggedTextEncode(const std::u32string& text)
{
    std::string out;
    for (char32_t cp : text) {
        if (cp >= 0xDC00 && cp <= 0xDCFF) {
            out.push_back(static_cast<char>(cp & 0xFF));
        } else if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace

std::string applyLetterCase(const std::string& text, int letterCase)
{
    if (letterCase == 0) return text;
    std::u32string wide = taggedTextDecode(text);
    for (char32_t& cp : wide) {
        if (cp >= 0xDC00 && cp <= 0xDCFF) continue;
        const wint_t c = static_cast<wint_t>(cp);
        cp = static_cast<char32_t>(letterCase > 0 ? std::towupper(c) : std::towlower(c));
    }
    return taggedTextEncode(wide);
}

std::vector<TaggedTextRun> parseTaggedText(const std::string& text, const engine::ccColor3B& defaultColor,
                                           int defaultFontSize, int* lineCount)
{
    std::vector<TaggedTextRun> runs;
    engine::ccColor3B color = defaultColor;
    int size = defaultFontSize;
    int runAlignment = 0;
    int letterCase = 0;
    int line = 0;
    auto emit = [&](const std::string& piece) {
        if (piece.empty()) return;
        runs.push_back(TaggedTextRun{applyLetterCase(piece, letterCase), color, size, runAlignment, line});
    };
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find('<', pos);
        if (open == std::string::npos) break;
        emit(text.substr(pos, open - pos));
        const size_t close = text.find('>', open + 1);
        if (close == std::string::npos) {
            // An unclosed "<" is shown as it stands, with the rest of the text.
            emit(text.substr(open));
            pos = text.size();
            break;
        }
        const std::string tag = text.substr(open + 1, close - open - 1);
        if (taggedTextContains(tag, "color=")) {
            const std::string value = tag.size() > 6 ? tag.substr(6) : std::string();
            const size_t first = value.find(':');
            const size_t second = first == std::string::npos ? first : value.find(':', first + 1);
            // Fewer than three parts keep the current colour.
            if (second != std::string::npos) {
                color.r = static_cast<uint8_t>(taggedTextNumber(value.substr(0, first)) & 0xFF);
                color.g = static_cast<uint8_t>(taggedTextNumber(value.substr(first + 1, second - first - 1)) & 0xFF);
                color.b = static_cast<uint8_t>(taggedTextNumber(value.substr(second + 1)) & 0xFF);
            }
        }
        if (taggedTextContains(tag, "size=")) {
            const long value = taggedTextNumber(tag.size() > 5 ? tag.substr(5) : std::string());
            // No number, 0 or less keep the current size: a label of size 0 has no glyphs.
            if (value > 0 && value <= 4096) size = static_cast<int>(value);
        }
        if (taggedTextContains(tag, "case=")) {
            const std::string value = tag.size() > 5 ? tag.substr(5) : std::string();
            if (value.compare(0, 5, "upper") == 0) letterCase = 1;
            else if (value.compare(0, 5, "lower") == 0) letterCase = -1;
        }
        if (taggedTextContains(tag, "/color")) color = defaultColor;
        if (taggedTextContains(tag, "/size")) size = defaultFontSize;
        if (taggedTextContains(tag, "/case")) letterCase = 0;
        if (taggedTextContains(tag, "/center") || taggedTextContains(tag, "/right")) runAlignment = 0;
        else if (taggedTextContains(tag, "right")) runAlignment = 3;
        else if (taggedTextContains(tag, "center")) runAlignment = 2;
        else if (taggedTextContains(tag, "left")) runAlignment = 1;
        if (taggedTextContains(tag, "br")) ++line;
        pos = close + 1;
    }
    if (pos < text.size()) emit(text.substr(pos));
    if (lineCount) *lineCount = line + 1;
    return runs;
}

std::string breakTaggedText(const std::string& text, float width, int fontSize, int languageId,
                            const std::function<float(const std::string&)>& measure)
{
    const std::vector<std::string> chars = splitUtf8Characters(text);
    const bool cjk = languageId == 6 || languageId == 7;
    const int baseSize = std::max(1, fontSize);
    const int sampleLength = std::max(0, static_cast<int>(width / baseSize * 2));

    // The average width of the next characters outside tags from `from`; an empty sample
    // counts as one character so that nothing divides by zero.
    auto averageFrom = [&](size_t from) -> float {
        if (cjk) return measure(languageId == 7 ? "\xEB\xA0\x88" : "\xE9\x9B\xB7");
        std::string sample;
        int count = 0;
        bool inTag = false;
        for (size_t k = from; k < chars.size() && count < sampleLength; ++k) {
            if (chars[k] == "<") inTag = true;
            if (!inTag) {
                sample += chars[k];
                ++count;
            }
            if (chars[k] == ">") inTag = false;
        }
        return measure(sample) / static_cast<float>(std::max(1, count));
    };

    std::string out;
    std::vector<size_t> outPosition(chars.size() + 1, 0); // output length before character i
    std::vector<int> sizeAt(chars.size() + 1, baseSize);  // current size before character i
    size_t lastSpace = 0;
    size_t lastBreak = 0;
    float lineWidth = 0.f;
    int size = baseSize;
    bool inTag = false;
    std::string tagText;
    float avg = averageFrom(0);

    for (size_t i = 0; i < chars.size();) {
        const std::string& c = chars[i];
        outPosition[i] = out.size();
        sizeAt[i] = size;
        if (c == "<") {
            inTag = true;
            tagText.clear();
        }
        if (inTag) {
            out += c;
            tagText += c;
            if (c == ">") {
                if (taggedTextContains(tagText, "br") || taggedTextContains(tagText, "page")) {
                    lineWidth = 0.f;
                    lastSpace = lastBreak = i + 1;
                    if (!cjk) avg = averageFrom(i + 1);
                }
                if (taggedTextContains(tagText, "size=")) {
                    const long value = taggedTextNumber(tagText.size() > 6 ? tagText.substr(6) : std::string());
                    if (value > 0 && value <= 4096) size = static_cast<int>(value);
                }
                if (taggedTextContains(tagText, "/size")) size = baseSize;
                inTag = false;
            }
            ++i;
            continue;
        }
        out += c;
        if (c == " ") lastSpace = i + 1;
        lineWidth += avg * static_cast<float>(size) / static_cast<float>(baseSize);
        const bool overflow = cjk ? lineWidth > width : lineWidth + avg > width;
        if (!overflow) {
            ++i;
            continue;
        }
        size_t next;
        if (lastSpace > lastBreak) {
            // Cut at the last space: it and what follows become the break.
            out.resize(outPosition[lastSpace - 1]);
            out += "<br>";
            next = lastSpace;
            size = sizeAt[lastSpace];
        } else {
            if (i + 1 < chars.size()) out += "<br>";
            next = i + 1;
        }
        if (!cjk) avg = averageFrom(next);
        lastBreak = next;
        lineWidth = 0.f;
        i = next;
    }
    return out;
}

std::vector<StringLabel*> TaggedTextLayout::layout()
{
    lines.clear();
    widestLine = totalHeight = 0.f;
    const std::string font = fontName.empty() ? StringLabel::getCurrentFontName() : fontName;
    const std::vector<TaggedTextRun> runs = parseTaggedText(text, color, fontSize, &lineCount);

    for (const TaggedTextRun& run : runs) {
        StringLabel* label = StringLabel::create(run.text, run.color, 7, font, run.fontSize, 0, 0, 0, 0);
        const engine::CCSize& size = label->getContentSize();
        Line& line = lines[run.line];
        if (line.runs.empty()) {
            line.width = size.width;
            line.height = size.height + lineSpacing;
            line.firstAlignment = run.alignment;
        } else {
            line.width += size.width;
            line.height = std::max(line.height, size.height);
        }
        line.runs.push_back(label);
    }

    float sum = 0.f;
    float lastHeight = static_cast<float>(fontSize);
    for (int index = 0; index < lineCount; ++index) {
        auto it = lines.find(index);
        if (it == lines.end()) {
            // An empty line is as tall as the line before it.
            sum += lastHeight;
            continue;
        }
        sum += it->second.height;
        it->second.bottom = sum;
        lastHeight = it->second.height;
    }
    totalHeight = sum;
    const int row = (alignment - 1) / 3;
    const int column = (alignment - 1) % 3;
    const bool validCode = alignment >= 1 && alignment <= 9;
    const float offsetY = !validCode || row == 0 ? 0.f : row == 1 ? (height - totalHeight) * 0.5f : height - totalHeight;

    std::vector<StringLabel*> placed;
    for (auto& entry : lines) {
        Line& line = entry.second;
        widestLine = std::max(widestLine, line.width);
        int how = line.firstAlignment;
        if (how == 0) how = !validCode ? 1 : column + 1;
        float x = how == 2 ? (width - line.width) * 0.5f : how == 3 ? width - line.width : 0.f;
        for (StringLabel* label : line.runs) {
            label->setLinePosition(x, offsetY + line.bottom);
            label->setPositionByAlignment(x, offsetY + line.bottom);
            x += label->getContentSize().width;
            placed.push_back(label);
        }
    }
    return placed;
}
