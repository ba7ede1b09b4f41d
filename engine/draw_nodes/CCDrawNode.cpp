#include "engine/draw_nodes/CCDrawNode.h"

#include "engine/platform/CCGLExtensions.h"
#include "engine/CCDirector.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

namespace engine {

namespace {

ccColor4B toBytes(const ccColor4F& c)
{
    return ccColor4B{static_cast<GLubyte>(static_cast<int>(c.r * 255)), static_cast<GLubyte>(static_cast<int>(c.g * 255)),
                     static_cast<GLubyte>(static_cast<int>(c.b * 255)), static_cast<GLubyte>(static_cast<int>(c.a * 255))};
}

ccV2F_C4B_T2F vertex(const CCPoint& p, const ccColor4B& color, const CCPoint& tex)
{
    return ccV2F_C4B_T2F{{p.x, p.y}, color, {tex.x, tex.y}};
}

CCPoint perp(const CCPoint& v)
{
    return CCPoint(-v.y, v.x);
}

float dot(const CCPoint& a, const CCPoint& b)
{
    return a.x * b.x + a.y * b.y;
}

} // namespace

CCDrawNode* CCDrawNode::create()
{
    auto* node = new (std::nothrow) CCDrawNode();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

CCDrawNode::CCDrawNode() = default;

CCDrawNode::~CCDrawNode()
{
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
    glDeleteBuffers(1, &m_uVbo);
    m_uVbo = 0;
    ccGLDeleteVertexArraysOES(1, &m_uVao);
    ccGLBindVAO(0);
    m_uVao = 0;
}

bool CCDrawNode::init()
{
    m_sBlendFunc = ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionLengthTexureColor));

    ensureCapacity(512);

    ccGLGenVertexArraysOES(1, &m_uVao);
    ccGLBindVAO(m_uVao);

    glGenBuffers(1, &m_uVbo);
    glBindBuffer(GL_ARRAY_BUFFER, m_uVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(ccV2F_C4B_T2F) * m_uBufferCapacity), m_pBuffer,
                 GL_STREAM_DRAW);

    // Recorded in the vertex-array object, not in the state cache's default attribute set.
    glEnableVertexAttribArray(kCCVertexAttrib_Position);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, sizeof(ccV2F_C4B_T2F),
                          reinterpret_cast<const GLvoid*>(offsetof(ccV2F_C4B_T2F, vertices)));
    glEnableVertexAttribArray(kCCVertexAttrib_Color);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ccV2F_C4B_T2F),
                          reinterpret_cast<const GLvoid*>(offsetof(ccV2F_C4B_T2F, colors)));
    glEnableVertexAttribArray(kCCVertexAttrib_TexCoords);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, sizeof(ccV2F_C4B_T2F),
                          reinterpret_cast<const GLvoid*>(offsetof(ccV2F_C4B_T2F, texCoords)));

    glBindBuffer(GL_ARRAY_BUFFER, 0);
    ccGLBindVAO(0);

    m_bDirty = true;
    return true;
}

bool CCDrawNode::ensureCapacity(unsigned int count)
{
    if (m_nBufferCount + count <= m_uBufferCapacity)
        return true;
    const unsigned int grown = m_uBufferCapacity + (m_uBufferCapacity > count ? m_uBufferCapacity : count);
    void* buffer = std::realloc(m_pBuffer, sizeof(ccV2F_C4B_T2F) * grown);
    if (!buffer)
        return false;
    m_pBuffer = static_cast<ccV2F_C4B_T2F*>(buffer);
    m_uBufferCapacity = grown;
    return true;
}

void CCDrawNode::render()
{
    if (m_bDirty) {
        glBindBuffer(GL_ARRAY_BUFFER, m_uVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(ccV2F_C4B_T2F) * m_uBufferCapacity), m_pBuffer,
                     GL_STREAM_DRAW);
        m_bDirty = false;
    }
    ccGLBindVAO(m_uVao);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_nBufferCount));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    ++g_uNumberOfDraws;
}

void CCDrawNode::draw()
{
    setUpDraw();
    ccGLBlendFunc(m_sBlendFunc.src, m_sBlendFunc.dst);
    render();
}

void CCDrawNode::drawDot(const CCPoint& pos, float radius, const ccColor4F& color)
{
    if (!ensureCapacity(6))
        return;
    const ccColor4B c = toBytes(color);
    const float r = radius;
    ccV2F_C4B_T2F* v = m_pBuffer + m_nBufferCount;
    v[0] = vertex(CCPoint(pos.x - r, pos.y - r), c, CCPoint(-1, -1));
    v[1] = vertex(CCPoint(pos.x - r, pos.y + r), c, CCPoint(-1, 1));
    v[2] = vertex(CCPoint(pos.x + r, pos.y + r), c, CCPoint(1, 1));
    v[3] = vertex(CCPoint(pos.x - r, pos.y - r), c, CCPoint(-1, -1));
    v[4] = vertex(CCPoint(pos.x + r, pos.y + r), c, CCPoint(1, 1));
    v[5] = vertex(CCPoint(pos.x + r, pos.y - r), c, CCPoint(1, -1));
    m_nBufferCount += 6;
    m_bDirty = true;
}

