#include "Classes/data/movie/CCManaSprite.h"

#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/movie/CCMana.h"
#include "engine/CCDirector.h"
#include "engine/shaders/ccGLStateCache.h"

#include <GLES2/gl2ext.h>
#include <cmath>

namespace engine {

namespace {

constexpr float kManaDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace

void ManaProgramState::use(GLuint newProgram)
{
    program = newProgram;
    position = glGetAttribLocation(program, "a_Position");
    texCoord = glGetAttribLocation(program, "a_TexCoord");
    color = glGetAttribLocation(program, "a_Color");
    matrix = glGetUniformLocation(program, "u_ModelViewProjMatrix");
    samplers[0] = glGetUniformLocation(program, "texture_y");
    samplers[1] = glGetUniformLocation(program, "texture_u");
    samplers[2] = glGetUniformLocation(program, "texture_v");
    samplers[3] = glGetUniformLocation(program, "texture_a");
}

void ManaProgramState::chooseForAlpha(bool alpha)
{
    CCMana* host = CCMana::shared();
    if (alpha && program == host->getOpaqueProgram())
        use(host->getAlphaProgram());
    else if (!alpha && program == host->getAlphaProgram())
        use(host->getOpaqueProgram());
}

void ManaProgramState::bind(const GLuint (&planes)[4][2], int set, bool alpha, bool premultiplied, bool additive,
                            const float* mvp) const
{
    ccGLUseProgram(program);
    if (alpha) {
        glEnable(GL_BLEND);
        ccGLBlendFunc(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else if (additive) {
        glEnable(GL_BLEND);
        ccGLBlendFunc(GL_ONE, GL_ONE);
    } else {
        glDisable(GL_BLEND);
        ccGLBlendFunc(GL_ONE, GL_ZERO);
    }
    const int units = alpha ? 4 : 3;
    for (int unit = 0; unit < units; ++unit) {
        ccGLBindTexture2DN(static_cast<GLuint>(unit), planes[unit][set]);
        glUniform1i(samplers[unit], unit);
    }
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix4fv(matrix, 1, GL_FALSE, mvp);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
}

ManaBindingGuard::ManaBindingGuard()
{
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING_OES, &m_vao);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_texture);
    glGetIntegerv(GL_CURRENT_PROGRAM, &m_program);
}

ManaBindingGuard::~ManaBindingGuard()
{
    // Blending is left on as the engine's sprites expect it.
    glEnable(GL_BLEND);
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    ccGLBindTexture2DN(0, static_cast<GLuint>(m_texture));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_texture));
    ccGLUseProgram(static_cast<GLuint>(m_program));
    glUseProgram(static_cast<GLuint>(m_program));
    ccGLBindVAO(static_cast<GLuint>(m_vao));
}

