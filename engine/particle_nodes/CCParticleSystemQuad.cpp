#include "engine/particle_nodes/CCParticleSystemQuad.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/CCDirector.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/CCGLExtensions.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/textures/CCTexture2D.h"

namespace engine {

namespace {


// A colour product truncated towards zero with its low 8 bits kept. Values without an
// integer part in range (NaN, infinities, huge values) give 0 rather than undefined bits.
GLubyte colourByte(float v)
{
    if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
    return static_cast<GLubyte>(static_cast<unsigned int>(static_cast<int>(v)) & 0xFFu);
}

void refuseCount(unsigned int count)
{
    logMessage("a particle system cannot hold %u particles (at most %u)", count, kCCParticleSystemMaxParticles);
}

}  // namespace

CCParticleSystemQuad::~CCParticleSystemQuad()
{
    std::free(m_pQuads);
    std::free(m_pIndices);
    m_pQuads = nullptr;
    m_pIndices = nullptr;
    deleteBuffers();
}

CCParticleSystemQuad* CCParticleSystemQuad::create()
{
    auto* system = new CCParticleSystemQuad();
    if (!system->init()) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

CCParticleSystemQuad* CCParticleSystemQuad::create(const char* plistFile)
{
    auto* system = new CCParticleSystemQuad();
    if (!system->initWithFile(plistFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool CCParticleSystemQuad::initWithTotalParticles(unsigned int numberOfParticles)
{
    // Four corners a particle, addressed by 16-bit indices: more would wrap around.
    if (numberOfParticles > kCCParticleSystemMaxParticles) {
        refuseCount(numberOfParticles);
        return false;
    }
    if (!CCParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    if (!allocMemory()) return false;
    m_bHasTexCoords = false;
    initIndices();
    setupVBOandVAO();
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

bool CCParticleSystemQuad::allocMemory()
{
    std::free(m_pQuads);
    std::free(m_pIndices);
    m_pQuads = static_cast<ccV3F_C4B_T2F_Quad*>(std::calloc(m_uTotalParticles, sizeof(ccV3F_C4B_T2F_Quad)));
    m_pIndices = static_cast<GLushort*>(std::calloc(static_cast<std::size_t>(m_uTotalParticles) * 6, sizeof(GLushort)));
    if (m_pQuads == nullptr || m_pIndices == nullptr) {
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        return false;
    }
    return true;
}

void CCParticleSystemQuad::initIndices()
{
    // Two triangles a particle: corners tl, bl, tr and br, tr, bl.
    for (unsigned int i = 0; i < m_uTotalParticles; ++i) {
        const auto corner = static_cast<GLushort>(i * 4);
        GLushort* six = m_pIndices + static_cast<std::size_t>(i) * 6;
        six[0] = corner;
        six[1] = static_cast<GLushort>(corner + 1);
        six[2] = static_cast<GLushort>(corner + 2);
        six[3] = static_cast<GLushort>(corner + 3);
        six[4] = static_cast<GLushort>(corner + 2);
        six[5] = static_cast<GLushort>(corner + 1);
    }
}

void CCParticleSystemQuad::deleteBuffers()
{
    if (m_pBuffersVBO[0] != 0 || m_pBuffersVBO[1] != 0) glDeleteBuffers(2, m_pBuffersVBO);
    m_pBuffersVBO[0] = m_pBuffersVBO[1] = 0;
    if (m_uVAOname != 0) ccGLDeleteVertexArraysOES(1, &m_uVAOname);
    m_uVAOname = 0;
    ccGLBindVAO(0);
}

void CCParticleSystemQuad::setupVBOandVAO()
{
    deleteBuffers();
    ccGLGenVertexArraysOES(1, &m_uVAOname);
    ccGLBindVAO(m_uVAOname);
    glGenBuffers(2, m_pBuffersVBO);

    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(ccV3F_C4B_T2F_Quad) * m_uTotalParticles), m_pQuads,
                 GL_DYNAMIC_DRAW);
    // Particles are flat: only x and y of each position are read.
    glEnableVertexAttribArray(kCCVertexAttrib_Position);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, sizeof(ccV3F_C4B_T2F),
                          reinterpret_cast<const GLvoid*>(offsetof(ccV3F_C4B_T2F, vertices)));
    glEnableVertexAttribArray(kCCVertexAttrib_Color);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ccV3F_C4B_T2F),
                          reinterpret_cast<const GLvoid*>(offsetof(ccV3F_C4B_T2F, colors)));
    glEnableVertexAttribArray(kCCVertexAttrib_TexCoords);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, sizeof(ccV3F_C4B_T2F),
                          reinterpret_cast<const GLvoid*>(offsetof(ccV3F_C4B_T2F, texCoords)));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(GLushort) * 6 * m_uTotalParticles),
                 m_pIndices, GL_STATIC_DRAW);

    ccGLBindVAO(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CCParticleSystemQuad::setTexture(CCTexture2D* texture)
{
    if (texture == nullptr) {
        CCParticleSystem::setTexture(nullptr);
        return;
    }
    const CCSize& size = texture->getContentSize();
    setTextureWithRect(texture, CCRect(0, 0, size.width, size.height));
}

void CCParticleSystemQuad::setTextureWithRect(CCTexture2D* texture, const CCRect& rect)
{
    if (m_pTexture == nullptr || texture == nullptr || m_pTexture->getName() != texture->getName())
        CCParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect);
}