void CCDrawNode::drawSegment(const CCPoint& from, const CCPoint& to, float radius, const ccColor4F& color)
{
    if (!ensureCapacity(18))
        return;
    const ccColor4B c = toBytes(color);
    const CCPoint a = from;
    const CCPoint b = to;
    const CCPoint n = CCPointNormalize(perp(b - a));
    const CCPoint t = perp(n);
    const CCPoint nw = n * radius;
    const CCPoint tw = t * radius;

    const CCPoint p0 = b - (nw + tw);
    const CCPoint p1 = b + (nw - tw);
    const CCPoint p2 = b - nw;
    const CCPoint p3 = b + nw;
    const CCPoint p4 = a - nw;
    const CCPoint p5 = a + nw;
    const CCPoint p6 = a - (nw - tw);
    const CCPoint p7 = a + (nw + tw);

    const CCPoint zero;
    ccV2F_C4B_T2F* v = m_pBuffer + m_nBufferCount;
    // End cap at `to`: its outer corners lie beyond the unit circle and are cut round.
    v[0] = vertex(p0, c, zero - (n + t));
    v[1] = vertex(p1, c, n - t);
    v[2] = vertex(p2, c, zero - n);
    v[3] = vertex(p3, c, n);
    v[4] = vertex(p1, c, n - t);
    v[5] = vertex(p2, c, zero - n);
    // Body, 2r wide.
    v[6] = vertex(p3, c, n);
    v[7] = vertex(p4, c, zero - n);
    v[8] = vertex(p2, c, zero - n);
    v[9] = vertex(p3, c, n);
    v[10] = vertex(p4, c, zero - n);
    v[11] = vertex(p5, c, n);
    // End cap at `from`.
    v[12] = vertex(p6, c, t - n);
    v[13] = vertex(p4, c, zero - n);
    v[14] = vertex(p5, c, n);
    v[15] = vertex(p6, c, t - n);
    v[16] = vertex(p7, c, n + t);
    v[17] = vertex(p5, c, n);
    m_nBufferCount += 18;
    m_bDirty = true;
}

void CCDrawNode::drawPolygon(const CCPoint* verts, unsigned int count, const ccColor4F& fillColor,
                             float borderWidth, const ccColor4F& borderColor)
{
    // Two points make no area, and the vertex counts below would run below zero.
    if (!verts || count < 3)
        return;

    struct Extrude {
        CCPoint offset;
        CCPoint n;
    };
    std::vector<Extrude> extrude(count);
    for (unsigned int i = 0; i < count; ++i) {
        const CCPoint v0 = verts[(i - 1 + count) % count];
        const CCPoint v1 = verts[i];
        const CCPoint v2 = verts[(i + 1) % count];
        const CCPoint n1 = CCPointNormalize(perp(v1 - v0));
        const CCPoint n2 = CCPointNormalize(perp(v2 - v1));
        // The mitre of the corner: along the bisector, long enough to keep the edge width.
        const double scale = 1.0 / (static_cast<double>(dot(n1, n2)) + 1.0);
        const CCPoint sum = n1 + n2;
        extrude[i] = Extrude{CCPoint(static_cast<float>(sum.x * scale), static_cast<float>(sum.y * scale)), n2};
    }

    const bool outline = borderWidth > 0.0f && borderColor.a > 0.0f;
    const unsigned int vertexCount = 9 * count - 6; // (count - 2) fill + 2 x count edge triangles
    if (!ensureCapacity(vertexCount))
        return;

    const ccColor4B fill = toBytes(fillColor);
    const ccColor4B border = toBytes(borderColor);
    const CCPoint zero;
    ccV2F_C4B_T2F* cursor = m_pBuffer + m_nBufferCount;

    // Without an outline the fill is pulled in half a unit and an antialiased half-unit
    // rim is drawn over the edge instead.
    const float inset = outline ? 0.0f : 0.5f;
    for (unsigned int i = 0; i + 2 < count; ++i) {
        *cursor++ = vertex(verts[0] - extrude[0].offset * inset, fill, zero);
        *cursor++ = vertex(verts[i + 1] - extrude[i + 1].offset * inset, fill, zero);
        *cursor++ = vertex(verts[i + 2] - extrude[i + 2].offset * inset, fill, zero);
    }

    for (unsigned int i = 0; i < count; ++i) {
        const unsigned int j = (i + 1) % count;
        const CCPoint n0 = extrude[i].n;
        const float w = outline ? borderWidth : 0.5f;
        const CCPoint inner0 = verts[i] - extrude[i].offset * w;
        const CCPoint inner1 = verts[j] - extrude[j].offset * w;
        const CCPoint outer0 = verts[i] + extrude[i].offset * w;
        const CCPoint outer1 = verts[j] + extrude[j].offset * w;
        const ccColor4B c = outline ? border : fill;
        const CCPoint innerTex = outline ? zero - n0 : zero;
        *cursor++ = vertex(inner0, c, innerTex);
        *cursor++ = vertex(inner1, c, innerTex);
        *cursor++ = vertex(outer1, c, n0);
        *cursor++ = vertex(inner0, c, innerTex);
        *cursor++ = vertex(outer0, c, n0);
        *cursor++ = vertex(outer1, c, n0);
    }

    m_nBufferCount += vertexCount;
    m_bDirty = true;
}

void CCDrawNode::clear()
{
    m_nBufferCount = 0;
    m_bDirty = true;
}

} // namespace engine
