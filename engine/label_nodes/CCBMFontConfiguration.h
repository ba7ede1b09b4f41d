#ifndef ENGINE_LABEL_NODES_CCBMFONTCONFIGURATION_H
#define ENGINE_LABEL_NODES_CCBMFONTCONFIGURATION_H

// The parsed form of one bitmap-font descriptor (".fnt", text form): where each glyph lies
// in the page image, how to place it, the line height and the kerning pairs. Labels that
// use the same descriptor share one configuration through a process-wide cache.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <uthash.h>

#include <set>
#include <string>

namespace engine {

// One glyph: its rectangle in the page image (pixels, origin top left) and its placement.
struct ccBMFontDef {
    unsigned int charID = 0; // compared with UTF-16 code units by the label
    CCRect rect;
    short xOffset = 0;  // from the pen position to the glyph image
    short yOffset = 0;  // from the top of the line to the glyph image
    short xAdvance = 0; // pen advance after the glyph
};

// From the info line; kept, not used by the label.
struct ccBMFontPadding {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct tCCFontDefHashElement {
    unsigned int key; // the charID
    ccBMFontDef fontDef;
    UT_hash_handle hh;
};

struct tCCKerningHashElement {
    unsigned int key; // see kerningPairKey
    int amount;       // pixels
    UT_hash_handle hh;
};

// Both codes are cut to 16 bits: (first AND 0xFFFF) << 16 | (second AND 0xFFFF).
inline unsigned int kerningPairKey(unsigned int first, unsigned int second)
{
    return ((first & 0xFFFFu) << 16) | (second & 0xFFFFu);
}

class CCBMFontConfiguration : public CCObject {
public:
    // Glyphs by character code; null until the first glyph line.
    tCCFontDefHashElement* fontDefDictionary = nullptr;
    // Line height in pixels.
    int commonHeight = 0;
    ccBMFontPadding padding;
    // Full path of the page image; empty when the descriptor names none.
    std::string atlasName;
    // Kerning amounts by pair key; null until the first kerning line.
    tCCKerningHashElement* kerningDictionary = nullptr;
    // Every code that has a glyph line. Its presence makes the configuration valid.
    std::set<unsigned int>* characterSet = nullptr;

    CCBMFontConfiguration();
    ~CCBMFontConfiguration() override;

    // A new autoreleased configuration parsed from the descriptor, or null when the file
    // cannot be read.
    static CCBMFontConfiguration* create(const char* FNTfile);
    bool initWithFNTfile(const char* FNTfile);

    std::set<unsigned int>* getCharacterSet() const { return characterSet; }

    // The glyph of `charID`, or null.
    const ccBMFontDef* fontDefForCharacter(unsigned int charID) const;
    // The kerning amount of the pair; 0 when the descriptor has none for it.
    int kerningAmountForPair(unsigned int first, unsigned int second) const;

private:
    std::set<unsigned int>* parseConfigFile(const char* controlFile);
    void parseInfoArguments(const std::string& line);
    void parseCommonArguments(const std::string& line);
    void parseImageFileName(const std::string& line, const char* fntFile);
    bool parseCharacterDefinition(const std::string& line, ccBMFontDef* characterDefinition);
    void parseKerningEntry(const std::string& line);
    void purgeKerningDictionary();
    void purgeFontDefDictionary();
};

// The shared configuration for a descriptor name (taken exactly as given), loaded on first
// request; null when the file cannot be loaded. The cache owns it: retain it to keep it.
CCBMFontConfiguration* FNTConfigLoadFile(const char* file);

// Lets go of every cached configuration; the next load parses the file again.
void FNTConfigRemoveCache();

} // namespace engine

#endif
