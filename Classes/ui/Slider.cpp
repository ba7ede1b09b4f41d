#include "Classes/ui/Slider.h"

#include "Classes/data/files/FileManager.h"
#include "Classes/data/sound/VemraSoundPlayer.h"
#include "Classes/ui/GameSprite.h"
#include "Classes/ui/LayoutCacheUtil.h"
#include "Classes/ui/NodeHelpers.h"
#include "Classes/ui/SpriteFunctions.h"
#include "Classes/ui/TouchObject.h"

#include "Classes/util/RetainedSlot.h"
#include "engine/CCDirector.h"
#include "engine/sprite_nodes/CCSpriteBatchNode.h"
#include "engine/touch_dispatcher/CCTouch.h"

#include <algorithm>

using engine::CCNode;
using engine::CCPoint;

namespace {
constexpr float kSliderFillInset = 12.0f;

float sliderDisplayWidth(CCNode* node)
{
    return node ? node->getContentSize().width * node->getScaleX() * node->getScaleMultiplier() : 0.0f;
}

float sliderDisplayHeight(CCNode* node)
{
    return node ? node->getContentSize().height * node->getScaleY() * node->getScaleMultiplier() : 0.0f;
}

// The engine x of the node's left edge.
float sliderLeft(CCNode* node)
{
    return node->getPosition().x - sliderDisplayWidth(node) * node->getAnchorPoint().x;
}
} // namespace

Slider* Slider::create()
{
    auto* slider = new Slider();
    slider->init();
    slider->autorelease();
    return slider;
}

Slider::~Slider()
{
    for (CCNode* node : {m_bar, m_track, m_knob, m_fill})
        if (node)
            node->release();
    if (m_touchArea)
        m_touchArea->release();
}

void Slider::setPart(CCNode*& slot, CCNode* node)
{
    replaceRetained(slot, node);
}

void Slider::setTouchArea(TouchObject* area)
{
    if (area)
        area->retain();
    if (m_touchArea)
        m_touchArea->release();
    m_touchArea = area;
}

void Slider::initNumberSlider(Slider* slider, int layerIndex, int zOrder, TouchObject* touchArea, float x, float y)
{
    if (!slider)
        return;
    FileManager::shared()->addSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    engine::CCSpriteBatchNode* batch = LayoutCacheUtil::getBatchNode("image/ui/common/common.png", layerIndex, zOrder, 0);
    if (batch) {
        const CCPoint topLeft(0.0f, 1.0f);
        slider->setBar(addSprite(batch, "num_slider_bg.png", 1, topLeft, x, y));
        slider->setFill(addSprite(batch, "num_slider_gauge.png", 2, topLeft, x + 6.0f, y + 1.0f));
        slider->setTrack(addSprite(batch, "num_slider_frame.png", 2, topLeft, x - 2.0f, y - 6.0f));
        slider->setKnob(addSprite(batch, "num_slider_handle.png", 3, topLeft, x, y));
        if (slider->m_knob)
            slider->m_knob->setAnchorPoint(CCPoint(0.5f, 0.5f));
    }
    if (touchArea)
        slider->setTouchArea(touchArea);
    slider->updateFill();
}

void Slider::updateFill()
{
    if (!m_fill)
        return;
    const float range = m_maxValue - m_minValue;
    const float full = sliderDisplayWidth(m_bar) - kSliderFillInset;
    const float width = range == 0.0f ? full : (m_value - m_minValue) / range * full;
    setNodeWidth(m_fill, std::max(width, 0.0f));
}

float Slider::knobXForValue() const
{
    const float range = m_maxValue - m_minValue;
    if (!m_bar || range == 0.0f)
        return 0.0f;
    const float left = sliderLeft(m_bar);
    const float width = sliderDisplayWidth(m_bar);
    return std::clamp(left + width / range * (m_value - m_minValue), left, left + width);
}

void Slider::updateKnob()
{
    if (!m_knob)
        return;
    if (m_maxValue == m_minValue || !m_bar) {
        m_knob->setVisible(false);
        return;
    }
    const float top = m_bar->getPosition().y + sliderDisplayHeight(m_bar) * (1.0f - m_bar->getAnchorPoint().y);
    m_knob->setPosition(CCPoint(knobXForValue(), top - sliderDisplayHeight(m_bar) / 2.0f));
    m_knob->setVisible(true);
}

float Slider::valueForX(float x) const
{
    const float range = m_maxValue - m_minValue;
    CCNode* track = trackNode();
    const float width = sliderDisplayWidth(track);
    if (range == 0.0f || !track || width <= 0.0f)
        return m_minValue;
    const float perUnit = width / range;
    const float value = (x - sliderLeft(track) + perUnit * m_minValue) / perUnit;
    return std::clamp(value, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
}

void Slider::takeValueAt(engine::CCTouch* touch)
{
    const CCPoint gl = engine::CCDirector::sharedDirector()->convertToGL(touch->getLocationInView());
    m_value = valueForX(gl.x);
    updateFill();
    updateKnob();
}

bool Slider::onTouchBegan(engine::CCTouch* touch)
{
    if (!isTouchInTouchObject(m_touchArea, touch))
        return false;
    m_dragging = true;
    takeValueAt(touch);
    return true;
}

bool Slider::onTouch(engine::CCTouch* touch)
{
    if (!touch || !m_dragging)
        return false;
    takeValueAt(touch);
    return true;
}

bool Slider::onTouchEnded(engine::CCTouch* touch)
{
    if (!touch || !m_dragging)
        return false;
    m_dragging = false;
    takeValueAt(touch);
    VemraSoundPlayer::shared()->playDecideSe(true);
    return true;
}
