#include "Classes/ui/ProgressBar.h"

#include "Classes/ui/NodeHelpers.h"

#include <algorithm>
#include <cstdlib>

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

// The lower bound plus the system random number modulo the span, both ends included.
int progressBarRandomInRange(int low, int high)
{
    const int span = high - low + 1;
    return span > 0 ? low + std::rand() % span : low;
}

// The wanted size over the image size per axis; 1 on an axis whose wanted size is not above 0
// or whose image has no size.
float progressBarAxisScale(float wanted, float image)
{
    return wanted > 0.0f && image > 0.0f ? wanted / image : 1.0f;
}

} // namespace

ProgressBar* ProgressBar::create()
{
    auto* bar = new ProgressBar();
    bar->init();
    bar->autorelease();
    return bar;
}

void ProgressBar::setBarImage(CCNode* image)
{
    m_barImage = image;
    m_barImageSize = image ? image->getContentSize() : CCSize(0.0f, 0.0f);
}

void ProgressBar::setFrameImage(CCNode* image)
{
    m_frameImage = image;
    m_frameImageSize = image ? image->getContentSize() : CCSize(0.0f, 0.0f);
}

void ProgressBar::setPosition(float x, float y)
{
    m_framePosition = CCPoint(x, y);
    m_barPosition = CCPoint(x, y);
}

void ProgressBar::setProgress(float percent)
{
    percent = std::max(percent, 0.0f);
    if (m_frameImage) {
        m_frameImage->setScaleX(progressBarAxisScale(m_frameSize.width, m_frameImageSize.width));
        m_frameImage->setScaleY(progressBarAxisScale(m_frameSize.height, m_frameImageSize.height));
        m_frameImage->setAnchorPoint(CCPoint(0.0f, 1.0f));
        m_frameImage->setPosition(convertTopLeftPoint(m_framePosition.x, m_framePosition.y));
    }
    if (m_barImage) {
        const float sx = progressBarAxisScale(m_barSize.width, m_barImageSize.width);
        const float sy = progressBarAxisScale(m_barSize.height, m_barImageSize.height);
        float x = m_barPosition.x + m_barOffset.x;
        const float y = m_barPosition.y + m_barOffset.y;
        m_barImage->setAnchorPoint(CCPoint(0.0f, 1.0f));
        m_barImage->setScaleX(sx);
        m_barImage->setScaleY(sy);
        const float w = sx * (m_barImageSize.width / 100.0f * percent);
        setNodeWidth(m_barImage, w);
        if (m_fillFromRight)
            x += sx * m_barImageSize.width - w;
        m_barImage->setPosition(convertTopLeftPoint(x, y));
    }
    shakeStep();
}

void ProgressBar::draw()
{
    shakeStep();
}

void ProgressBar::shakeStep()
{
    if (!m_shaking || !m_barImage)
        return;
    const CCPoint& at = m_barImage->getPosition();
    m_barImage->setPosition(CCPoint(at.x + static_cast<float>(progressBarRandomInRange(-m_shakeX, m_shakeX)),
                                    at.y + static_cast<float>(progressBarRandomInRange(-m_shakeY, m_shakeY))));
    const bool last = m_shakeFrames <= 0;
    --m_shakeFrames;
    if (last) {
        m_shakeFrames = 0;
        m_shaking = false;
    }
}

void ProgressBar::shake(int frames, float amplitudeX, float amplitudeY)
{
    m_shaking = true;
    m_shakeX = static_cast<int>(amplitudeX);
    m_shakeY = static_cast<int>(amplitudeY);
    m_shakeFrames = frames;
}

void ProgressBar::setBarVisible(bool visible)
{
    setVisible(visible);
    if (m_frameImage)
        m_frameImage->setVisible(visible);
    if (m_barImage)
        m_barImage->setVisible(visible);
}

void ProgressBar::grayOut()
{
    grayOutNode(m_frameImage);
    grayOutNode(m_barImage);
}

void ProgressBar::restoreColor()
{
    restoreNodeColor(m_frameImage);
    restoreNodeColor(m_barImage);
}
