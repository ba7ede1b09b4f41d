#pragma once

// The particle system the program instantiates: every living particle becomes a textured,
// coloured, rotated square, and all of them are drawn with one indexed draw call from a
// vertex buffer refreshed once per update. The index buffer never changes.

#include <GLES2/gl2.h>

#include "engine/ccVertexTypes.h"
#include "engine/particle_nodes/CCParticleSystem.h"

namespace engine {

class CCParticleSystemQuad : public CCParticleSystem {
public:
    CCParticleSystemQuad() = default;
    ~CCParticleSystemQuad() override;

    /// 150 particles, autoreleased; null when the arrays cannot be allocated.
    static CCParticleSystemQuad* create();
    /// Reads a particle property list; null when it is refused.
    static CCParticleSystemQuad* create(const char* plistFile);

    /// Refuses more than kCCParticleSystemMaxParticles particles, with a log line.
    bool initWithTotalParticles(unsigned int numberOfParticles) override;
    /// The whole texture, or no texture for null.
    void setTexture(CCTexture2D* texture) override;
    void updateQuadWithParticle(tCCParticle* particle, const CCPoint& newPosition) override;
    void postStep() override;
    void draw() override;
    /// Growing past the allocated count reallocates and clears every array, writes the
    /// texture coordinates again and restarts the system; lowering it only restarts. A
    /// count above kCCParticleSystemMaxParticles is refused with a log line, changing nothing.
    void setTotalParticles(unsigned int total) override;

    /// Uses `rect` (points) of the texture for every particle; a sprite-sheet frame is
    /// always taken as upright.
    void setTextureWithRect(CCTexture2D* texture, const CCRect& rect);
    void initTexCoordsWithRect(const CCRect& rect);

    /// The quads of all total particles; the first particle-index ones are drawn.
    const ccV3F_C4B_T2F_Quad* getQuads() const { return m_pQuads; }
    const GLushort* getIndices() const { return m_pIndices; }

private:
    bool allocMemory();
    void initIndices();
    void setupVBOandVAO();
    void deleteBuffers();

    ccV3F_C4B_T2F_Quad* m_pQuads = nullptr;  ///< owned, calloc'ed
    GLushort* m_pIndices = nullptr;          ///< owned, calloc'ed
    GLuint m_uVAOname = 0;
    GLuint m_pBuffersVBO[2] = {0, 0};  ///< vertex buffer, index buffer

    // The rectangle the texture coordinates were last made from, so that a growth of the
    // arrays (which clears them) can write them again.
    CCRect m_tTexCoordsRect;
    bool m_bHasTexCoords = false;
};

}  // namespace engine