void manaWindowProjection(float* m)
{
    const float ortho[16] = {2, 0, 0, 0, 0, -2, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    for (int i = 0; i < 16; ++i) m[i] = ortho[i];
}

void manaWindowSize(float& width, float& height)
{
    const CCSize& size = CCDirector::sharedDirector()->getWinSize();
    width = size.width;
    height = size.height;
    if (width > 0 && height > 0) return;
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    width = static_cast<float>(viewport[2] > 0 ? viewport[2] : 1);
    height = static_cast<float>(viewport[3] > 0 ? viewport[3] : 1);
}

CCManaSprite* CCManaSprite::createManaSprite()
{
    CCManaSprite* sprite = new CCManaSprite();
    if (!sprite->init()) {
        sprite->release();
        return nullptr;
    }
    sprite->setProgram(CCMana::shared()->getAlphaProgram());
    sprite->scheduleUpdate();
    sprite->autorelease();
    return sprite;
}

CCManaSprite* CCManaSprite::createWithTexture(CCManaTexture* texture)
{
    CCManaSprite* sprite = createManaSprite();
    if (sprite == nullptr) {
        if (texture != nullptr) texture->release();
        return nullptr;
    }
    sprite->m_texture = texture;
    sprite->m_mode = texture != nullptr ? kModeTexture : kModeNone;
    return sprite;
}

CCManaSprite* CCManaSprite::createWithFile(const std::string& path)
{
    CCManaTexture* texture = CCManaTexture::create();
    if (!texture->initWithFile(path, CriUtilFileLoader::shared()->getBinder())) {
        texture->release();
        return nullptr;
    }
    return createWithTexture(texture);
}

CCManaSprite::~CCManaSprite()
{
    // Mode 1 shows its movie texture's planes, which the texture deletes; mode 2 owns its own.
    deleteOwnPlanes();
    if (m_animator != nullptr) m_animator->release();
    if (m_texture != nullptr) {
        m_texture->stop();
        m_texture->release();
    }
    unscheduleUpdate();
}

void CCManaSprite::setAlphaMode(bool alpha)
{
    m_program.chooseForAlpha(alpha);
    m_hasAlpha = alpha;
}

void CCManaSprite::setFrameSize(float width, float height)
{
    m_movieWidth = width;
    m_movieHeight = height;
    m_textureWidth = static_cast<float>(CCManaTexture::powerOfTwoAtLeast(static_cast<int>(std::ceil(width))));
    m_textureHeight = static_cast<float>(CCManaTexture::powerOfTwoAtLeast(static_cast<int>(std::ceil(height))));
    setContentSize(CCSize(width * getScaleX(), height * getScaleY()));
    const float tu = (width - 1.0f) / m_textureWidth;
    const float tv = (height - 1.0f) / m_textureHeight;
    // Corners 0 and 1 are the bottom ones; plane rows run from the top.
    const float coords[4][2] = {{0, tv}, {tu, tv}, {0, 0}, {tu, 0}};
    for (int i = 0; i < 4; ++i) {
        m_quad[i].u = coords[i][0];
        m_quad[i].v = coords[i][1];
    }
}

void CCManaSprite::updateVertices(float windowWidth, float windowHeight)
{
    const CCPoint& position = getPosition();
    const float sw = m_movieWidth * getScaleX();
    const float sh = m_movieHeight * getScaleY();
    // Node angles are degrees.
    const float rx = getRotationX() * kManaDegreesToRadians;
    const float ry = getRotationY() * kManaDegreesToRadians;
    const float kx = std::tan(getSkewX() * kManaDegreesToRadians);
    const float ky = std::tan(getSkewY() * kManaDegreesToRadians);
    setContentSize(CCSize(sw, sh));
    const float offsets[4][2] = {
        {(-sw - sh * kx) / 2, (sh + sw * ky) / 2},
        {(sw - sh * kx) / 2, (sh - sw * ky) / 2},
        {(sh * kx - sw) / 2, (sw * ky - sh) / 2},
        {(sw + sh * kx) / 2, (-sw * ky - sh) / 2},
    };
    const ccColor3B& c = getDisplayedColor();
    const std::uint32_t color = static_cast<std::uint32_t>(c.r) | (static_cast<std::uint32_t>(c.g) << 8) |
                                (static_cast<std::uint32_t>(c.b) << 16) |
                                (static_cast<std::uint32_t>(getDisplayedOpacity()) << 24);
    for (int i = 0; i < 4; ++i) {
        const float dx = offsets[i][0];
        const float dy = offsets[i][1];
        m_quad[i].x = (position.x + std::cos(rx) * dx - std::sin(ry) * dy) / windowWidth;
        m_quad[i].y = (windowHeight - position.y + std::sin(rx) * dx + std::cos(ry) * dy) / windowHeight;
        m_quad[i].color = color;
    }
}

void CCManaSprite::update(float dt)
{
    if (m_mode == kModeAnimator) {
        if (m_stopped) return;
        if (m_animator != nullptr)
            advanceAnimation(dt);
        else if (m_texture != nullptr)
            followSourceTexture();
        return;
    }
    if (m_mode != kModeTexture || m_texture == nullptr) return;
    if (m_texture->updateFrame() && !m_prepared) {
        m_prepared = true;
        setFrameSize(static_cast<float>(m_texture->getMovieWidth()), static_cast<float>(m_texture->getMovieHeight()));
        m_hasAlpha = m_texture->hasAlpha();
        CCMana* host = CCMana::shared();
        m_program.use(m_hasAlpha ? host->getAlphaProgram() : host->getOpaqueProgram());
        const GLuint* sets[4] = {m_texture->getYTextures(), m_texture->getUTextures(), m_texture->getVTextures(),
                                 m_texture->getATextures()};
        for (int plane = 0; plane < 4; ++plane)
            for (int i = 0; i < 2; ++i) m_planes[plane][i] = sets[plane] != nullptr ? sets[plane][i] : 0;
    }
    m_bufferIndex = m_texture->getBufferIndex();
}

void CCManaSprite::draw()
{
    ManaBindingGuard guard;
    if ((m_mode != kModeTexture && m_mode != kModeAnimator) || !m_prepared || m_stopped) return;
    float width = 0;
    float height = 0;
    manaWindowSize(width, height);
    updateVertices(width, height);
    float mvp[16];
    manaWindowProjection(mvp);
    m_program.bind(m_planes, m_bufferIndex, m_hasAlpha, m_premultiplied, false, mvp);
    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const char* base = reinterpret_cast<const char*>(m_quad);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, sizeof(ManaVertex), base);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, sizeof(ManaVertex), base + 8);
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ManaVertex), base + 16);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++g_uNumberOfDraws;
}

