#pragma once
// A one-line label drawn from a character-map image: a grid of equal cells in the order of
// the character codes, starting at `mapStartChar`; one quad per byte of the text.

#include "engine/base_nodes/CCAtlasNode.h"
#include "engine/label_nodes/CCLabelProtocol.h"

#include <string>

namespace engine {

class CCTexture2D;

class CCLabelAtlas : public CCAtlasNode, public CCLabelProtocol {
public:
    CCLabelAtlas();
    ~CCLabelAtlas() override;

    // Null when the map cannot be loaded or the atlas cannot be made.
    static CCLabelAtlas* create(const char* string, const char* charMapFile, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap);
    static CCLabelAtlas* create(const char* string, CCTexture2D* texture, unsigned int itemWidth,
                                unsigned int itemHeight, unsigned int startCharMap);

    bool initWithString(const char* string, const char* charMapFile, unsigned int itemWidth, unsigned int itemHeight,
                        unsigned int startCharMap);
    // Item size in points.
    bool initWithString(const char* string, CCTexture2D* texture, unsigned int itemWidth, unsigned int itemHeight,
                        unsigned int startCharMap);

    // Writes one quad per byte. A byte whose cell lies beyond the map (or any byte of a map
    // smaller than one cell) gets an empty quad: nothing outside the image is shown.
    void updateAtlasValues() override;
    void setString(const char* label) override;
    const char* getString() override { return m_sString.c_str(); }

    unsigned int getMapStartChar() const { return m_uMapStartChar; }

protected:
    std::string m_sString;
    unsigned int m_uMapStartChar = 0;
};

} // namespace engine
