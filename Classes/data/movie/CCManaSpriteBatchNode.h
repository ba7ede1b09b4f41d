#pragma once
// Draws all its movie-sprite children from one movie texture in one call: every update
// rebuilds one vertex buffer (four 20-byte vertices a visible child) and one index buffer
// (4b, 4b+1, 4b+2, 4b+1, 4b+2, 4b+3 for the b-th visible child, 32-bit).

#include "Classes/data/movie/CCManaSprite.h"

#include "engine/CCNode.h"

#include <GLES2/gl2.h>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class CCManaSpriteBatchNode : public CCNode {
public:
    // A node with the alpha program, the window projection and two GL buffers; autoreleased.
    static CCManaSpriteBatchNode* create();
    // The same, drawing an existing movie texture (retained).
    static CCManaSpriteBatchNode* createWithTexture(CCManaTexture* texture);
    // The same with a new movie texture of the file read through the shared archive loader;
    // without a path, or when the movie cannot be prepared, a node without a movie.
    static CCManaSpriteBatchNode* createWithFile(const char* path);

    ~CCManaSpriteBatchNode() override;
    void update(float dt) override;
    void draw() override;

    void setProgram(GLuint program) { m_program.use(program); }
    GLuint getProgram() const { return m_program.program; }
    void setAlphaMode(bool alpha);
    void setAdditive(bool additive) { m_additive = additive; }
    void setPremultipliedAlpha(bool premultiplied) { m_premultiplied = premultiplied; }
    // The movie size and the power-of-two size that holds it.
    void setMovieSize(float width, float height);
    float getTextureWidth() const { return m_textureWidth; }
    float getTextureHeight() const { return m_textureHeight; }
    bool isPrepared() const { return m_prepared; }
    CCManaTexture* getManaTexture() const { return m_texture; }
    // Adds the sprite as a child that this node draws (sprite mode 3), with a copy of the
    // node's movie name.
    void attachSprite(CCManaSprite* sprite);
    // The file name of the node's movie; empty without one.
    std::string getMovieName() const;

    // The staged buffers of the last update.
    const std::vector<ManaVertex>& getVertexData() const { return m_vertices; }
    const std::vector<std::uint32_t>& getIndexData() const { return m_indices; }
    int getVisibleCount() const { return m_visible; }

    void stopMovie();
    void requestStopWithValue(int value);
    void pauseMovie();

private:
    CCManaSpriteBatchNode() = default;

    CCManaTexture* m_texture = nullptr;
    ManaProgramState m_program;
    std::vector<ManaVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    float m_movieWidth = 0.0f;
    float m_movieHeight = 0.0f;
    float m_textureWidth = 0.0f;
    float m_textureHeight = 0.0f;
    bool m_hasAlpha = true;
    bool m_additive = false;
    bool m_premultiplied = false;
    bool m_prepared = false;
    int m_bufferIndex = 0;
    GLuint m_buffers[2] = {0, 0};
    float m_matrix[16] = {};
    GLuint m_planes[4][2] = {};
    int m_visible = 0;
};

}  // namespace engine
