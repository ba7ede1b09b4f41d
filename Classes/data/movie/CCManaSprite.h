#pragma once
// A sprite that shows a movie: mode 1 draws the frames of its own movie texture, mode 3 is a
// child of a movie batch node that draws it. Its quad is four 20-byte vertices (position,
// texture coordinate, colour word) in window coordinates from 0 to 1, origin top left.

#include "Classes/data/movie/CCManaAnimator.h"
#include "Classes/data/movie/CCManaTexture.h"

#include "engine/sprite_nodes/CCSprite.h"

#include <GLES2/gl2.h>
#include <cstdint>
#include <string>

namespace engine {

struct ManaVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    std::uint32_t color = 0xFFFFFFFF;
};
static_assert(sizeof(ManaVertex) == 20, "movie vertices are 20 bytes");

// The locations of a movie program and the drawing steps that sprites and batch nodes share.
struct ManaProgramState {
    GLuint program = 0;
    GLint position = -1;
    GLint texCoord = -1;
    GLint color = -1;
    GLint matrix = -1;
    GLint samplers[4] = {-1, -1, -1, -1};

    // Stores the program and reads the eight locations by name.
    void use(GLuint newProgram);
    // Switches between the two shared programs of CCMana for the alpha mode; any other
    // program is kept.
    void chooseForAlpha(bool alpha);
    // Program, blending, the planes of one set on units 0 to 2 (3 with alpha) and the matrix.
    void bind(const GLuint (&planes)[4][2], int set, bool alpha, bool premultiplied, bool additive,
              const float* matrix) const;
};

// The bound vertex array, 2D texture and program, saved and put back around a movie draw.
class ManaBindingGuard {
public:
    ManaBindingGuard();
    ~ManaBindingGuard();
    ManaBindingGuard(const ManaBindingGuard&) = delete;
    ManaBindingGuard& operator=(const ManaBindingGuard&) = delete;

private:
    GLint m_vao = 0;
    GLint m_texture = 0;
    GLint m_program = 0;
};

// The projection of movie nodes: left 0, right 1, bottom 1, top 0, near -1, far 1.
void manaWindowProjection(float* matrix);
// The window size the quads are normalised to: the director's, else the GL viewport's.
void manaWindowSize(float& width, float& height);

class CCManaSprite : public CCSprite {
public:
    enum Mode { kModeNone = 0, kModeTexture = 1, kModeAnimator = 2, kModeLinked = 3 };

    // A sprite with the alpha program and its update scheduled; autoreleased, mode 0.
    static CCManaSprite* createManaSprite();
    // A sprite of its own movie texture, taking over the caller's reference (mode 1).
    static CCManaSprite* createWithTexture(CCManaTexture* texture);
    // A sprite of the movie file read through the shared archive loader; null when the movie
    // cannot be prepared.
    static CCManaSprite* createWithFile(const std::string& path);

    ~CCManaSprite() override;
    void update(float dt) override;
    void draw() override;

    void setProgram(GLuint program) { m_program.use(program); }
    GLuint getProgram() const { return m_program.program; }
    void setAlphaMode(bool alpha);
    bool getAlphaMode() const { return m_hasAlpha; }
    void setPremultipliedAlpha(bool premultiplied) { m_premultiplied = premultiplied; }
    int getMode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    bool isPrepared() const { return m_prepared; }
    CCManaTexture* getManaTexture() const { return m_texture; }
    // The movie size and its power-of-two texture size; the texture coordinates follow.
    void setFrameSize(float width, float height);
    const ManaVertex* getQuad() const { return m_quad; }
    // Recomputes the quad from position, scale, rotation, skew, colour and opacity for a
    // window of width x height.
    void updateVertices(float windowWidth, float windowHeight);
    // The sprite's stop flag (a batch node's child stops drawing new frames).
    void stopMovie();

    // Shows the animator's frames with plane textures of its own (mode 2).
    void setAnimator(CCManaAnimator* animator);
    // Shows the frames of a movie texture (retained; an older one released) with plane
    // textures of its own (mode 2): the planes are made once the movie's size is known and kept
    // when a new source has the same size; the elapsed time and frame counters start again.
    void setManaTexture(CCManaTexture* source);
    // The movie name a batch node hands its children.
    void setMovieName(const std::string& name) { m_movieName = name; }
    const std::string& getMovieName() const { return m_movieName; }
    // Advances the animation by `dt` seconds and uploads the frame it reaches: past the end a
    // looping animator wraps, any other shows its first frame.
    void advanceAnimation(float dt);
    // The animator's frame index shown last, -1 before the first.
    int getAnimationFrame() const { return m_animationFrame; }

private:
    CCManaSprite() = default;
    // Own plane textures of the size (the old ones deleted unless they fit), the program for
    // the alpha flag, mode 2, prepared.
    void setUpOwnPlanes(int width, int height, bool alpha);
    void deleteOwnPlanes();
    // Mode 2 over a movie texture: lets it advance and takes its due frame into the own planes.
    void followSourceTexture();

    CCManaTexture* m_texture = nullptr;
    CCManaAnimator* m_animator = nullptr;
    float m_elapsed = 0.0f;
    int m_animationFrame = -1;
    int m_mode = kModeNone;
    ManaProgramState m_program;
    ManaVertex m_quad[4];
    float m_movieWidth = 0.0f;
    float m_movieHeight = 0.0f;
    float m_textureWidth = 0.0f;
    float m_textureHeight = 0.0f;
    bool m_stopped = false;
    bool m_hasAlpha = true;
    bool m_premultiplied = false;
    bool m_prepared = false;
    bool m_ownsPlanes = false;
    int m_bufferIndex = 0;
    GLuint m_planes[4][2] = {};
    std::string m_movieName;
};

}  // namespace engine
