#include "Classes/ui/GaugeFollower.h"

#include "Classes/ui/ProgressBar.h"
#include "Classes/util/text/ConvertHelpers.h"

#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCScheduler.h"

GaugeFollower* GaugeFollower::create(engine::CCNode* node, ProgressBar* gauge, float startX, float endX)
{
    if (node == nullptr || gauge == nullptr)
        return nullptr;
    auto* follower = new GaugeFollower();
    follower->m_node = node;
    follower->m_gauge = gauge;
    node->retain();
    gauge->retain();
    follower->m_startX = startX;
    follower->m_endX = endX;
    follower->autorelease();
    return follower;
}

GaugeFollower::~GaugeFollower()
{
    m_node->release();
    m_gauge->release();
}

void GaugeFollower::start()
{
    if (m_following)
        return;
    m_following = true;
    // The scheduler holds the follower while it runs.
    engine::CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(GaugeFollower::followNodeWithGauge), this, 0.0f, false);
}

void GaugeFollower::stop()
{
    if (!m_following)
        return;
    m_following = false;
    engine::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(GaugeFollower::followNodeWithGauge), this);
}

void GaugeFollower::followNodeWithGauge(float)
{
    const float x = m_node->getPositionX();
    m_gauge->setProgress(calcPercentage(m_endX - m_startX, m_endX - x));
    if (m_node->getRunningActionCount() == 0)
        stop();
}