void CCManaSprite::setAnimator(CCManaAnimator* animator)
{
    if (animator == nullptr || animator == m_animator) return;
    animator->retain();
    if (m_animator != nullptr) m_animator->release();
    m_animator = animator;
    m_elapsed = 0.0f;
    m_animationFrame = -1;
    const crimana::MovieHeader& info = animator->getMovieInfo();
    setUpOwnPlanes(static_cast<int>(info.width), static_cast<int>(info.height), animator->hasAlpha());
}

void CCManaSprite::setManaTexture(CCManaTexture* source)
{
    if (source == nullptr) return;
    if (source != m_texture) {
        source->retain();
        if (m_texture != nullptr) m_texture->release();
        m_texture = source;
    }
    // The texture is the mode-2 source from now on.
    if (m_animator != nullptr) {
        m_animator->release();
        m_animator = nullptr;
    }
    m_elapsed = 0.0f;
    m_animationFrame = -1;
    if (!m_ownsPlanes) {
        // Mode 1 borrowed the texture's planes: forget them, never delete them.
        for (auto& pair : m_planes) pair[0] = pair[1] = 0;
        m_prepared = false;
    }
    m_mode = kModeAnimator;
    if (source->isPrepared()) setUpOwnPlanes(source->getMovieWidth(), source->getMovieHeight(), source->hasAlpha());
}

void CCManaSprite::followSourceTexture()
{
    m_texture->update(0.0f);
    if (!m_texture->isPrepared()) return;
    setUpOwnPlanes(m_texture->getMovieWidth(), m_texture->getMovieHeight(), m_texture->hasAlpha());
    if (m_texture->fetchFrameInto(m_planes, m_bufferIndex ^ 1)) {
        m_bufferIndex ^= 1;
        m_animationFrame = m_texture->getCurrentFrame();
    }
}

void CCManaSprite::setUpOwnPlanes(int width, int height, bool alpha)
{
    const bool fits = m_ownsPlanes && m_movieWidth == static_cast<float>(width) &&
                      m_movieHeight == static_cast<float>(height) && m_hasAlpha == alpha;
    m_mode = kModeAnimator;
    if (fits) return;
    deleteOwnPlanes();
    setFrameSize(static_cast<float>(width), static_cast<float>(height));
    m_hasAlpha = alpha;
    CCMana* host = CCMana::shared();
    m_program.use(m_hasAlpha ? host->getAlphaProgram() : host->getOpaqueProgram());
    const int tw = static_cast<int>(m_textureWidth);
    const int th = static_cast<int>(m_textureHeight);
    CCManaTexture::createPlaneTextures(m_planes[0], 0, tw, th);
    CCManaTexture::createPlaneTextures(m_planes[1], 1, tw / 2, th / 2);
    CCManaTexture::createPlaneTextures(m_planes[2], 2, tw / 2, th / 2);
    if (m_hasAlpha) CCManaTexture::createPlaneTextures(m_planes[3], 3, tw, th);
    m_ownsPlanes = true;
    m_prepared = true;
}

void CCManaSprite::deleteOwnPlanes()
{
    if (!m_ownsPlanes) return;
    for (auto& pair : m_planes) {
        for (GLuint& id : pair) {
            if (id != 0) ccGLDeleteTexture(id);
            id = 0;
        }
    }
    m_ownsPlanes = false;
}

void CCManaSprite::advanceAnimation(float dt)
{
    if (m_animator == nullptr || m_animator->getFrameCount() == 0) return;
    const float duration = m_animator->getFrameDuration();
    const int count = m_animator->getFrameCount();
    const float length = duration * static_cast<float>(count);
    m_elapsed += dt;
    if (m_elapsed > 2.0f * length) m_elapsed -= length;
    int frame = static_cast<int>(m_elapsed / duration);
    if (frame >= count) frame = m_animator->isLooping() ? frame % count : 0;
    // The planes already hold this frame: upload only when it changes.
    if (frame == m_animationFrame) return;
    m_animationFrame = frame;
    m_bufferIndex ^= 1;
    CCManaTexture::uploadFrame(m_planes, m_bufferIndex, m_animator->getFrame(frame), m_hasAlpha);
}

void CCManaSprite::stopMovie()
{
    m_stopped = true;
    if (m_mode == kModeTexture && m_texture != nullptr) m_texture->stop();
}

}  // namespace engine