void CCParticleSystemQuad::initTexCoordsWithRect(const CCRect& pointRect)
{
    m_tTexCoordsRect = pointRect;
    m_bHasTexCoords = true;

    const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
    const float x = pointRect.origin.x * scale;
    const float y = pointRect.origin.y * scale;
    const float width = pointRect.size.width * scale;
    const float height = pointRect.size.height * scale;

    float wide = pointRect.size.width;
    float high = pointRect.size.height;
    if (m_pTexture != nullptr) {
        wide = static_cast<float>(m_pTexture->getPixelsWide());
        high = static_cast<float>(m_pTexture->getPixelsHigh());
    }

    // Half a texel is trimmed on every side so that neighbouring texels never bleed in.
    const float left = (x * 2 + 1) / (wide * 2);
    const float right = left + (width * 2 - 2) / (wide * 2);
    // Texture rows run downwards: the smaller v belongs to the top corners.
    const float smallerV = (y * 2 + 1) / (high * 2);
    const float largerV = smallerV + (height * 2 - 2) / (high * 2);

    if (m_pQuads == nullptr) return;
    for (unsigned int i = 0; i < m_uTotalParticles; ++i) {
        ccV3F_C4B_T2F_Quad& q = m_pQuads[i];
        q.bl.texCoords = ccTex2F{left, largerV};
        q.br.texCoords = ccTex2F{right, largerV};
        q.tl.texCoords = ccTex2F{left, smallerV};
        q.tr.texCoords = ccTex2F{right, smallerV};
    }
}

