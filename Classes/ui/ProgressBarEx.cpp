#include "Classes/ui/ProgressBarEx.h"

#include "Classes/ui/GameLayer.h"
#include "Classes/ui/NodeHelpers.h"

#include "engine/misc_nodes/CCProgressTimer.h"

#include <algorithm>

using engine::CCPoint;

ProgressBarEx* ProgressBarEx::create()
{
    auto* bar = new ProgressBarEx();
    bar->init();
    bar->autorelease();
    return bar;
}

ProgressBarEx::~ProgressBarEx()
{
    if (m_gauge)
        m_gauge->release();
}

void ProgressBarEx::setPosition(float x, float y)
{
    m_position = CCPoint(x, y);
    m_secondPosition = CCPoint(x, y);
}

void ProgressBarEx::setGaugeImage(engine::CCSprite* sprite)
{
    engine::CCProgressTimer* gauge = sprite ? engine::CCProgressTimer::create(sprite) : nullptr;
    if (gauge) {
        gauge->setType(engine::kCCProgressTimerTypeBar);
        gauge->retain();
    }
    if (m_gauge)
        m_gauge->release();
    m_gauge = gauge;
}

void ProgressBarEx::setProgress(float percent)
{
    if (m_frameImage)
        m_frameImage->setPosition(convertTopLeftPoint(m_position.x, m_position.y));
    if (!m_gauge)
        return;
    m_gauge->setAnchorPoint(CCPoint(0.0f, 1.0f));
    m_gauge->setBarChangeRate(CCPoint(1.0f, 0.0f));
    m_gauge->setPosition(convertTopLeftPoint(m_position.x + m_gaugeOffset.x, m_position.y + m_gaugeOffset.y));
    if (m_coverImage)
        m_coverImage->setPosition(convertTopLeftPoint(m_position.x + m_coverOffset.x, m_position.y + m_coverOffset.y));
    m_gauge->setMidpoint(m_fillFromRight ? CCPoint(1.0f, 0.0f) : CCPoint(0.0f, 0.0f));
    m_gauge->setPercentage(std::max(percent, 0.0f));
}

void ProgressBarEx::attachToLayer(int layerIndex, int zOrder)
{
    if (m_attached)
        return;
    m_attached = true;
    GameLayer* layers = GameLayer::shared();
    int z = zOrder;
    if (m_frameImage) {
        layers->addChildToLayer(layerIndex, z, m_frameImage);
        ++z;
    }
    if (m_gauge)
        layers->addChildToLayer(layerIndex, z, m_gauge);
    if (m_coverImage)
        layers->addChildToLayer(layerIndex, z + 1, m_coverImage);
}
