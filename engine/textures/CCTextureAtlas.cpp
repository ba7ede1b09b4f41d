#include "engine/textures/CCTextureAtlas.h"

#include "engine/CCDirector.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/CCGLExtensions.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/textures/CCTexture2D.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {

namespace {

constexpr size_t kQuadBytes = sizeof(ccV3F_C4B_T2F_Quad);
constexpr size_t kIndexBytesPerQuad = 6 * sizeof(GLushort);

} // namespace

CCTextureAtlas::CCTextureAtlas() = default;

CCTextureAtlas::~CCTextureAtlas()
{
    std::free(m_pQuads);
    std::free(m_pIndices);
    glDeleteBuffers(2, m_pBuffersVBO);
    ccGLDeleteVertexArraysOES(1, &m_uVAOname);
    ccGLBindVAO(0);
    if (m_pTexture)
        m_pTexture->release();
}

CCTextureAtlas* CCTextureAtlas::create(CCTexture2D* texture, unsigned int capacity)
{
    auto* atlas = new (std::nothrow) CCTextureAtlas();
    if (atlas && atlas->initWithTexture(texture, capacity)) {
        atlas->autorelease();
        return atlas;
    }
    delete atlas;
    return nullptr;
}

void CCTextureAtlas::setTexture(CCTexture2D* texture)
{
    if (texture)
        texture->retain();
    if (m_pTexture)
        m_pTexture->release();
    m_pTexture = texture;
}

ccV3F_C4B_T2F_Quad* CCTextureAtlas::getQuads()
{
    m_bDirty = true;
    return m_pQuads;
}

bool CCTextureAtlas::initWithTexture(CCTexture2D* texture, unsigned int capacity)
{
    if (capacity > kMaxQuads) {
        // Indices are 16-bit: quads past this would wrap onto the first ones.
        logMessage("texture atlas: %u quads asked for, at most %u can be addressed", capacity, kMaxQuads);
        return false;
    }
    m_uTotalQuads = 0;
    m_uCapacity = capacity;
    setTexture(texture);

    m_pQuads = static_cast<ccV3F_C4B_T2F_Quad*>(std::calloc(capacity, kQuadBytes));
    m_pIndices = static_cast<GLushort*>(std::calloc(capacity, kIndexBytesPerQuad));
    if ((!m_pQuads || !m_pIndices) && capacity > 0) {
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        setTexture(nullptr);
        m_uCapacity = 0;
        return false;
    }

    setupIndices();
    setupVBOandVAO();
    m_bDirty = true;
    return true;
}

void CCTextureAtlas::setupIndices()
{
    for (unsigned int i = 0; i < m_uCapacity; ++i) {
        const auto base = static_cast<GLushort>(i * 4);
        GLushort* idx = m_pIndices + i * 6;
        idx[0] = base;
        idx[1] = static_cast<GLushort>(base + 1);
        idx[2] = static_cast<GLushort>(base + 2);
        idx[3] = static_cast<GLushort>(base + 3);
        idx[4] = static_cast<GLushort>(base + 2);
        idx[5] = static_cast<GLushort>(base + 1);
    }
}

void CCTextureAtlas::setupVBOandVAO()
{
    ccGLGenVertexArraysOES(1, &m_uVAOname);
    ccGLBindVAO(m_uVAOname);

    glGenBuffers(2, m_pBuffersVBO);
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kQuadBytes * m_uCapacity), m_pQuads, GL_DYNAMIC_DRAW);

    // Recorded in the vertex-array object, not in the state cache's default attribute set.
    glEnableVertexAttribArray(kCCVertexAttrib_Position);
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, sizeof(ccV3F_C4B_T2F),
                          reinterpret_cast<const GLvoid*>(offsetof(ccV3F_C4B_T2F, vertices)));
    glEnableVertexAttribArray(kCCVertexAttrib_Color);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ccV3F_C4B_T2F),
                          reinterpret_cast<const GLvoid*>(offsetof(ccV3F_C4B_T2F, colors)));
    glEnableVertexAttribArray(kCCVertexAttrib_TexCoords);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, sizeof(ccV3F_C4B_T2F),
                          reinterpret_cast<const GLvoid*>(offsetof(ccV3F_C4B_T2F, texCoords)));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kIndexBytesPerQuad * m_uCapacity), m_pIndices,
                 GL_STATIC_DRAW);

    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CCTextureAtlas::updateQuad(const ccV3F_C4B_T2F_Quad* quad, unsigned int index)
{
    if (index >= m_uCapacity) {
        logMessage("texture atlas: quad %u is beyond the capacity %u; not written", index, m_uCapacity);
        return;
    }
    if (index + 1 > m_uTotalQuads)
        m_uTotalQuads = index + 1;
    m_pQuads[index] = *quad;
    m_bDirty = true;
}

