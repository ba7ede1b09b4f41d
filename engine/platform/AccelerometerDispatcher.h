#pragma once
// Passes the shared accelerometer's samples to the one engine receiver, turned to match
// the interface orientation. Main thread only.

#include "engine/platform/CCAccelerometerDelegate.h"
#include "engine/platform/UIAccelerometer.h"

namespace engine {

// The interface orientations, with the platform's values.
enum UIInterfaceOrientation {
    UIInterfaceOrientationPortrait = 1,
    UIInterfaceOrientationPortraitUpsideDown = 2,
    UIInterfaceOrientationLandscapeRight = 3,
    UIInterfaceOrientationLandscapeLeft = 4,
};

class AccelerometerDispatcher : public UIAccelerometerDelegate {
public:
    static AccelerometerDispatcher* sharedAccelerometerDispather();

    // One receiver at a time; a new one replaces the old, null stops the samples.
    void addDelegate(CCAccelerometerDelegate* delegate);
    void setAccelerometerInterval(float seconds);
    void accelerometerDidAccelerate(UIAccelerometer* accelerometer, UIAcceleration* acceleration) override;

    CCAccelerometerDelegate* delegate_() const { return m_delegate; }
    const CCAcceleration& acceleration_() const { return m_acceleration; }

    // The status-bar orientation the samples are turned for; the view layer keeps it.
    static void setInterfaceOrientation(int orientation);
    static int interfaceOrientation();

private:
    AccelerometerDispatcher() = default;

    CCAccelerometerDelegate* m_delegate = nullptr;  // not owned
    CCAcceleration m_acceleration;
};

} // namespace engine
