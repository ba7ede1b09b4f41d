#pragma once
// A node that keeps dots, thick segments and filled, outlined polygons as triangles in
// its own vertex buffer and draws all of them with one call per frame. The triangles
// carry edge coordinates that its program turns into round dots and round segment ends.

#include "engine/CCNode.h"
#include "engine/ccTypes.h"
#include "engine/ccVertexTypes.h"

#include <GLES2/gl2.h>

namespace engine {

class CCDrawNode : public CCNode {
public:
    static CCDrawNode* create();
    CCDrawNode();
    ~CCDrawNode() override;

    bool init() override;
    void draw() override;

    void drawDot(const CCPoint& pos, float radius, const ccColor4F& color);
    void drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color);
    // A convex polygon, filled and outlined. Fewer than three points add nothing.
    void drawPolygon(const CCPoint* verts, unsigned int count, const ccColor4F& fillColor, float borderWidth,
                     const ccColor4F& borderColor);
    // Forgets every shape; the buffer keeps its size.
    void clear();

    ccBlendFunc getBlendFunc() const { return m_sBlendFunc; }
    void setBlendFunc(const ccBlendFunc& blendFunc) { m_sBlendFunc = blendFunc; }

    unsigned int getBufferCount() const { return m_nBufferCount; }
    unsigned int getBufferCapacity() const { return m_uBufferCapacity; }

private:
    // Room for count more vertices; false (nothing changed) when memory runs out.
    bool ensureCapacity(unsigned int count);
    void render();

    GLuint m_uVao = 0;
    GLuint m_uVbo = 0;
    unsigned int m_uBufferCapacity = 0;
    unsigned int m_nBufferCount = 0;
    ccV2F_C4B_T2F* m_pBuffer = nullptr;
    ccBlendFunc m_sBlendFunc = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    bool m_bDirty = false;
};

} // namespace engine
