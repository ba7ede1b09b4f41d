#pragma once
// The glyph table of one bitmap font, read from its description text: every line holding
// "letter=" describes one glyph by the values after "x=", "y=", "width=", "height=",
// "xoffset=", "yoffset=" and "xadvance=" (each up to the next space; the first occurrence
// counts) and the byte right after the opening quote of letter="...". Other lines are
// ignored; a later line of the same character replaces the earlier one. A line is refused
// when a value is not finite or lies outside a texture's span (places and sizes from 0 to
// 16384, offsets and advances from -16384 to 16384).

#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCDictionary;
}

class FontInfo;

class FontInfoList : public engine::CCObject {
public:
    // Autoreleased, empty.
    static FontInfoList* create(const std::string& fileName);
    ~FontInfoList() override;

    // Adds the glyphs of a description. A glyph line lacking one of the seven keys or the
    // letter byte is skipped. Answers the number of glyph lines taken.
    int parse(const std::string& text);

    const std::string& getFileName() const { return m_fileName; }
    // The glyph of the character, or null.
    FontInfo* getGlyph(const std::string& character) const;
    engine::CCDictionary* getGlyphs() const { return m_glyphs; }

private:
    explicit FontInfoList(const std::string& fileName);
    bool parseLine(const std::string& line);

    std::string m_fileName;
    engine::CCDictionary* m_glyphs = nullptr;  // owned; character -> FontInfo
};
