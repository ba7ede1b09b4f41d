#pragma once
// Textured quads of one texture kept in client memory and mirrored in a GL vertex buffer
// beside a fixed index buffer, so that all of them draw with one indexed call. Batch nodes,
// labels, tile layers and particle systems keep their quads in one.

#include "engine/CCObject.h"
#include "engine/ccVertexTypes.h"

#include <GLES2/gl2.h>

namespace engine {

class CCTexture2D;

class CCTextureAtlas : public CCObject {
public:
    // Unsigned 16-bit indices address 65536 vertices: this many quads.
    static constexpr unsigned int kMaxQuads = 16384;

    CCTextureAtlas();
    ~CCTextureAtlas() override;

    // Added after the object model's virtual operations, in this order.
    virtual unsigned int getTotalQuads() { return m_uTotalQuads; }
    virtual unsigned int getCapacity() { return m_uCapacity; }
    virtual CCTexture2D* getTexture() { return m_pTexture; }
    // Retains the new texture before releasing the old one.
    virtual void setTexture(CCTexture2D* texture);
    // The quads for writing in place; marks them for upload.
    virtual ccV3F_C4B_T2F_Quad* getQuads();
    virtual void setQuads(ccV3F_C4B_T2F_Quad* quads) { m_pQuads = quads; }

    // Null when the atlas cannot be made (no memory, or more quads than 16-bit indices
    // can address).
    static CCTextureAtlas* create(CCTexture2D* texture, unsigned int capacity);
    bool initWithTexture(CCTexture2D* texture, unsigned int capacity);

    // Copies the quad to the index (below the capacity); the total grows to cover it.
    // An index at or beyond the capacity is refused and logged.
    void updateQuad(const ccV3F_C4B_T2F_Quad* quad, unsigned int index);
    // Moves the quads from the index up by one place and copies the quad there. The index
    // must not be above the total, and the atlas must have room; otherwise refused, logged.
    void insertQuad(const ccV3F_C4B_T2F_Quad* quad, unsigned int index);
    // Moves the quads after the index down by one place. An index at or beyond the total
    // is ignored.
    void removeQuadAtIndex(unsigned int index);
    void removeAllQuads() { m_uTotalQuads = 0; }
    // The caller has made sure the capacity suffices; the total never passes it.
    void increaseTotalQuadsWith(unsigned int amount);

    // Grows or shrinks both arrays and both GL buffers. False, with the atlas as it was,
    // for more quads than kMaxQuads; false, with the atlas emptied to capacity 0, when
    // memory runs out.
    bool resizeCapacity(unsigned int newCapacity);

    void drawQuads();
    // Uploads the first n - start quads when something changed and draws n quads from
    // `start` with one indexed call. When GL gives no mapped buffer the draw is skipped
    // and logged, and the upload is tried again at the next draw.
    void drawNumberOfQuads(unsigned int n, unsigned int start);

    const GLushort* getIndices() const { return m_pIndices; }
    bool isDirty() const { return m_bDirty; }
    void setDirty(bool dirty) { m_bDirty = dirty; }

private:
    void setupIndices();
    void setupVBOandVAO();
    // Writes the first `count` quads into the vertex buffer; false when GL gave no buffer.
    bool uploadQuads(unsigned int count);

    GLushort* m_pIndices = nullptr;
    GLuint m_uVAOname = 0;
    GLuint m_pBuffersVBO[2] = {0, 0};
    bool m_bDirty = false;
    unsigned int m_uTotalQuads = 0;
    unsigned int m_uCapacity = 0;
    CCTexture2D* m_pTexture = nullptr;
    ccV3F_C4B_T2F_Quad* m_pQuads = nullptr;
};

} // namespace engine
