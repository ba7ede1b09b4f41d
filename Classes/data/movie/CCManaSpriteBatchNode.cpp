#include "Classes/data/movie/CCManaSpriteBatchNode.h"

#include "Classes/data/files/CriUtilFileLoader.h"
#include "Classes/data/movie/CCMana.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/shaders/ccGLStateCache.h"

#include <GLES2/gl2ext.h>

namespace engine {

CCManaSpriteBatchNode* CCManaSpriteBatchNode::create()
{
    CCManaSpriteBatchNode* node = new CCManaSpriteBatchNode();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->setProgram(CCMana::shared()->getAlphaProgram());
    manaWindowProjection(node->m_matrix);
    glGenBuffers(2, node->m_buffers);
    node->scheduleUpdate();
    node->autorelease();
    return node;
}

CCManaSpriteBatchNode* CCManaSpriteBatchNode::createWithTexture(CCManaTexture* texture)
{
    CCManaSpriteBatchNode* node = create();
    if (node != nullptr && texture != nullptr) {
        texture->retain();
        node->m_texture = texture;
    }
    return node;
}

CCManaSpriteBatchNode* CCManaSpriteBatchNode::createWithFile(const char* path)
{
    CCManaSpriteBatchNode* node = create();
    if (node == nullptr || path == nullptr) return node;
    CCManaTexture* texture = CCManaTexture::create();
    if (texture->initWithFile(path, CriUtilFileLoader::shared()->getBinder()))
        node->m_texture = texture;
    else
        texture->release();
    return node;
}

CCManaSpriteBatchNode::~CCManaSpriteBatchNode()
{
    if (m_texture != nullptr) m_texture->release();
    if (m_buffers[0] != 0) glDeleteBuffers(2, m_buffers);
}

void CCManaSpriteBatchNode::setAlphaMode(bool alpha)
{
    m_program.chooseForAlpha(alpha);
    m_hasAlpha = alpha;
}

void CCManaSpriteBatchNode::setMovieSize(float width, float height)
{
    m_movieWidth = width;
    m_movieHeight = height;
    m_textureWidth = static_cast<float>(CCManaTexture::powerOfTwoAtLeast(static_cast<int>(width)));
    m_textureHeight = static_cast<float>(CCManaTexture::powerOfTwoAtLeast(static_cast<int>(height)));
}

void CCManaSpriteBatchNode::attachSprite(CCManaSprite* sprite)
{
    if (sprite == nullptr) return;
    addChild(sprite);
    sprite->setMovieName(getMovieName());
    sprite->setMode(CCManaSprite::kModeLinked);
    if (m_prepared) sprite->setFrameSize(m_movieWidth, m_movieHeight);
    m_vertices.clear();
    m_indices.clear();
}

std::string CCManaSpriteBatchNode::getMovieName() const
{
    return m_texture != nullptr && m_texture->holdsMovie() ? std::string(m_texture->getMovieFileName()) : std::string();
}

void CCManaSpriteBatchNode::update(float)
{
    if (m_texture != nullptr) {
        if (m_texture->updateFrame() && !m_prepared) {
            m_prepared = true;
            setMovieSize(static_cast<float>(m_texture->getMovieWidth()), static_cast<float>(m_texture->getMovieHeight()));
            m_hasAlpha = m_texture->hasAlpha();
            CCMana* host = CCMana::shared();
            m_program.use(m_hasAlpha ? host->getAlphaProgram() : host->getOpaqueProgram());
            const GLuint* sets[4] = {m_texture->getYTextures(), m_texture->getUTextures(), m_texture->getVTextures(),
                                     m_texture->getATextures()};
            for (int plane = 0; plane < 4; ++plane)
                for (int i = 0; i < 2; ++i) m_planes[plane][i] = sets[plane] != nullptr ? sets[plane][i] : 0;
            if (CCArray* children = getChildren()) {
                for (unsigned int i = 0; i < children->count(); ++i) {
                    auto* sprite = dynamic_cast<CCManaSprite*>(children->objectAtIndex(i));
                    if (sprite == nullptr) continue;
                    sprite->setFrameSize(m_movieWidth, m_movieHeight);
                    sprite->setAlphaMode(m_hasAlpha);
                }
            }
        }
        m_bufferIndex = m_texture->getBufferIndex();
    }
    CCArray* children = getChildren();
    if (!m_prepared || children == nullptr || children->count() == 0) {
        m_visible = 0;
        return;
    }
    float width = 0;
    float height = 0;
    manaWindowSize(width, height);
    m_vertices.clear();
    m_indices.clear();
    m_vertices.reserve(children->count() * 4);
    m_indices.reserve(children->count() * 6);
    std::uint32_t b = 0;
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* sprite = dynamic_cast<CCManaSprite*>(children->objectAtIndex(i));
        if (sprite == nullptr) continue;
        sprite->updateVertices(width, height);
        if (!sprite->isVisible()) continue;
        const ManaVertex* quad = sprite->getQuad();
        m_vertices.insert(m_vertices.end(), quad, quad + 4);
        for (std::uint32_t k : {0u, 1u, 2u, 1u, 2u, 3u}) m_indices.push_back(4 * b + k);
        ++b;
    }
    m_visible = static_cast<int>(b);
    GLint vao = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING_OES, &vao);
    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(ManaVertex)),
                 m_vertices.empty() ? nullptr : m_vertices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * sizeof(std::uint32_t)),
                 m_indices.empty() ? nullptr : m_indices.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    ccGLBindVAO(static_cast<GLuint>(vao));
}

void CCManaSpriteBatchNode::draw()
{
    ManaBindingGuard guard;
    if (!m_prepared || m_visible == 0) return;
    m_program.bind(m_planes, m_bufferIndex, m_hasAlpha, m_premultiplied, m_additive, m_matrix);
    ccGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, sizeof(ManaVertex), nullptr);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, sizeof(ManaVertex),
                          reinterpret_cast<const void*>(8));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ManaVertex),
                          reinterpret_cast<const void*>(16));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    glDrawElements(GL_TRIANGLES, m_visible * 6, GL_UNSIGNED_INT, nullptr);
    ++g_uNumberOfDraws;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void CCManaSpriteBatchNode::stopMovie()
{
    if (m_texture != nullptr) m_texture->stop();
}

void CCManaSpriteBatchNode::requestStopWithValue(int value)
{
    if (m_texture != nullptr) m_texture->requestStopWithValue(value);
}

void CCManaSpriteBatchNode::pauseMovie()
{
    if (m_texture != nullptr) m_texture->pausePlayer(true);
}

}  // namespace engine
