#include "engine/misc_nodes/CCProgressTimer.h"

#include "engine/CCDirector.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/CCShaderCache.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/sprite_nodes/CCSprite.h"
#include "engine/textures/CCTexture2D.h"

#include <cfloat>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine {

namespace {

// Slides the range [min, max], at most 1 wide, back inside [0, 1] without changing its width.
void shiftIntoUnitRange(float& min, float& max)
{
    if (min < 0.0f) {
        max += -min;
        min = 0.0f;
    }
    if (max > 1.0f) {
        min -= max - 1.0f;
        max = 1.0f;
    }
}

} // namespace

CCProgressTimer::CCProgressTimer() = default;

CCProgressTimer::~CCProgressTimer()
{
    std::free(m_pVertexData);
    if (m_pSprite)
        m_pSprite->release();
}

CCProgressTimer* CCProgressTimer::create(CCSprite* sprite)
{
    auto* timer = new (std::nothrow) CCProgressTimer();
    if (timer && timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

bool CCProgressTimer::initWithSprite(CCSprite* sprite)
{
    setPercentage(0.0f);
    freeVertexData();
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_eType = kCCProgressTimerTypeRadial;
    m_bReverseDirection = false;
    setMidpoint(CCPoint(0.5f, 0.5f));
    setBarChangeRate(CCPoint(1.0f, 1.0f));
    setSprite(sprite);
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
    return true;
}

void CCProgressTimer::freeVertexData()
{
    std::free(m_pVertexData);
    m_pVertexData = nullptr;
    m_nVertexDataCount = 0;
}

bool CCProgressTimer::allocateVertexData(int count)
{
    freeVertexData();
    m_pVertexData = static_cast<ccV2F_C4B_T2F*>(std::calloc(static_cast<size_t>(count), sizeof(ccV2F_C4B_T2F)));
    if (!m_pVertexData)
        return false;
    m_nVertexDataCount = count;
    return true;
}

void CCProgressTimer::setPercentage(float percentage)
{
    if (m_fPercentage == percentage)
        return;
    m_fPercentage = percentage < 0.0f ? 0.0f : (percentage > 100.0f ? 100.0f : percentage);
    updateProgress();
}

void CCProgressTimer::setSprite(CCSprite* sprite)
{
    if (sprite == m_pSprite)
        return;
    if (sprite)
        sprite->retain();
    if (m_pSprite)
        m_pSprite->release();
    m_pSprite = sprite;
    if (sprite)
        setContentSize(sprite->getContentSize() * sprite->getScaleMultiplier());
    freeVertexData();
}

void CCProgressTimer::setType(CCProgressTimerType type)
{
    if (type == m_eType)
        return;
    freeVertexData();
    m_eType = type;
}

void CCProgressTimer::setReverseProgress(bool reverse)
{
    if (reverse == m_bReverseDirection)
        return;
    m_bReverseDirection = reverse;
    freeVertexData();
}

void CCProgressTimer::setMidpoint(const CCPoint& midpoint)
{
    m_tMidpoint = CCPointClamp(midpoint, CCPointZero, CCPoint(1.0f, 1.0f));
}

const ccColor3B& CCProgressTimer::getColor()
{
    return m_pSprite ? m_pSprite->getColor() : CCNodeRGBA::getColor();
}

uint8_t CCProgressTimer::getOpacity()
{
    return m_pSprite ? m_pSprite->getOpacity() : CCNodeRGBA::getOpacity();
}

void CCProgressTimer::setColor(const ccColor3B& color)
{
    if (m_pSprite)
        m_pSprite->setColor(color);
    updateColor();
}

void CCProgressTimer::setOpacity(uint8_t opacity)
{
    if (m_pSprite)
        m_pSprite->setOpacity(opacity);
    updateColor();
}

void CCProgressTimer::updateColor()
{
    if (!m_pSprite || !m_pVertexData)
        return;
    const ccColor4B color = m_pSprite->getQuad().tl.colors;
    for (int i = 0; i < m_nVertexDataCount; ++i)
        m_pVertexData[i].colors = color;
}

void CCProgressTimer::updateProgress()
{
    switch (m_eType) {
    case kCCProgressTimerTypeRadial:
        updateRadial();
        break;
    case kCCProgressTimerTypeBar:
        updateBar();
        break;
    default:
        break;
    }
}

ccTex2F CCProgressTimer::textureCoordFromAlphaPoint(CCPoint alpha)
{
    if (!m_pSprite)
        return ccTex2F{0.0f, 0.0f};
    const ccV3F_C4B_T2F_Quad& quad = m_pSprite->getQuad();
    const CCPoint min(quad.bl.texCoords.u, quad.bl.texCoords.v);
    const CCPoint max(quad.tr.texCoords.u, quad.tr.texCoords.v);
    // The image lies turned in its texture: its x runs along the texture's y.
    if (m_pSprite->isTextureRectRotated())
        std::swap(alpha.x, alpha.y);
    return ccTex2F{min.x * (1 - alpha.x) + max.x * alpha.x, min.y * (1 - alpha.y) + max.y * alpha.y};
}

ccVertex2F CCProgressTimer::vertexFromAlphaPoint(CCPoint alpha)
{
    if (!m_pSprite)
        return ccVertex2F{0.0f, 0.0f};
    alpha = alpha * m_pSprite->getScaleMultiplier();
    const ccV3F_C4B_T2F_Quad& quad = m_pSprite->getQuad();
    const CCPoint min(quad.bl.vertices.x, quad.bl.vertices.y);
    const CCPoint max(quad.tr.vertices.x, quad.tr.vertices.y);
    return ccVertex2F{min.x * (1 - alpha.x) + max.x * alpha.x, min.y * (1 - alpha.y) + max.y * alpha.y};
}

CCPoint CCProgressTimer::boundaryTexCoord(int index)
{
    // The corners of the unit square a sweep passes, in sweep order from the top edge.
    static constexpr float kClockwise[4][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    static constexpr float kAnticlockwise[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    if (index < 0 || index >= 4)
        return CCPointZero;
    const float* corner = m_bReverseDirection ? kAnticlockwise[index] : kClockwise[index];
    return CCPoint(corner[0], corner[1]);
}

void CCProgressTimer::updateRadial()
{
    if (!m_pSprite)
        return;
    const float alpha = m_fPercentage / 100.0f;
    const float angle = 6.2831855f * (m_bReverseDirection ? alpha : 1.0f - alpha);

    const CCPoint topMid(m_tMidpoint.x, 1.0f);
    const CCPoint percentagePt = CCPointRotateByAngle(topMid, m_tMidpoint, angle);

    int index = 0;
    CCPoint hit;
    if (alpha == 0.0f) {
        hit = topMid;
        index = 0;
    } else if (alpha == 1.0f) {
        hit = topMid;
        index = 4;
    } else {
        float minT = FLT_MAX;
        for (int i = 0; i <= 4; ++i) {
            const int pIndex = (i + 3) % 4;
            CCPoint edgeA = boundaryTexCoord(i % 4);
            CCPoint edgeB = boundaryTexCoord(pIndex);
            // The top edge is split at the midpoint's x: it is both the first and last edge.
            if (i == 0)
                edgeB = CCPointLerp(edgeA, edgeB, 1 - m_tMidpoint.x);
            else if (i == 4)
                edgeA = CCPointLerp(edgeA, edgeB, 1 - m_tMidpoint.x);

            float s = 0.0f;
            float t = 0.0f;
            if (CCPointLineIntersect(edgeA, edgeB, m_tMidpoint, percentagePt, &s, &t)) {
                if ((i == 0 || i == 4) && !(0.0f <= s && s <= 1.0f))
                    continue;
                if (t >= 0.0f && t < minT) {
                    minT = t;
                    index = i;
                }
            }
        }
        hit = m_tMidpoint + (percentagePt - m_tMidpoint) * minT;
    }

    const int count = index + 3;
    if (count != m_nVertexDataCount) {
        if (!allocateVertexData(count))
            return;
        updateColor();
        m_pVertexData[0].texCoords = textureCoordFromAlphaPoint(m_tMidpoint);
        m_pVertexData[0].vertices = vertexFromAlphaPoint(m_tMidpoint);
        m_pVertexData[1].texCoords = textureCoordFromAlphaPoint(topMid);
        m_pVertexData[1].vertices = vertexFromAlphaPoint(topMid);
        for (int i = 0; i < index; ++i) {
            const CCPoint corner = boundaryTexCoord(i);
            m_pVertexData[i + 2].texCoords = textureCoordFromAlphaPoint(corner);
            m_pVertexData[i + 2].vertices = vertexFromAlphaPoint(corner);
        }
    } else {
        updateColor();
    }
    m_pVertexData[m_nVertexDataCount - 1].texCoords = textureCoordFromAlphaPoint(hit);
    m_pVertexData[m_nVertexDataCount - 1].vertices = vertexFromAlphaPoint(hit);
}

void CCProgressTimer::updateBar()
{
    if (!m_pSprite)
        return;
    const float alpha = m_fPercentage / 100.0f;
    const CCPoint offset = CCPoint((1.0f - m_tBarChangeRate.x) + alpha * m_tBarChangeRate.x,
                                   (1.0f - m_tBarChangeRate.y) + alpha * m_tBarChangeRate.y) *
                           0.5f;
    CCPoint min = m_tMidpoint - offset;
    CCPoint max = m_tMidpoint + offset;
    shiftIntoUnitRange(min.x, max.x);
    shiftIntoUnitRange(min.y, max.y);

    auto set = [this](int i, const CCPoint& a) {
        m_pVertexData[i].texCoords = textureCoordFromAlphaPoint(a);
        m_pVertexData[i].vertices = vertexFromAlphaPoint(a);
    };
    if (!m_bReverseDirection) {
        if (!m_pVertexData && !allocateVertexData(4))
            return;
        set(0, CCPoint(min.x, max.y));
        set(1, CCPoint(min.x, min.y));
        set(2, CCPoint(max.x, max.y));
        set(3, CCPoint(max.x, min.y));
    } else {
        if (!m_pVertexData) {
            if (!allocateVertexData(8))
                return;
            set(0, CCPoint(0, 1));
            set(1, CCPoint(0, 0));
            set(6, CCPoint(1, 1));
            set(7, CCPoint(1, 0));
        }
        set(2, CCPoint(min.x, max.y));
        set(3, CCPoint(min.x, min.y));
        set(4, CCPoint(max.x, max.y));
        set(5, CCPoint(max.x, min.y));
    }
    updateColor();
}

void CCProgressTimer::draw()
{
    if (!m_pVertexData || !m_pSprite)
        return;
    setUpDraw();
    const ccBlendFunc blend = m_pSprite->getBlendFunc();
    ccGLBlendFunc(blend.src, blend.dst);
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    CCTexture2D* texture = m_pSprite->getTexture();
    ccGLBindTexture2D(texture ? texture->getName() : 0);

    constexpr GLsizei kStride = sizeof(ccV2F_C4B_T2F);
    const auto* base = reinterpret_cast<const unsigned char*>(m_pVertexData);
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, kStride,
                          base + offsetof(ccV2F_C4B_T2F, vertices));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, kStride,
                          base + offsetof(ccV2F_C4B_T2F, texCoords));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          base + offsetof(ccV2F_C4B_T2F, colors));

    if (m_eType == kCCProgressTimerTypeRadial) {
        glDrawArrays(GL_TRIANGLE_FAN, 0, m_nVertexDataCount);
    } else if (m_eType == kCCProgressTimerTypeBar) {
        if (!m_bReverseDirection) {
            glDrawArrays(GL_TRIANGLE_STRIP, 0, m_nVertexDataCount);
        } else {
            glDrawArrays(GL_TRIANGLE_STRIP, 0, m_nVertexDataCount / 2);
            glDrawArrays(GL_TRIANGLE_STRIP, 4, m_nVertexDataCount / 2);
            ++g_uNumberOfDraws;
        }
    }
    ++g_uNumberOfDraws;
}

} // namespace engine
