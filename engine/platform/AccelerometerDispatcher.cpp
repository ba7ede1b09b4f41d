#include "engine/platform/AccelerometerDispatcher.h"

namespace engine {

namespace {
int s_orientation = UIInterfaceOrientationPortrait;
}

AccelerometerDispatcher* AccelerometerDispatcher::sharedAccelerometerDispather()
{
    static AccelerometerDispatcher* shared = new AccelerometerDispatcher();
    return shared;
}

void AccelerometerDispatcher::addDelegate(CCAccelerometerDelegate* delegate)
{
    m_delegate = delegate;
    UIAccelerometer::sharedAccelerometer()->setDelegate(delegate ? this : nullptr);
}

void AccelerometerDispatcher::setAccelerometerInterval(float seconds)
{
    UIAccelerometer::sharedAccelerometer()->setUpdateInterval(seconds);
}

void AccelerometerDispatcher::accelerometerDidAccelerate(UIAccelerometer*, UIAcceleration* acceleration)
{
    if (!m_delegate || !acceleration)
        return;
    m_acceleration.x = acceleration->x();
    m_acceleration.y = acceleration->y();
    m_acceleration.z = acceleration->z();
    m_acceleration.timestamp = acceleration->timestamp();

    const double tx = m_acceleration.x;
    switch (s_orientation) {
    case UIInterfaceOrientationPortraitUpsideDown:
        m_acceleration.x = -m_acceleration.y;
        m_acceleration.y = -tx;
        break;
    case UIInterfaceOrientationLandscapeRight:
        m_acceleration.x = -m_acceleration.y;
        m_acceleration.y = tx;
        break;
    case UIInterfaceOrientationLandscapeLeft:
        m_acceleration.x = m_acceleration.y;
        m_acceleration.y = -tx;
        break;
    default:
        break;
    }
    m_delegate->didAccelerate(&m_acceleration);
}

void AccelerometerDispatcher::setInterfaceOrientation(int orientation) { s_orientation = orientation; }
int AccelerometerDispatcher::interfaceOrientation() { return s_orientation; }

} // namespace engine
