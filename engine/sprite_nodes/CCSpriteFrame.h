#pragma once
// One image of a sprite sheet: which texture, which rectangle of it, whether the image is
// stored turned 90 degrees clockwise, how far the trimmed image sits from the centre of the
// untrimmed one and how big the untrimmed image is. Pixel values are kept as given; point
// values are the pixel ones divided by the director's content scale factor.

#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <string>

namespace engine {

class CCTexture2D;

class CCSpriteFrame : public CCObject {
public:
    CCSpriteFrame();
    ~CCSpriteFrame() override;

    // A new frame with the same values and texture (not autoreleased).
    CCObject* copyWithZone(CCZone* zone) override;

    // Rect in points: not rotated, no trim, untrimmed size the rect's.
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                            const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);
    static CCSpriteFrame* create(const char* fileName, const CCRect& rectInPixels, bool rotated,
                                 const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);

    bool initWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                         const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);
    // No texture: the file's is fetched from the texture cache whenever it is asked for.
    bool initWithTextureFilename(const char* fileName, const CCRect& rectInPixels, bool rotated,
                                 const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);

    // The texture; without one, the texture cache's for the file name (not kept), or null.
    CCTexture2D* getTexture();
    // Retains the new texture before releasing the old one.
    void setTexture(CCTexture2D* texture);

    const CCPoint& getOffset() const { return m_obOffset; }
    const CCSize& getOriginalSize() const { return m_obOriginalSize; }
    const CCRect& getRectInPixels() const { return m_obRectInPixels; }
    bool isRotated() const { return m_bRotated; }
    const CCRect& getRect() const { return m_obRect; }
    const CCPoint& getOffsetInPixels() const { return m_obOffsetInPixels; }
    const CCSize& getOriginalSizeInPixels() const { return m_obOriginalSizeInPixels; }
    const std::string& getTextureFilename() const { return m_strTextureFilename; }

private:
    void setPixelValues(const CCRect& rectInPixels, bool rotated, const CCPoint& offsetInPixels,
                        const CCSize& originalSizeInPixels);

    CCPoint m_obOffset;
    CCSize m_obOriginalSize;
    CCRect m_obRectInPixels;
    bool m_bRotated = false;
    CCRect m_obRect;
    CCPoint m_obOffsetInPixels;
    CCSize m_obOriginalSizeInPixels;
    CCTexture2D* m_pobTexture = nullptr;  // retained
    std::string m_strTextureFilename;
};

} // namespace engine
