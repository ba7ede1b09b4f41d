#pragma once
// The textured rectangle node: one rectangle of one texture drawn as a quad, from a whole
// texture, a rectangle of it or a sprite frame (possibly stored rotated in its sheet and
// trimmed of transparent borders). Self-rendered, it draws its own quad; batched inside a
// CCSpriteBatchNode, it only keeps its quad up to date in the batch node's atlas and the
// batch node draws every quad in one call.

#include "engine/CCNodeRGBA.h"
#include "engine/CCTextureProtocol.h"
#include "engine/ccVertexTypes.h"

#include <GLES2/gl2.h>

namespace engine {

class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTexture2D;
class CCTextureAtlas;

class CCSprite : public CCNodeRGBA, public CCTextureProtocol {
public:
    // The atlas index of a sprite that has no quad in an atlas.
    static constexpr unsigned int kIndexNotInitialized = 0xFFFFFFFF;

    CCSprite();
    ~CCSprite() override;

    static CCSprite* create();
    // Null when the image cannot be loaded.
    static CCSprite* create(const char* fileName);
    static CCSprite* create(const char* fileName, const CCRect& rect);
    static CCSprite* createWithTexture(CCTexture2D* texture);
    static CCSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    // Null for a null frame.
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);
    // Null when the sprite-frame cache has no frame of the name.
    static CCSprite* createWithSpriteFrameName(const char* frameName);

    // Added after the node-with-colour operations, in this order.
    virtual bool initWithTexture(CCTexture2D* texture);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const char* frameName);
    virtual bool initWithFile(const char* fileName);
    virtual bool initWithFile(const char* fileName, const CCRect& rect);
    void setTexture(CCTexture2D* texture) override;
    CCTexture2D* getTexture() override { return m_pobTexture; }
    void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }
    virtual CCSpriteBatchNode* getBatchNode() { return m_pobBatchNode; }
    virtual void setBatchNode(CCSpriteBatchNode* batchNode);
    virtual void setTextureRect(const CCRect& rect);
    virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    virtual void setVertexRect(const CCRect& rect) { m_obRect = rect; }
    virtual void setDisplayFrame(CCSpriteFrame* frame);
    virtual bool isFrameDisplayed(CCSpriteFrame* frame);
    // A new, autoreleased frame of what the sprite shows.
    virtual CCSpriteFrame* getDisplayFrame();
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);
    virtual bool isDirty() { return m_bDirty; }
    virtual void setDirty(bool dirty) { m_bDirty = dirty; }
    virtual void setTextureCoords(const CCRect& rect);
    virtual void updateBlendFunc();
    virtual void setReorderChildDirtyRecursively();
    virtual void setDirtyRecursively(bool value);

    // Node operations.
    bool init() override;
    void setVertexZ(float vertexZ) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setPosition(const CCPoint& position) override;
    void setPosition(float x, float y) override { CCNode::setPosition(x, y); }
    void setSkewX(float skewX) override;
    void setSkewY(float skewY) override;
    void setAnchorPoint(const CCPoint& anchorPoint) override;
    void setVisible(bool visible) override;
    void setRotation(float rotation) override;
    void setRotationX(float rotationX) override;
    void setRotationY(float rotationY) override;
    void setIgnoreAnchorPointForPosition(bool ignore) override;
    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeChild(CCNode* child) override { CCNode::removeChild(child); }
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(CCNode* child, int zOrder) override;
    void sortAllChildren() override;
    void draw() override;
    void updateTransform() override;

    // Colour.
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override { return m_bOpacityModifyRGB; }

    // Mirroring swaps texture coordinates and the trim offset, never the vertices.
    void setFlipX(bool flipX);
    void setFlipY(bool flipY);
    bool isFlipX() const { return m_bFlipX; }
    bool isFlipY() const { return m_bFlipY; }

    const ccV3F_C4B_T2F_Quad& getQuad() const { return m_sQuad; }
    const CCRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    const CCPoint& getOffsetPosition() const { return m_obOffsetPosition; }
    unsigned int getAtlasIndex() const { return m_uAtlasIndex; }
    void setAtlasIndex(unsigned int atlasIndex) { m_uAtlasIndex = atlasIndex; }
    CCTextureAtlas* getTextureAtlas() const { return m_pobTextureAtlas; }
    void setTextureAtlas(CCTextureAtlas* atlas) { m_pobTextureAtlas = atlas; }
    bool hasChildren() const { return m_bHasChildren; }
    bool isShouldBeHidden() const { return m_bShouldBeHidden; }
    const CCAffineTransform& getTransformToBatch() const { return m_transformToBatch; }
    // Children's order of arrival is reset by the batch node when it re-indexes them.
    void setReorderChildDirty(bool dirty) { m_reorderChildDirty = dirty; }

protected:
    void updateColor();
    // After a transform setter: a batched sprite (and its subtree) must recompute its quad.
    void markTransformDirty();
    // Positions of the self-rendered quad from the offset position and the rect size.
    void setSelfRenderedVertices();

    CCTextureAtlas* m_pobTextureAtlas = nullptr;  // not owned
    unsigned int m_uAtlasIndex = kIndexNotInitialized;
    CCSpriteBatchNode* m_pobBatchNode = nullptr;  // not owned
    bool m_bDirty = false;
    bool m_bRecursiveDirty = false;
    bool m_bHasChildren = false;
    bool m_bShouldBeHidden = false;
    CCAffineTransform m_transformToBatch;
    ccBlendFunc m_sBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    CCTexture2D* m_pobTexture = nullptr;  // retained
    CCRect m_obRect;
    bool m_bRectRotated = false;
    CCPoint m_obOffsetPosition;
    CCPoint m_obUnflippedOffsetPositionFromCenter;
    ccV3F_C4B_T2F_Quad m_sQuad{};
    bool m_bOpacityModifyRGB = false;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
};

} // namespace engine
