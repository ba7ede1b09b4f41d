#pragma once
// A node that owns an off-screen target: a frame buffer whose colour attachment is a
// texture, optionally with a depth or depth-and-stencil render buffer. Between begin and
// end every draw goes into that texture; a sprite child shows it on screen, and newCCImage
// reads its pixels back.

#include "engine/CCNode.h"
#include "engine/ccTypes.h"
#include "engine/textures/CCTexture2D.h"

#include <GLES2/gl2.h>

namespace engine {

class CCImage;
class CCSprite;

class CCRenderTexture : public CCNode {
public:
    CCRenderTexture();
    ~CCRenderTexture() override;

    // Null when the target cannot be made (no memory, or a frame buffer GL calls
    // incomplete).
    static CCRenderTexture* create(int width, int height);
    static CCRenderTexture* create(int width, int height, CCTexture2DPixelFormat format);
    static CCRenderTexture* create(int width, int height, CCTexture2DPixelFormat format, GLuint depthStencilFormat);

    // Added after the node operations, in this order.
    virtual CCSprite* getSprite() { return m_pSprite; }
    // Releases the old sprite and retains the new one.
    virtual void setSprite(CCSprite* sprite);

    void visit() override;
    void draw() override;

    // Width and height in points; depthStencilFormat a GL render-buffer format, 0 for none.
    // False, with every GL object made on the way deleted, when memory runs out or GL
    // reports the frame buffer incomplete.
    bool initWithWidthAndHeight(int width, int height, CCTexture2DPixelFormat format,
                                GLuint depthStencilFormat = 0);

    // Every begin must be followed by end.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue, GLbitfield flags);
    void end();

    // A new image of the texture's pixels, owned by the caller; null without a texture or
    // when the image cannot be made. With flipImage the first row is the top one.
    CCImage* newCCImage(bool flipImage = true);

    CCTexture2D* getTexture() const { return m_pTexture; }
    GLuint getFrameBuffer() const { return m_uFBO; }
    GLuint getDepthRenderBuffer() const { return m_uDepthRenderBufffer; }

    bool isAutoDraw() const { return m_bAutoDraw; }
    void setAutoDraw(bool autoDraw) { m_bAutoDraw = autoDraw; }
    GLbitfield getClearFlags() const { return m_uClearFlags; }
    void setClearFlags(GLbitfield flags) { m_uClearFlags = flags; }
    const ccColor4F& getClearColor() const { return m_sClearColor; }
    void setClearColor(const ccColor4F& color) { m_sClearColor = color; }
    float getClearDepth() const { return m_fClearDepth; }
    void setClearDepth(float depth) { m_fClearDepth = depth; }
    int getClearStencil() const { return m_nClearStencil; }
    void setClearStencil(int stencil) { m_nClearStencil = stencil; }

private:
    // Clears the kinds in `flags` with the given values, leaving GL's clear values as they were.
    static void clearKeepingClearValues(GLbitfield flags, const ccColor4F& color, float depth, int stencil);

    CCSprite* m_pSprite = nullptr;  // retained
    GLuint m_uFBO = 0;
    GLuint m_uDepthRenderBufffer = 0;
    GLint m_nOldFBO = 0;
    CCTexture2D* m_pTexture = nullptr;      // held through the sprite
    CCTexture2D* m_pTextureCopy = nullptr;  // retained
    CCImage* m_pUITextureImage = nullptr;   // owned
    CCTexture2DPixelFormat m_ePixelFormat = RGBA8888;
    GLbitfield m_uClearFlags = 0;
    ccColor4F m_sClearColor{0, 0, 0, 0};
    float m_fClearDepth = 0.0f;
    int m_nClearStencil = 0;
    bool m_bAutoDraw = false;
};

} // namespace engine
