#pragma once
// One accelerometer sample as the engine sees it, and the receiver of samples.

namespace engine {

struct CCAcceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

class CCAccelerometerDelegate {
public:
    virtual ~CCAccelerometerDelegate() = default;
    virtual void didAccelerate(CCAcceleration* acceleration) { (void)acceleration; }
};

} // namespace engine
