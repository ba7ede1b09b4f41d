#pragma once
// The projection every headless drawing check uses: one point per pixel, origin at the
// bottom-left corner, model-view reset. Header-only and free of GoogleTest so the fuzz
// support library can draw the same way.

#include "engine/math/GL/matrix.h"

#include <GLES2/gl2.h>

namespace testsupport {

inline void loadPixelProjection(float width, float height, float nearZ = -1, float farZ = 1)
{
    kmMat4 projection;
    kmMat4OrthographicProjection(&projection, 0, width, 0, height, nearZ, farZ);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadMatrix(&projection);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
}

// Clears the colour buffer to transparent black.
inline void clearTransparent()
{
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace testsupport
