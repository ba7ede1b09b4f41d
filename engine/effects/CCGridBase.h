#pragma once
// A grid effect on a node: while active, the node and its children are drawn into a texture
// the size of the window in pixels, and the captured picture is then drawn (`blit`) in their
// place. The base grid draws it back unchanged on one full-window quad; effects that bend the
// picture draw it on a mesh of their own.

#include "engine/CCDirector.h"
#include "engine/CCObject.h"

namespace engine {

class CCGrabber;
class CCGLProgram;
class CCNode;
class CCTexture2D;

class CCGridBase : public CCObject {
public:
    // A grid over the whole window, inactive; null when GL cannot capture into a texture.
    static CCGridBase* create();
    ~CCGridBase() override;
    bool init();

    bool isActive() const { return m_bActive; }
    void setActive(bool active) { m_bActive = active; }
    CCTexture2D* getTexture() const { return m_pTexture; }
    CCGrabber* getGrabber() const { return m_pGrabber; }

    // Starts the capture: a projection of the window in pixels, and drawing into the texture.
    virtual void beforeDraw();
    // Ends the capture, restores the director's projection and draws the picture.
    virtual void afterDraw(CCNode* target);
    // Draws the captured picture, its texture bound on unit 0.
    virtual void blit();

    // Viewport, projection and model-view for drawing the window in pixels.
    void set2DProjection();

protected:
    CCGridBase() = default;

    bool m_bActive = false;
    CCTexture2D* m_pTexture = nullptr;  // retained
    CCGrabber* m_pGrabber = nullptr;    // retained
    CCGLProgram* m_pShaderProgram = nullptr;  // retained
    ccDirectorProjection m_directorProjection = kCCDirectorProjection2D;
};

} // namespace engine
