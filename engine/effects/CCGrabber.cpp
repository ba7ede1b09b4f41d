#include "engine/effects/CCGrabber.h"

#include "engine/platform/CCCommon.h"
#include "engine/textures/CCTexture2D.h"

namespace engine {

CCGrabber::CCGrabber()
{
    glGenFramebuffers(1, &m_FBO);
}

CCGrabber::~CCGrabber()
{
    if (m_FBO)
        glDeleteFramebuffers(1, &m_FBO);
}

bool CCGrabber::grab(CCTexture2D* texture)
{
    if (!m_FBO || !texture)
        return false;
    GLint oldFBO = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_FBO);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFBO));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logMessage("grid: cannot draw into its texture (frame buffer status 0x%04X)", status);
        return false;
    }
    return true;
}

void CCGrabber::beforeRender(CCTexture2D*)
{
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_oldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_FBO);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, m_oldClearColor);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CCGrabber::afterRender(CCTexture2D*)
{
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_oldFBO));
    glClearColor(m_oldClearColor[0], m_oldClearColor[1], m_oldClearColor[2], m_oldClearColor[3]);
}

} // namespace engine
