#include "Classes/data/movie/CCManaTexture.h"

#include "engine/shaders/ccGLStateCache.h"

#include <cstring>

namespace engine {

CCManaTexture* CCManaTexture::create()
{
    return new CCManaTexture();
}

CCManaTexture::~CCManaTexture()
{
    deletePlaneTextures();
    if (m_player != 0) {
        crimana::stop(m_player);
        crimana::destroyPlayer(m_player);
    }
}

bool CCManaTexture::initWithFile(const std::string& path, crifs::BinderHn binder)
{
    if (path.empty() || path.size() >= sizeof(m_fileName)) return false;
    m_frame = crimana::FrameInfo();
    m_frame.frameNo = -1;
    const crimana::PlayerHn player = crimana::createPlayer();
    if (player == 0) return false;
    crimana::setFramePoolCount(player, 4);
    crimana::setLoop(player, false);
    std::memcpy(m_fileName, path.c_str(), path.size() + 1);
    if (!crimana::setFile(player, binder, m_fileName)) {
        crimana::destroyPlayer(player);
        m_fileName[0] = '\0';
        return false;
    }
    crimana::decodeHeader(player);
    m_player = player;
    m_state = 1;
    return true;
}

int CCManaTexture::getStatus() const
{
    return holdsMovie() ? static_cast<int>(crimana::getStatus(m_player)) : crimana::kStop;
}

int CCManaTexture::getCurrentFrame() const
{
    return holdsMovie() ? crimana::getCurrentFrame(m_player) : -1;
}

bool CCManaTexture::getTime(std::uint64_t* count, std::uint64_t* unit) const
{
    if (holdsMovie()) return crimana::getTime(m_player, count, unit);
    if (count != nullptr) *count = 0;
    if (unit != nullptr) *unit = 0;
    return false;
}

void CCManaTexture::setVolume(float volume)
{
    if (holdsMovie()) crimana::setVolume(m_player, volume);
}

float CCManaTexture::getVolume() const
{
    return holdsMovie() ? crimana::getVolume(m_player) : 0.0f;
}

int CCManaTexture::powerOfTwoAtLeast(int size)
{
    int n = 2;
    while (n < size && n < (1 << 30)) n *= 2;
    return n;
}

void CCManaTexture::createPlaneTextures(GLuint* ids, int unit, int width, int height)
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glGenTextures(2, ids);
    for (int i = 0; i < 2; ++i) {
        ccGLBindTexture2DN(static_cast<GLuint>(unit), ids[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE, width, height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
    }
    ccGLBindTexture2DN(static_cast<GLuint>(unit), 0);
    glActiveTexture(GL_TEXTURE0);
}

void CCManaTexture::deletePlaneTextures()
{
    for (auto& pair : m_planes) {
        for (GLuint& id : pair) {
            if (id != 0) ccGLDeleteTexture(id);
            id = 0;
        }
    }
}

void CCManaTexture::update(float)
{
    if (!holdsMovie()) return;
    m_lastStatus = crimana::getStatus(m_player);
    crimana::MovieHeader info;
    // A player restarted after an error decodes its header on the way to playing.
    const bool headerDecoded = m_lastStatus == crimana::kWaitPrep || m_lastStatus == crimana::kPlaying;
    if (headerDecoded && !m_prepared && crimana::getMovieInfo(m_player, &info)) {
        m_hasAlpha = info.hasAlpha;
        m_movieWidth = static_cast<int>(info.width);
        m_movieHeight = static_cast<int>(info.height);
        const int tw = powerOfTwoAtLeast(m_movieWidth);
        const int th = powerOfTwoAtLeast(m_movieHeight);
        m_textureWidth = static_cast<float>(tw);
        m_textureHeight = static_cast<float>(th);
        createPlaneTextures(m_planes[kPlaneY], 0, tw, th);
        createPlaneTextures(m_planes[kPlaneU], 1, tw / 2, th / 2);
        createPlaneTextures(m_planes[kPlaneV], 2, tw / 2, th / 2);
        if (m_hasAlpha) createPlaneTextures(m_planes[kPlaneA], 3, tw, th);
        crimana::start(m_player);
        m_prepared = true;
    } else if (m_lastStatus == crimana::kError) {
        crimana::stop(m_player);
        crimana::start(m_player);
    } else if (m_lastStatus == crimana::kStop && m_seekPending) {
        crimana::setSeekPosition(m_player, m_seekFrame);
        crimana::start(m_player);
        m_seekPending = false;
    }
}

void CCManaTexture::uploadPlane(GLuint texture, int unit, const crimana::Plane& plane)
{
    if (plane.data == nullptr) return;
    ccGLBindTexture2DN(static_cast<GLuint>(unit), texture);
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(plane.width), static_cast<GLsizei>(plane.height),
                    GL_LUMINANCE, GL_UNSIGNED_BYTE, plane.data);
}

void CCManaTexture::uploadFrame(const GLuint (&planes)[4][2], int set, const crimana::FrameInfo& frame, bool alpha)
{
    uploadPlane(planes[kPlaneY][set], 0, frame.y);
    uploadPlane(planes[kPlaneU][set], 1, frame.u);
    uploadPlane(planes[kPlaneV][set], 2, frame.v);
    if (alpha) uploadPlane(planes[kPlaneA][set], 3, frame.a);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glActiveTexture(GL_TEXTURE0);
}

bool CCManaTexture::fetchFrame()
{
    if (!fetchFrameInto(m_planes, m_bufferIndex ^ 1)) return false;
    m_bufferIndex ^= 1;
    return true;
}

bool CCManaTexture::fetchFrameInto(const GLuint (&planes)[4][2], int set)
{
    if (!holdsMovie() || !m_prepared || !crimana::getFrame(m_player, &m_frame)) return false;
    uploadFrame(planes, set, m_frame, m_hasAlpha);
    crimana::releaseFrame(m_player, &m_frame);
    m_frame.frameNo = -1;
    return true;
}

bool CCManaTexture::updateFrame()
{
    if (!holdsMovie()) return false;
    update(0.0f);
    return fetchFrame();
}

void CCManaTexture::stop()
{
    if (holdsMovie()) crimana::stop(m_player);
}

void CCManaTexture::restart()
{
    if (holdsMovie()) crimana::start(m_player);
}

void CCManaTexture::seek(int frame)
{
    if (!holdsMovie()) return;
    crimana::stop(m_player);
    m_seekFrame = frame;
    m_seekPending = true;
}

void CCManaTexture::requestStopWithValue(int value)
{
    seek(value);
}

void CCManaTexture::pausePlayer(bool held)
{
    if (holdsMovie()) crimana::pause(m_player, held);
}

}  // namespace engine