void CCTextureAtlas::insertQuad(const ccV3F_C4B_T2F_Quad* quad, unsigned int index)
{
    if (index >= m_uCapacity || index > m_uTotalQuads || m_uTotalQuads >= m_uCapacity) {
        logMessage("texture atlas: no room to insert quad %u (%u of %u in use); not written", index, m_uTotalQuads,
                 m_uCapacity);
        return;
    }
    const unsigned int remaining = m_uTotalQuads - index;
    ++m_uTotalQuads;
    if (remaining > 0)
        std::memmove(m_pQuads + index + 1, m_pQuads + index, kQuadBytes * remaining);
    m_pQuads[index] = *quad;
    m_bDirty = true;
}

void CCTextureAtlas::removeQuadAtIndex(unsigned int index)
{
    if (index >= m_uTotalQuads)
        return;
    const unsigned int remaining = m_uTotalQuads - index - 1;
    if (remaining > 0)
        std::memmove(m_pQuads + index, m_pQuads + index + 1, kQuadBytes * remaining);
    --m_uTotalQuads;
    m_bDirty = true;
}

void CCTextureAtlas::increaseTotalQuadsWith(unsigned int amount)
{
    m_uTotalQuads = amount > m_uCapacity - m_uTotalQuads ? m_uCapacity : m_uTotalQuads + amount;
}

bool CCTextureAtlas::resizeCapacity(unsigned int newCapacity)
{
    if (newCapacity == m_uCapacity)
        return true;
    if (newCapacity > kMaxQuads) {
        logMessage("texture atlas: cannot grow to %u quads, at most %u can be addressed", newCapacity, kMaxQuads);
        return false;
    }
    const unsigned int oldCapacity = m_uCapacity;
    m_uTotalQuads = newCapacity < m_uTotalQuads ? newCapacity : m_uTotalQuads;
    m_uCapacity = newCapacity;

    // realloc keeps the old block when it fails, so each block is freed exactly once below.
    void* quads = std::realloc(m_pQuads, kQuadBytes * newCapacity);
    if (quads || newCapacity == 0)
        m_pQuads = static_cast<ccV3F_C4B_T2F_Quad*>(quads);
    void* indices = std::realloc(m_pIndices, kIndexBytesPerQuad * newCapacity);
    if (indices || newCapacity == 0)
        m_pIndices = static_cast<GLushort*>(indices);

    if (newCapacity > 0 && (!quads || !indices)) {
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        m_uTotalQuads = 0;
        m_uCapacity = 0;
        return false;
    }
    if (newCapacity > oldCapacity)
        std::memset(m_pQuads + oldCapacity, 0, kQuadBytes * (newCapacity - oldCapacity));

    setupIndices();
    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kQuadBytes * m_uCapacity), m_pQuads, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(kIndexBytesPerQuad * m_uCapacity), m_pIndices,
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    m_bDirty = true;
    return true;
}

void CCTextureAtlas::drawQuads()
{
    drawNumberOfQuads(m_uTotalQuads, 0);
}

bool CCTextureAtlas::uploadQuads(unsigned int count)
{
    const auto bytes = static_cast<GLsizeiptr>(kQuadBytes * count);
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    // A new store first, so that GL need not wait for draws still reading the old one.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
    bool written = false;
    if (ccGLHasMapBuffer()) {
        void* target = ccGLMapBufferOES(GL_ARRAY_BUFFER, GL_WRITE_ONLY_OES);
        if (target) {
            std::memcpy(target, m_pQuads, static_cast<size_t>(bytes));
            written = ccGLUnmapBufferOES(GL_ARRAY_BUFFER) == GL_TRUE;
        }
    } else {
        // Without the mapping extension the quads go up as plain buffer data.
        glBufferData(GL_ARRAY_BUFFER, bytes, m_pQuads, GL_DYNAMIC_DRAW);
        written = true;
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return written;
}

void CCTextureAtlas::drawNumberOfQuads(unsigned int n, unsigned int start)
{
    if (n == 0)
        return;
    if (start > n || n > m_uCapacity) {
        logMessage("texture atlas: %u quads from %u asked to draw, the atlas holds %u; not drawn", n, start,
                 m_uCapacity);
        return;
    }
    ccGLBindTexture2D(m_pTexture ? m_pTexture->getName() : 0);

    if (m_bDirty) {
        if (!uploadQuads(n - start)) {
            // Nothing reliable is in the buffer: drawing it would show garbage. The quads
            // stay marked, so the next draw uploads them again.
            logMessage("texture atlas: GL gave no vertex buffer to write %u quads into; draw skipped", n - start);
            return;
        }
        m_bDirty = false;
    }

    ccGLBindVAO(m_uVAOname);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const GLvoid*>(static_cast<uintptr_t>(start) * kIndexBytesPerQuad));
    ++g_uNumberOfDraws;
}

} // namespace engine
