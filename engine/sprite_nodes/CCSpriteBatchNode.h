#pragma once
// Draws many sprites of one texture with a single draw call. Every sprite of its subtree
// keeps its quad in the batch node's texture atlas; the descendants list holds those
// sprites in quad order, which is the drawing order (parents and children interleaved by
// z order). Sprites of another texture are not refused but moved to an overflow node, a
// plain node beside the batch node in the batch node's parent. A gray-scale switch swaps
// the program the batch draws with for one built from "GrayScaleSprite.vert" and
// "GrayScaleSprite.frag".

#include "engine/CCNode.h"
#include "engine/CCTextureProtocol.h"
#include "engine/ccTypes.h"

#include <GLES2/gl2.h>

namespace engine {

class CCArray;
class CCSprite;
class CCTexture2D;
class CCTextureAtlas;

class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
public:
    // The atlas capacity used when none is given.
    static constexpr unsigned int kDefaultCapacity = 29;

    CCSpriteBatchNode();
    ~CCSpriteBatchNode() override;

    static CCSpriteBatchNode* createWithTexture(CCTexture2D* texture, unsigned int capacity = kDefaultCapacity);
    // Null when the image cannot be loaded.
    static CCSpriteBatchNode* create(const char* fileImage, unsigned int capacity = kDefaultCapacity);

    // Added after the node operations, in this order.
    CCTexture2D* getTexture() override;
    void setTexture(CCTexture2D* texture) override;
    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

    bool init() override;
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);
    bool initWithFile(const char* fileImage, unsigned int capacity);

    void addChild(CCNode* child) override;
    void addChild(CCNode* child, int zOrder) override;
    void addChild(CCNode* child, int zOrder, int tag) override;
    // addChild answering whether the child was taken (into this node or its overflow node).
    // A refused child (not a sprite, no texture on either side, an atlas that cannot grow) is
    // not retained, so a caller that released its own reference must not touch it again; the
    // reason is logged.
    bool tryAddChild(CCNode* child, int zOrder, int tag);
    void setParent(CCNode* parent) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeChild(CCNode* child) override { CCNode::removeChild(child); }
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(CCNode* child, int zOrder) override;
    void sortAllChildren() override;
    void onEnter() override;
    void onExit() override;
    void draw() override;
    void visit() override;

    CCTextureAtlas* getTextureAtlas() { return m_pobTextureAtlas; }
    CCArray* getDescendants() { return m_pobDescendants; }
    CCNode* getOverflowNode() { return m_pOverflowNode; }

    // The needs-re-sorting flag, raised by sprites inside the batch.
    void reorderBatch(bool reorder) { m_reorderChildDirty = reorder; }
    // Registers a sprite (and its subtree) at the end of the descendants and the atlas.
    // When the atlas is full and cannot grow the sprite is left out of the batch (logged).
    void appendChild(CCSprite* sprite);
    void removeSpriteFromAtlas(CCSprite* sprite);
    // Puts the sprite's quad into the atlas at the index without making it a child.
    void insertQuadFromSprite(CCSprite* sprite, unsigned int index);

    // Draws through a program built from the gray-scale shader files; false, with the
    // program unchanged, when they cannot be read or do not build.
    bool enableGrayScale();
    // Back to the standard textured-colour program.
    void disableGrayScale();
    // A new linked program of the gray-scale shader files (autoreleased); null, logged, when
    // they cannot be read or do not build. Sprites outside a batch draw grey with it too.
    static CCGLProgram* createGrayScaleProgram();

private:
    void updateBlendFunc();
    // Grows the atlas by a third; false (logged) when it cannot grow.
    bool increaseAtlasCapacity();
    void updateAtlasIndex(CCSprite* sprite, int* curIndex);
    void swap(int oldIndex, int newIndex);
    void createOverflowNode();
    void attachOverflowNode(CCNode* parent);

    CCTextureAtlas* m_pobTextureAtlas = nullptr;  // owned
    ccBlendFunc m_blendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    CCArray* m_pobDescendants = nullptr;  // owned
    CCNode* m_pOverflowNode = nullptr;    // retained
};

} // namespace engine
