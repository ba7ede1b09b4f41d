#include "extensions/GUI/CCControlExtension/CCControlSwitchSprite.h"
#include "extensions/GUI/CCControlExtension/CCControlUtils.h"

#include "engine/label_nodes/CCLabelTTF.h"
#include "engine/misc_nodes/CCRenderTexture.h"
#include "engine/shaders/CCGLProgram.h"
#include "engine/shaders/ccGLStateCache.h"
#include "engine/shaders/ccShaders.h"
#include "engine/textures/CCTexture2D.h"

#include <cstddef>

namespace engine::extension {

CCControlSwitchSprite::CCControlSwitchSprite() = default;

CCControlSwitchSprite::~CCControlSwitchSprite()
{
    CC_SAFE_RELEASE(m_onSprite);
    CC_SAFE_RELEASE(m_offSprite);
    CC_SAFE_RELEASE(m_thumbSprite);
    CC_SAFE_RELEASE(m_onLabel);
    CC_SAFE_RELEASE(m_offLabel);
    CC_SAFE_RELEASE(m_maskTexture);
}

bool CCControlSwitchSprite::initWithMaskSprite(CCSprite* mask, CCSprite* onSprite, CCSprite* offSprite,
                                               CCSprite* thumb, CCLabelTTF* onLabel, CCLabelTTF* offLabel)
{
    if (!mask || !onSprite || !offSprite || !thumb)
        return false;
    if (!CCSprite::initWithTexture(mask->getTexture()))
        return false;
    m_onPosition = 0.0f;
    m_offPosition = thumb->getContentSize().width / 2 - onSprite->getContentSize().width;
    m_sliderXPosition = m_onPosition;

    setOnSprite(onSprite);
    setOffSprite(offSprite);
    setThumbSprite(thumb);
    setOnLabel(onLabel);
    setOffLabel(offLabel);
    addChild(m_thumbSprite);
    setMaskTexture(mask->getTexture());

    CCGLProgram* program = new CCGLProgram();
    if (!program->initWithVertexShaderByteArray(ccPositionTextureColor_vert, ccControlSwitch_frag)) {
        program->release();
        return false;
    }
    setShaderProgram(program);
    program->release();
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    if (!program->link())
        return false;
    program->updateUniforms();
    m_textureLocation = glGetUniformLocation(program->getProgram(), "u_texture");
    m_maskLocation = glGetUniformLocation(program->getProgram(), "u_mask");

    setContentSize(m_maskTexture->getContentSize());
    needsLayout();
    return true;
}

void CCControlSwitchSprite::setMaskTexture(CCTexture2D* texture) { controlAssignRetained(m_maskTexture, texture); }
void CCControlSwitchSprite::setOnSprite(CCSprite* sprite) { controlAssignRetained(m_onSprite, sprite); }
void CCControlSwitchSprite::setOffSprite(CCSprite* sprite) { controlAssignRetained(m_offSprite, sprite); }
void CCControlSwitchSprite::setThumbSprite(CCSprite* sprite) { controlAssignRetained(m_thumbSprite, sprite); }
void CCControlSwitchSprite::setOnLabel(CCLabelTTF* label) { controlAssignRetained(m_onLabel, label); }
void CCControlSwitchSprite::setOffLabel(CCLabelTTF* label) { controlAssignRetained(m_offLabel, label); }

void CCControlSwitchSprite::setSliderXPosition(float x)
{
    if (x <= m_offPosition)
        x = m_offPosition;
    else if (x >= m_onPosition)
        x = m_onPosition;
    m_sliderXPosition = x;
    needsLayout();
}

void CCControlSwitchSprite::updateTweenAction(float value, const char*) { setSliderXPosition(value); }

void CCControlSwitchSprite::needsLayout()
{
    const CCSize on = m_onSprite->getContentSize();
    const CCSize off = m_offSprite->getContentSize();
    const CCSize thumb = m_thumbSprite->getContentSize();
    const CCSize mask = m_maskTexture->getContentSize();

    m_onSprite->setPosition(CCPoint(on.width / 2 + m_sliderXPosition, on.height / 2));
    m_offSprite->setPosition(CCPoint(m_sliderXPosition + on.width + off.width / 2, off.height / 2));
    m_thumbSprite->setPosition(CCPoint(on.width + m_sliderXPosition, mask.height / 2));
    if (m_onLabel)
        m_onLabel->setPosition(CCPoint(m_onSprite->getPositionX() - thumb.width / 6, on.height / 2));
    if (m_offLabel)
        m_offLabel->setPosition(CCPoint(m_offSprite->getPositionX() + thumb.width / 6, off.height / 2));

    CCRenderTexture* strip =
        CCRenderTexture::create(static_cast<int>(mask.width), static_cast<int>(mask.height));
    if (!strip)
        return;
    strip->begin();
    m_onSprite->visit();
    m_offSprite->visit();
    if (m_onLabel)
        m_onLabel->visit();
    if (m_offLabel)
        m_offLabel->visit();
    strip->end();
    setTexture(strip->getSprite()->getTexture());
    setFlipY(true);
}

void CCControlSwitchSprite::draw()
{
    CCGLProgram* program = setUpDraw();
    if (!program)
        return;
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program->setUniformsForBuiltins();

    glActiveTexture(GL_TEXTURE0);
    ccGLBindTexture2DN(0, getTexture() ? getTexture()->getName() : 0);
    glUniform1i(m_textureLocation, 0);
    ccGLBindTexture2DN(1, m_maskTexture->getName());
    glUniform1i(m_maskLocation, 1);

    constexpr GLsizei kStride = sizeof(ccV3F_C4B_T2F);
    const ccV3F_C4B_T2F_Quad& quad = getQuad();
    const auto* base = reinterpret_cast<const unsigned char*>(&quad.tl);
    glVertexAttribPointer(kCCVertexAttrib_Position, 3, GL_FLOAT, GL_FALSE, kStride,
                          base + offsetof(ccV3F_C4B_T2F, vertices));
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, kStride,
                          base + offsetof(ccV3F_C4B_T2F, texCoords));
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          base + offsetof(ccV3F_C4B_T2F, colors));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace engine::extension
