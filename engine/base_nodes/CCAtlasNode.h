#pragma once
// The base of nodes drawn as a grid of equal cells cut from one texture (the character-map
// label derives from it): it owns a texture atlas, tints every quad with one colour
// uniform and draws a given number of the atlas's quads.

#include "engine/CCNodeRGBA.h"
#include "engine/CCTextureProtocol.h"
#include "engine/ccTypes.h"

#include <GLES2/gl2.h>

namespace engine {

class CCTexture2D;
class CCTextureAtlas;

class CCAtlasNode : public CCNodeRGBA, public CCTextureProtocol {
public:
    CCAtlasNode();
    ~CCAtlasNode() override;

    static CCAtlasNode* create(CCTexture2D* texture, unsigned int itemWidth, unsigned int itemHeight,
                               unsigned int itemsToRender);

    // Added after the node-with-colour operations, in this order.
    virtual CCTextureAtlas* getTextureAtlas() { return m_pTextureAtlas; }
    virtual void setTextureAtlas(CCTextureAtlas* atlas);
    ccBlendFunc getBlendFunc() override { return m_tBlendFunc; }
    void setBlendFunc(ccBlendFunc blendFunc) override { m_tBlendFunc = blendFunc; }
    virtual unsigned int getQuadsToDraw() { return m_uQuadsToDraw; }
    virtual void setQuadsToDraw(unsigned int quadsToDraw) { m_uQuadsToDraw = quadsToDraw; }
    // Subclasses write their quads here.
    virtual void updateAtlasValues() {}
    CCTexture2D* getTexture() override;
    void setTexture(CCTexture2D* texture) override;

    void draw() override;
    void setOpacity(uint8_t opacity) override;
    const ccColor3B& getColor() override;
    void setColor(const ccColor3B& color) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override { return m_bIsOpacityModifyRGB; }

    // False only when no atlas object can be allocated.
    bool initWithTexture(CCTexture2D* texture, unsigned int itemWidth, unsigned int itemHeight,
                         unsigned int itemsToRender);

    // Measure the texture in pixels rather than points (the statistics labels).
    void setIgnoreContentScaleFactor(bool ignore) { m_bIgnoreContentScaleFactor = ignore; }

    unsigned int getItemsPerRow() const { return m_uItemsPerRow; }
    unsigned int getItemsPerColumn() const { return m_uItemsPerColumn; }

protected:
    void updateBlendFunc();
    void updateOpacityModifyRGB();
    void calculateMaxItems();

    unsigned int m_uItemsPerRow = 0;
    unsigned int m_uItemsPerColumn = 0;
    unsigned int m_uItemWidth = 0;
    unsigned int m_uItemHeight = 0;
    ccColor3B m_tColorUnmodified{255, 255, 255};
    CCTextureAtlas* m_pTextureAtlas = nullptr;  // retained
    bool m_bIsOpacityModifyRGB = false;
    ccBlendFunc m_tBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    unsigned int m_uQuadsToDraw = 0;
    GLint m_nUniformColor = -1;
    bool m_bIgnoreContentScaleFactor = false;
};

} // namespace engine
