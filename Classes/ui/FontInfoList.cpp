#include "Classes/ui/FontInfoList.h"

#include "Classes/ui/FontInfo.h"

#include "engine/CCDictionary.h"

#include <cmath>
#include <cstdlib>

namespace {

// The number that stands right after the key, up to the next space; false when the key is
// absent or no number follows it.
bool fontInfoReadValue(const std::string& line, const char* key, float& out)
{
    std::string::size_type at = line.find(key);
    if (at == std::string::npos)
        return false;
    std::string::size_type start = at + std::char_traits<char>::length(key);
    std::string::size_type end = line.find(' ', start);
    std::string value = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (value.empty())
        return false;
    out = std::strtof(value.c_str(), nullptr);
    return true;
}

// Glyph rectangles lie on a texture, which no device makes larger than this on a side; offsets
// and advances are held to the same span.
constexpr float kFontInfoLimit = 16384.0f;

// Whether the value is finite and within the span: from 0 when it is a place or a size on the
// texture, from minus the limit when it is an offset or an advance.
bool fontInfoValueInRange(float value, bool onTexture)
{
    return std::isfinite(value) && value <= kFontInfoLimit && value >= (onTexture ? 0.0f : -kFontInfoLimit);
}

} // namespace

FontInfoList::FontInfoList(const std::string& fileName) : m_fileName(fileName), m_glyphs(new engine::CCDictionary()) {}

FontInfoList* FontInfoList::create(const std::string& fileName)
{
    FontInfoList* list = new FontInfoList(fileName);
    list->autorelease();
    return list;
}

FontInfoList::~FontInfoList()
{
    m_glyphs->release();
}

FontInfo* FontInfoList::getGlyph(const std::string& character) const
{
    return static_cast<FontInfo*>(m_glyphs->objectForKey(character));
}

int FontInfoList::parse(const std::string& text)
{
    int taken = 0;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        std::string::size_type end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.find("letter=") != std::string::npos && parseLine(line))
            ++taken;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return taken;
}

bool FontInfoList::parseLine(const std::string& line)
{
    std::string::size_type letter = line.find("letter=");
    // The byte after the opening quote: 8 characters after the key's start.
    if (letter + 8 >= line.size())
        return false;
    // The glyphs are kept by their letter as a C string: a NUL letter would become the empty
    // key, a glyph no text can ask for.
    if (line[letter + 8] == '\0')
        return false;
    float values[7];
    static const char* const kKeys[7] = {"x=", "y=", "width=", "height=", "xoffset=", "yoffset=", "xadvance="};
    for (int i = 0; i < 7; ++i) {
        // A glyph of values no texture holds ("nan", "inf", huge) would draw nothing sensible.
        if (!fontInfoReadValue(line, kKeys[i], values[i]) || !fontInfoValueInRange(values[i], i < 4))
            return false;
    }
    FontInfo* info = FontInfo::create();
    info->character = line.substr(letter + 8, 1);
    info->x = values[0];
    info->y = values[1];
    info->width = values[2];
    info->height = values[3];
    info->xOffset = values[4];
    info->yOffset = values[5];
    info->xAdvance = values[6];
    m_glyphs->setObjectForKey(info, info->character);
    return true;
}
