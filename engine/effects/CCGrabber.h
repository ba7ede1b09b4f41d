#pragma once
// Captures what a node tree draws into a texture: while a grid effect is active, drawing goes
// into the grabber's own frame buffer, whose colour attachment is the grid's texture.

#include "engine/CCObject.h"

#include <GLES2/gl2.h>

namespace engine {

class CCTexture2D;

class CCGrabber : public CCObject {
public:
    CCGrabber();
    ~CCGrabber() override;

    // Attaches the texture as the colour buffer of the grabber's frame buffer. False when GL
    // cannot draw into it.
    bool grab(CCTexture2D* texture);
    // Remembers the bound frame buffer and clear colour, binds the grabber's frame buffer and
    // clears it to transparent.
    void beforeRender(CCTexture2D* texture);
    // Binds the remembered frame buffer again and restores the clear colour.
    void afterRender(CCTexture2D* texture);

private:
    GLuint m_FBO = 0;
    GLint m_oldFBO = 0;
    GLfloat m_oldClearColor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace engine
