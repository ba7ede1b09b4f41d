#include "engine/CCCamera.h"

#include "engine/math/GL/matrix.h"
#include "engine/math/vec3.h"

#include <cfloat>

namespace engine {

CCCamera::CCCamera()
    : m_eyeX(0.0f), m_eyeY(0.0f), m_eyeZ(FLT_EPSILON),
      m_centerX(0.0f), m_centerY(0.0f), m_centerZ(0.0f),
      m_upX(0.0f), m_upY(1.0f), m_upZ(0.0f)
{
    kmMat4Identity(&m_lookupMatrix);
}

void CCCamera::locate()
{
    if (m_dirty) {
        kmVec3 eye, center, up;
        kmVec3Fill(&eye, m_eyeX, m_eyeY, m_eyeZ);
        kmVec3Fill(&center, m_centerX, m_centerY, m_centerZ);
        kmVec3Fill(&up, m_upX, m_upY, m_upZ);
        kmMat4LookAt(&m_lookupMatrix, &eye, &center, &up);
        m_dirty = false;
    }
    kmGLMultMatrix(&m_lookupMatrix);
}

} // namespace engine
