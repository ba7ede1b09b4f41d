#pragma once
// A nine-slice sprite: one image region drawn at any size without distorting its border.
// Cap insets cut the region into a 3 x 3 grid; the corners keep their size, the top and
// bottom edges stretch across, the left and right edges stretch up and down and the centre
// both ways. The nine cells are plain sprites in one batch node, so the whole sprite is
// one draw call.
//
// Rectangles handed in (sprite rect, cap insets) are in points and use the texture's
// convention: origin at the image's top left, y down. A zero rect means the whole texture;
// zero cap insets mean thirds.

#include "engine/CCGeometry.h"
#include "engine/CCNodeRGBA.h"

namespace engine {
class CCSprite;
class CCSpriteBatchNode;
class CCSpriteFrame;
}

namespace engine::extension {

class CCScale9Sprite : public CCNodeRGBA {
public:
    CCScale9Sprite();
    ~CCScale9Sprite() override;

    // Each answers an autoreleased sprite, or null when its initialiser fails.
    static CCScale9Sprite* create();
    static CCScale9Sprite* create(const char* file);
    static CCScale9Sprite* create(const char* file, const CCRect& rect);
    static CCScale9Sprite* create(const char* file, const CCRect& rect, const CCRect& capInsets);
    static CCScale9Sprite* create(const CCRect& capInsets, const char* file);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* spriteFrame);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* spriteFrame, const CCRect& capInsets);
    static CCScale9Sprite* createWithSpriteFrameName(const char* spriteFrameName);
    static CCScale9Sprite* createWithSpriteFrameName(const char* spriteFrameName, const CCRect& capInsets);

    // A new sprite on the same batch node and region, cut by other cap insets.
    CCScale9Sprite* resizableSpriteWithCapInsets(const CCRect& capInsets);

    // Overrides.
    bool init() override;
    void setContentSize(const CCSize& size) override;
    void visit() override;
    uint8_t getOpacity() override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    const ccColor3B& getColor() override;
    void setColor(const ccColor3B& color) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void setOpacityModifyRGB(bool value) override;
    bool isOpacityModifyRGB() override;

    // New operations, in slot order.
    virtual CCSize getSourceSize();
    virtual CCSize getPreferredSize();
    virtual void setPreferredSize(const CCSize& size);
    virtual CCRect getCapInsets();
    virtual void setCapInsets(const CCRect& capInsets);
    virtual float getInsetLeft();
    virtual void setInsetLeft(float inset);
    virtual float getInsetTop();
    virtual void setInsetTop(float inset);
    virtual float getInsetRight();
    virtual void setInsetRight(float inset);
    virtual float getInsetBottom();
    virtual void setInsetBottom(float inset);
    virtual bool initWithBatchNode(CCSpriteBatchNode* batchNode, const CCRect& rect, bool rotated,
                                   const CCRect& capInsets);
    virtual bool initWithBatchNode(CCSpriteBatchNode* batchNode, const CCRect& rect, const CCRect& capInsets);
    virtual bool initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets);
    virtual bool initWithFile(const char* file, const CCRect& rect);
    virtual bool initWithFile(const CCRect& capInsets, const char* file);
    virtual bool initWithFile(const char* file);
    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, const CCRect& capInsets);
    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame);
    virtual bool initWithSpriteFrameName(const char* spriteFrameName, const CCRect& capInsets);
    virtual bool initWithSpriteFrameName(const char* spriteFrameName);
    // Throws the cells away and cuts nine new ones. False when the batch node has no
    // texture to cut from.
    virtual bool updateWithBatchNode(CCSpriteBatchNode* batchNode, const CCRect& rect, bool rotated,
                                     const CCRect& capInsets);
    virtual void setSpriteFrame(CCSpriteFrame* spriteFrame);

    CCRect getSpriteRect() const { return m_spriteRect; }
    bool isSpriteFrameRotated() const { return m_spriteFrameRotated; }
    CCSpriteBatchNode* getBatchNode() const { return m_batchNode; }

private:
    // Places and scales the cells for the current content size.
    void updatePositions();
    // Cap insets from the four per-side values, then a rebuild that keeps the content size.
    void updateCapInset();

    CCSize m_sourceSize;
    CCSize m_preferredSize;
    CCRect m_capInsets;
    float m_insetLeft = 0.0f;
    float m_insetTop = 0.0f;
    float m_insetRight = 0.0f;
    float m_insetBottom = 0.0f;
    bool m_spritesGenerated = false;
    CCRect m_spriteRect;
    bool m_spriteFrameRotated = false;
    CCRect m_capInsetsInternal;
    bool m_positionsAreDirty = false;
    CCSpriteBatchNode* m_batchNode = nullptr;  // retained; the only child
    CCSprite* m_topLeft = nullptr;             // the cells, each retained
    CCSprite* m_top = nullptr;
    CCSprite* m_topRight = nullptr;
    CCSprite* m_left = nullptr;
    CCSprite* m_centre = nullptr;
    CCSprite* m_right = nullptr;
    CCSprite* m_bottomLeft = nullptr;
    CCSprite* m_bottom = nullptr;
    CCSprite* m_bottomRight = nullptr;
    bool m_opacityModifyRGB = false;
    uint8_t m_opacity = 255;
    ccColor3B m_color{255, 255, 255};
};

} // namespace engine::extension