void CCParticleSystemQuad::updateQuadWithParticle(tCCParticle* particle, const CCPoint& newPosition)
{
    ccV3F_C4B_T2F_Quad& quad = m_pQuads[m_uParticleIdx];

    const ccColor4F& c = particle->color;
    const ccColor4B colour = m_bOpacityModifyRGB
        ? ccColor4B{colourByte(c.r * c.a * 255.0f), colourByte(c.g * c.a * 255.0f), colourByte(c.b * c.a * 255.0f),
                    colourByte(c.a * 255.0f)}
        : ccColor4B{colourByte(c.r * 255.0f), colourByte(c.g * 255.0f), colourByte(c.b * 255.0f),
                    colourByte(c.a * 255.0f)};
    quad.bl.colors = colour;
    quad.br.colors = colour;
    quad.tl.colors = colour;
    quad.tr.colors = colour;

    const float h = particle->size / 2;
    const float x = newPosition.x;
    const float y = newPosition.y;
    if (particle->rotation != 0.0f) {
        const float x1 = -h;
        const float y1 = -h;
        const float x2 = h;
        const float y2 = h;
        // Negated: a positive rotation turns the particle clockwise, as nodes turn.
        const float t = -particle->rotation * kCCDegreesToRadians;
        const float cr = std::cos(t);
        const float sr = std::sin(t);
        quad.bl.vertices = ccVertex3F{x1 * cr - y1 * sr + x, x1 * sr + y1 * cr + y, 0};
        quad.br.vertices = ccVertex3F{x2 * cr - y1 * sr + x, x2 * sr + y1 * cr + y, 0};
        quad.tr.vertices = ccVertex3F{x2 * cr - y2 * sr + x, x2 * sr + y2 * cr + y, 0};
        quad.tl.vertices = ccVertex3F{x1 * cr - y2 * sr + x, x1 * sr + y2 * cr + y, 0};
    } else {
        quad.bl.vertices = ccVertex3F{x - h, y - h, 0};
        quad.br.vertices = ccVertex3F{x + h, y - h, 0};
        quad.tl.vertices = ccVertex3F{x - h, y + h, 0};
        quad.tr.vertices = ccVertex3F{x + h, y + h, 0};
    }
}

void CCParticleSystemQuad::postStep()
{
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(ccV3F_C4B_T2F_Quad) * m_uTotalParticles),
                    m_pQuads);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CCParticleSystemQuad::draw()
{
    if (m_pTexture == nullptr) return;
    ccGLEnable(m_glServerState);
    if (CCGLProgram* program = getShaderProgram()) {
        program->use();
        program->setUniformsForBuiltins();
    }
    ccGLBindTexture2D(m_pTexture->getName());
    ccGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    ccGLBindVAO(m_uVAOname);
    // After an update the particle index equals the number of living particles.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_uParticleIdx * 6), GL_UNSIGNED_SHORT, nullptr);
    ccGLBindVAO(0);
    ++g_uNumberOfDraws;
}

void CCParticleSystemQuad::setTotalParticles(unsigned int total)
{
    if (total > kCCParticleSystemMaxParticles) {
        refuseCount(total);
        return;
    }
    if (total > m_uAllocatedParticles) {
        auto* particles = static_cast<tCCParticle*>(std::realloc(m_pParticles, sizeof(tCCParticle) * total));
        if (particles != nullptr) m_pParticles = particles;
        auto* quads = static_cast<ccV3F_C4B_T2F_Quad*>(std::realloc(m_pQuads, sizeof(ccV3F_C4B_T2F_Quad) * total));
        if (quads != nullptr) m_pQuads = quads;
        auto* indices =
            static_cast<GLushort*>(std::realloc(m_pIndices, sizeof(GLushort) * 6 * static_cast<std::size_t>(total)));
        if (indices != nullptr) m_pIndices = indices;
        if (particles == nullptr || quads == nullptr || indices == nullptr) {
            logMessage("a particle system cannot grow to %u particles: out of memory", total);
            return;  // the old count stays in force
        }

        std::memset(static_cast<void*>(m_pParticles), 0, sizeof(tCCParticle) * total);
        std::memset(m_pQuads, 0, sizeof(ccV3F_C4B_T2F_Quad) * total);
        std::memset(m_pIndices, 0, sizeof(GLushort) * 6 * static_cast<std::size_t>(total));
        m_uAllocatedParticles = total;
        m_uTotalParticles = total;
        initIndices();
        // Clearing the quads cleared their texture coordinates too: without them every new
        // particle would sample one texel.
        if (m_bHasTexCoords) initTexCoordsWithRect(m_tTexCoordsRect);
        setupVBOandVAO();
    } else {
        m_uTotalParticles = total;
    }
    resetSystem();
}

}  // namespace engine
