#include "extensions/GUI/widgets/Slider.h"

#include "engine/sprite_nodes/CCSprite.h"
#include "engine/touch_dispatcher/CCTouch.h"
#include "extensions/GUI/widgets/WidgetRenderer.h"

namespace engine::ui {

Slider::Slider() = default;

Slider::~Slider()
{
    m_sliderEventListener = nullptr;
    m_sliderEventSelector = nullptr;
}

Slider* Slider::create()
{
    auto* slider = new Slider();
    if (slider->init()) {
        slider->autorelease();
        return slider;
    }
    delete slider;
    return nullptr;
}

bool Slider::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    return true;
}

void Slider::initRenderer()
{
    m_barRenderer = widgetCreateRenderer(false);
    m_progressBarRenderer = widgetCreateRenderer(false);
    m_progressBarRenderer->setAnchorPoint(CCPoint(0.0f, 0.5f));
    CCNodeRGBA::addChild(m_barRenderer, -3, -1);
    CCNodeRGBA::addChild(m_progressBarRenderer, -2, -1);
    m_slidBallNormalRenderer = CCSprite::create();
    m_slidBallPressedRenderer = CCSprite::create();
    m_slidBallPressedRenderer->setVisible(false);
    m_slidBallDisabledRenderer = CCSprite::create();
    m_slidBallDisabledRenderer->setVisible(false);
    m_slidBallRenderer = CCNode::create();
    m_slidBallRenderer->addChild(m_slidBallNormalRenderer);
    m_slidBallRenderer->addChild(m_slidBallPressedRenderer);
    m_slidBallRenderer->addChild(m_slidBallDisabledRenderer);
    CCNodeRGBA::addChild(m_slidBallRenderer, -1, -1);
}

void Slider::loadBarTexture(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_barRenderer, fileName, texType, m_capInsetsBarRenderer,
                               m_textureFile, m_barTexType))
        return;
    updateRGBAToRenderer(m_barRenderer);
    barRendererScaleChangedWithSize();
    progressBarRendererScaleChangedWithSize();
}

void Slider::loadProgressBarTexture(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_progressBarRenderer, fileName, texType, m_capInsetsProgressBarRenderer,
                               m_progressBarTextureFile, m_progressBarTexType))
        return;
    updateRGBAToRenderer(m_progressBarRenderer);
    m_progressBarRenderer->setAnchorPoint(CCPoint(0.0f, 0.5f));
    m_progressBarTextureSize = m_progressBarRenderer->getContentSize();
    progressBarRendererScaleChangedWithSize();
}

void Slider::loadSlidBallTextures(const char* normal, const char* pressed, const char* disabled, int texType)
{
    loadSlidBallTextureNormal(normal, texType);
    loadSlidBallTexturePressed(pressed, texType);
    loadSlidBallTextureDisabled(disabled, texType);
}

void Slider::loadSlidBallTextureNormal(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_slidBallNormalRenderer, fileName, texType, CCRect(),
                               m_slidBallNormalTextureFile, m_ballNTexType))
        return;
    updateRGBAToRenderer(m_slidBallNormalRenderer);
}

void Slider::loadSlidBallTexturePressed(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_slidBallPressedRenderer, fileName, texType, CCRect(),
                               m_slidBallPressedTextureFile, m_ballPTexType))
        return;
    updateRGBAToRenderer(m_slidBallPressedRenderer);
}

void Slider::loadSlidBallTextureDisabled(const char* fileName, int texType)
{
    if (!widgetLoadNamedTexture(m_slidBallDisabledRenderer, fileName, texType, CCRect(),
                               m_slidBallDisabledTextureFile, m_ballDTexType))
        return;
    updateRGBAToRenderer(m_slidBallDisabledRenderer);
}

