#pragma once
// A look-at camera per node. Nothing moves it, so it stays at its defaults and applying it
// multiplies the identity; it exists so that nodes that ask for one get a working one.

#include "engine/CCObject.h"
#include "engine/math/mat4.h"

namespace engine {

class CCCamera : public CCObject {
public:
    CCCamera();

    // Rebuilds the look-at matrix when dirty and multiplies it onto the model-view matrix.
    void locate();

    bool isDirty() const { return m_dirty; }

private:
    float m_eyeX, m_eyeY, m_eyeZ;
    float m_centerX, m_centerY, m_centerZ;
    float m_upX, m_upY, m_upZ;
    bool m_dirty = false;
    kmMat4 m_lookupMatrix;
};

} // namespace engine
