#pragma once
// The one line builder of the text labels: a text with inline tags between "<" and ">"
// ("color=r:g:b" and "/color", "size=n" and "/size", "left", "center", "right" and their
// closers, "case=upper|lower" and "/case", "br") is cut into runs of one style, each run
// becomes a `StringLabel`, and the runs are placed line by line inside the box by the
// alignment code (1..9: rows top, middle, bottom; columns left, centre, right).
// The tag text comes from master data: parsing is bounded by the text and never fails.

#include "engine/ccTypes.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class StringLabel;

// One piece of text in one style, as the tags leave it.
struct TaggedTextRun {
    std::string text; // letter case already applied
    engine::ccColor3B color{255, 255, 255};
    int fontSize = 0;
    int alignment = 0; // 0 none, 1 left, 2 centre, 3 right
    int line = 0;
};

// Splits a tagged text into runs; `lineCount` (when given) receives the final line index + 1.
std::vector<TaggedTextRun> parseTaggedText(const std::string& text, const engine::ccColor3B& defaultColor,
                                           int defaultFontSize, int* lineCount = nullptr);

// Upper-cases (case 1) or lower-cases (case -1) every character of a UTF-8 text.
std::string applyLetterCase(const std::string& text, int letterCase);

// Breaks a tagged text to `width` by inserting "<br>" tags. `measure` answers the width of a
// sample text in the layout's font at `fontSize`. `languageId` 6 (Chinese) and 7 (Korean) count
// every character the same.
std::string breakTaggedText(const std::string& text, float width, int fontSize, int languageId,
                            const std::function<float(const std::string&)>& measure);

class TaggedTextLayout {
public:
    struct Line {
        float width = 0.f;
        float height = 0.f;
        float bottom = 0.f;
        std::vector<StringLabel*> runs;
        int firstAlignment = 0;
    };

    // The request.
    std::string text;
    engine::ccColor3B color{255, 255, 255};
    int alignment = 1;
    int fontSize = 1;
    float width = 0.f;
    float height = 0.f;
    float lineSpacing = 0.f;
    bool wrap = true;
    std::string fontName; // the current UI font when empty

    // The results.
    float widestLine = 0.f;
    float totalHeight = 0.f;
    int lineCount = 0;
    std::map<int, Line> lines;

    // Parses the tags and places the runs; answers the run labels (autoreleased) in line
    // order and, within a line, in text order. Each carries its offset in the box (design
    // coordinates, y down) as its line position and is placed by its bottom-left corner.
    std::vector<StringLabel*> layout();
};

// The request a text label hands to its line builder.
using LabelLayout = TaggedTextLayout;