void Slider::setScale9Enabled(bool enabled)
{
    if (enabled == m_scale9Enabled)
        return;
    m_scale9Enabled = enabled;
    CCNodeRGBA::removeChild(m_barRenderer, true);
    CCNodeRGBA::removeChild(m_progressBarRenderer, true);
    m_barRenderer = widgetCreateRenderer(enabled);
    m_progressBarRenderer = widgetCreateRenderer(enabled);
    m_progressBarRenderer->setAnchorPoint(CCPoint(0.0f, 0.5f));
    const std::string bar = m_textureFile, progress = m_progressBarTextureFile;
    loadBarTexture(bar.c_str(), m_barTexType);
    loadProgressBarTexture(progress.c_str(), m_progressBarTexType);
    CCNodeRGBA::addChild(m_barRenderer, -3, -1);
    CCNodeRGBA::addChild(m_progressBarRenderer, -2, -1);
    widgetSwitchScale9IgnoreSize(this, enabled, m_prevIgnoreSize);
    setCapInsetsBarRenderer(m_capInsetsBarRenderer);
    setCapInsetsProgressBarRenderer(m_capInsetsProgressBarRenderer);
}

void Slider::setIgnoreSize(bool ignore)
{
    if (m_scale9Enabled && ignore)
        return;
    Widget::setIgnoreSize(ignore);
    m_prevIgnoreSize = ignore;
}

void Slider::setCapInsets(const CCRect& capInsets)
{
    setCapInsetsBarRenderer(capInsets);
    setCapInsetsProgressBarRenderer(capInsets);
}

void Slider::setCapInsetsBarRenderer(const CCRect& capInsets)
{
    m_capInsetsBarRenderer = capInsets;
    if (m_scale9Enabled)
        widgetApplyCapInsets(m_barRenderer, capInsets);
}

void Slider::setCapInsetsProgressBarRenderer(const CCRect& capInsets)
{
    m_capInsetsProgressBarRenderer = capInsets;
    if (m_scale9Enabled)
        widgetApplyCapInsets(m_progressBarRenderer, capInsets);
}

void Slider::setPercent(int percent)
{
    if (percent > 100)
        percent = 100;
    if (percent < 0)
        percent = 0;
    m_percent = percent;
    const float res = float(percent) / 100.0f;
    const float dis = m_barLength * res;
    m_slidBallRenderer->setPosition(CCPoint(dis - m_barLength / 2.0f, 0.0f));
    if (m_scale9Enabled) {
        widgetSetPreferredSize(m_progressBarRenderer, CCSize(dis, m_progressBarTextureSize.height));
    } else if (auto* sprite = dynamic_cast<CCSprite*>(m_progressBarRenderer)) {
        CCRect rect = sprite->getTextureRect();
        rect.size.width = m_progressBarTextureSize.width * res;
        sprite->setTextureRect(rect, sprite->isTextureRectRotated(), rect.size);
    }
}

int Slider::percentFromNodeX(float x) const
{
    if (m_barLength <= 0.0f)
        return 0;
    return int((x + m_barLength / 2.0f) / m_barLength * 100.0f);
}

bool Slider::onTouchBegan(CCTouch* touch)
{
    const bool pass = Widget::onTouchBegan(touch);
    if (m_hitted) {
        const CCPoint local = convertToNodeSpace(m_touchStartPos);
        setPercent(percentFromNodeX(local.x));
        percentChangedEvent();
    }
    return pass;
}

void Slider::onTouchMoved(CCTouch* touch)
{
    m_touchMovePos = touch->getLocation();
    const CCPoint local = convertToNodeSpace(m_touchMovePos);
    m_slidBallRenderer->setPosition(CCPoint(local.x, 0.0f));
    setPercent(percentFromNodeX(local.x));
    percentChangedEvent();
}

void Slider::onTouchEnded(CCTouch* touch) { Widget::onTouchEnded(touch); }

void Slider::onTouchCancelled(CCTouch* touch) { Widget::onTouchCancelled(touch); }

void Slider::addEventListenerSlider(CCObject* target, SEL_SlidPercentChangedEvent selector)
{
    m_sliderEventListener = target;
    m_sliderEventSelector = selector;
}

void Slider::percentChangedEvent()
{
    if (m_sliderEventListener && m_sliderEventSelector)
        (m_sliderEventListener->*m_sliderEventSelector)(this, SliderEventPercentChanged);
}

const CCSize& Slider::getContentSize() const { return m_barRenderer->getContentSize(); }

CCNode* Slider::getVirtualRenderer() { return m_barRenderer; }

std::string Slider::getDescription() const { return "Slider"; }

void Slider::onSizeChanged()
{
    Widget::onSizeChanged();
    barRendererScaleChangedWithSize();
    progressBarRendererScaleChangedWithSize();
}

