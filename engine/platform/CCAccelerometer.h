#pragma once
// The director's handle on the accelerometer: forwards to the shared dispatcher.

namespace engine {

class CCAccelerometerDelegate;

class CCAccelerometer {
public:
    CCAccelerometer() = default;
    ~CCAccelerometer() = default;

    void setDelegate(CCAccelerometerDelegate* delegate);
    void setAccelerometerInterval(float interval);
};

} // namespace engine
