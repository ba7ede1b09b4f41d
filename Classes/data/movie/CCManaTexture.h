#pragma once
// One movie being decoded: the kit player and its Y, U, V (and A) planes in luminance
// textures. Each plane has two textures used in turn, so the frame being drawn is never the
// one being uploaded; `getBufferIndex` names the set holding the newest frame.

#include "platform/cri_fs/CriFs.h"
#include "platform/cri_mana/CriMana.h"

#include "engine/textures/CCTexture2D.h"

#include <GLES2/gl2.h>
#include <cstdint>
#include <string>

namespace engine {

class CCManaTexture : public CCTexture2D {
public:
    enum Plane { kPlaneY = 0, kPlaneU = 1, kPlaneV = 2, kPlaneA = 3 };

    // A texture without a movie (not autoreleased: the caller owns it).
    static CCManaTexture* create();
    ~CCManaTexture() override;

    // Prepares the movie of `path` read through `binder` (0: a plain file path): a player with
    // 4 frame pools and no loop, the header decode requested. False without a path, for a path
    // longer than 255 bytes, or when the kit has no player to give.
    bool initWithFile(const std::string& path, crifs::BinderHn binder);

    // The status handling of one frame: prepares the planes when the header is decoded,
    // restarts after an error, starts a pending seek or restart once the player has stopped.
    void update(float dt = 0.0f) override;
    // Uploads the next frame when it is due into the other plane set; true when it did.
    bool fetchFrame();
    // Takes the next frame when it is due into set `set` of other plane textures (a sprite
    // showing this movie with planes of its own); true when it did.
    bool fetchFrameInto(const GLuint (&planes)[4][2], int set);
    // update, then fetchFrame (only while the texture holds a movie).
    bool updateFrame();

    bool holdsMovie() const { return m_state == 1; }
    int getStatus() const;
    bool isPrepared() const { return m_prepared; }
    bool hasAlpha() const { return m_hasAlpha; }
    int getMovieWidth() const { return m_movieWidth; }
    int getMovieHeight() const { return m_movieHeight; }
    float getTextureWidth() const { return m_textureWidth; }
    float getTextureHeight() const { return m_textureHeight; }
    int getBufferIndex() const { return m_bufferIndex; }
    int getCurrentFrame() const;
    // The player's clock (count / unit seconds); false, and both 0, without a movie.
    bool getTime(std::uint64_t* count, std::uint64_t* unit) const;
    // The player's output volume, 0 to 1 (nothing without a movie).
    void setVolume(float volume);
    float getVolume() const;
    // The pairs of texture names; null without a movie (and for A without alpha).
    const GLuint* getYTextures() const { return holdsMovie() ? m_planes[kPlaneY] : nullptr; }
    const GLuint* getUTextures() const { return holdsMovie() ? m_planes[kPlaneU] : nullptr; }
    const GLuint* getVTextures() const { return holdsMovie() ? m_planes[kPlaneV] : nullptr; }
    const GLuint* getATextures() const { return holdsMovie() && m_hasAlpha ? m_planes[kPlaneA] : nullptr; }
    const char* getMovieFileName() const { return m_fileName; }

    // With a movie: stops the player.
    void stop();
    void stopPlayer() { stop(); }
    // With a movie: starts the player again from the header.
    void restart();
    // Stops the player; it starts again at `frame` once it has stopped.
    void seek(int frame);
    // Stops the player; it starts again once stopped, from `value` as its seek position.
    void requestStopWithValue(int value);
    // The kit's two hold calls.
    void pausePlayer(bool held);

    // The smallest power of two reached by doubling from 2 that is not below `size`.
    static int powerOfTwoAtLeast(int size);
    // Makes `unit` active, creates two luminance textures of width x height with linear
    // filtering and clamped edges, and makes unit 0 active again.
    static void createPlaneTextures(GLuint* ids, int unit, int width, int height);
    // Uploads the Y, U, V (and A) planes of a frame into set `set` of the four pairs on units
    // 0 to 3, then makes unit 0 active again.
    static void uploadFrame(const GLuint (&planes)[4][2], int set, const crimana::FrameInfo& frame, bool alpha);

private:
    CCManaTexture() = default;
    void deletePlaneTextures();
    static void uploadPlane(GLuint texture, int unit, const crimana::Plane& plane);

    crimana::PlayerHn m_player = 0;
    int m_lastStatus = 0;
    crimana::FrameInfo m_frame;
    char m_fileName[256] = {};
    bool m_hasAlpha = false;
    int m_state = 0;
    int m_movieWidth = 0;
    int m_movieHeight = 0;
    float m_textureWidth = 0.0f;
    float m_textureHeight = 0.0f;
    bool m_seekPending = false;
    int m_seekFrame = 0;
    bool m_prepared = false;
    int m_bufferIndex = 0;
    GLuint m_planes[4][2] = {};
};

}  // namespace engine