void Slider::barRendererScaleChangedWithSize()
{
    if (m_ignoreSize) {
        m_barRenderer->setScale(1.0f);
        m_size = m_barRenderer->getContentSize();
        m_barLength = m_size.width;
    } else {
        m_barLength = m_size.width;
        if (m_scale9Enabled)
            widgetSetPreferredSize(m_barRenderer, m_size);
        else
            widgetScaleRendererToSize(m_barRenderer, m_size);
    }
    setPercent(m_percent);
}

void Slider::progressBarRendererScaleChangedWithSize()
{
    if (m_ignoreSize) {
        if (!m_scale9Enabled) {
            const CCSize ptextureSize = m_progressBarTextureSize;
            if (ptextureSize.width > 0.0f && ptextureSize.height > 0.0f) {
                m_progressBarRenderer->setScaleX(m_size.width / ptextureSize.width);
                m_progressBarRenderer->setScaleY(m_size.height / ptextureSize.height);
            } else {
                // Nothing loaded yet: leave the progress image at its own size.
                m_progressBarRenderer->setScale(1.0f);
            }
        }
    } else if (m_scale9Enabled) {
        widgetSetPreferredSize(m_progressBarRenderer, m_size);
        m_progressBarTextureSize = m_progressBarRenderer->getContentSize();
    } else {
        const CCSize ptextureSize = m_progressBarTextureSize;
        if (ptextureSize.width <= 0.0f || ptextureSize.height <= 0.0f) {
            m_progressBarRenderer->setScale(1.0f);
            return;
        }
        m_progressBarRenderer->setScaleX(m_size.width / ptextureSize.width);
        m_progressBarRenderer->setScaleY(m_size.height / ptextureSize.height);
    }
    m_progressBarRenderer->setPosition(CCPoint(-m_barLength / 2.0f, 0.0f));
    setPercent(m_percent);
}

void Slider::onPressStateNormal()
{
    m_slidBallNormalRenderer->setVisible(true);
    m_slidBallPressedRenderer->setVisible(false);
    m_slidBallDisabledRenderer->setVisible(false);
}

void Slider::onPressStatePressed()
{
    m_slidBallNormalRenderer->setVisible(false);
    m_slidBallPressedRenderer->setVisible(true);
    m_slidBallDisabledRenderer->setVisible(false);
}

void Slider::onPressStateDisabled()
{
    m_slidBallNormalRenderer->setVisible(false);
    m_slidBallPressedRenderer->setVisible(false);
    m_slidBallDisabledRenderer->setVisible(true);
}

void Slider::updateTextureColor()
{
    for (CCNode* r : {m_barRenderer, m_progressBarRenderer, static_cast<CCNode*>(m_slidBallNormalRenderer),
                      static_cast<CCNode*>(m_slidBallPressedRenderer), static_cast<CCNode*>(m_slidBallDisabledRenderer)})
        updateColorToRenderer(r);
}

void Slider::updateTextureOpacity()
{
    for (CCNode* r : {m_barRenderer, m_progressBarRenderer, static_cast<CCNode*>(m_slidBallNormalRenderer),
                      static_cast<CCNode*>(m_slidBallPressedRenderer), static_cast<CCNode*>(m_slidBallDisabledRenderer)})
        updateOpacityToRenderer(r);
}

void Slider::updateTextureRGBA()
{
    updateTextureColor();
    updateTextureOpacity();
}

Widget* Slider::createCloneInstance() { return Slider::create(); }

void Slider::copySpecialProperties(Widget* widget)
{
    auto* model = dynamic_cast<Slider*>(widget);
    if (!model)
        return;
    m_prevIgnoreSize = model->m_prevIgnoreSize;
    setScale9Enabled(model->m_scale9Enabled);
    loadBarTexture(model->m_textureFile.c_str(), model->m_barTexType);
    loadProgressBarTexture(model->m_progressBarTextureFile.c_str(), model->m_progressBarTexType);
    loadSlidBallTextureNormal(model->m_slidBallNormalTextureFile.c_str(), model->m_ballNTexType);
    loadSlidBallTexturePressed(model->m_slidBallPressedTextureFile.c_str(), model->m_ballPTexType);
    loadSlidBallTextureDisabled(model->m_slidBallDisabledTextureFile.c_str(), model->m_ballDTexType);
    setPercent(model->getPercent());
}

} // namespace engine::ui
