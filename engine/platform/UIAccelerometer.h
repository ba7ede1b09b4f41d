#pragma once
// The platform's accelerometer. This machine has no motion sensor, so the platform's own
// instance never reports a sample; a development stand-in can take its place for every
// caller of sharedAccelerometer by registering itself as the source.

namespace engine {

class UIAccelerometer;

class UIAcceleration {
public:
    virtual ~UIAcceleration() = default;
    double timestamp() const { return m_timestamp; }
    double x() const { return m_x; }
    double y() const { return m_y; }
    double z() const { return m_z; }

protected:
    double m_timestamp = 0.0;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

class UIAccelerometerDelegate {
public:
    virtual ~UIAccelerometerDelegate() = default;
    virtual void accelerometerDidAccelerate(UIAccelerometer* accelerometer, UIAcceleration* acceleration) = 0;
};

class UIAccelerometer {
public:
    virtual ~UIAccelerometer() = default;

    // The registered source when there is one, else the platform's own instance.
    static UIAccelerometer* sharedAccelerometer();

    // Which instance sharedAccelerometer answers; null restores the platform's own.
    using SourceProvider = UIAccelerometer* (*)();
    static void setSourceProvider(SourceProvider provider);

    virtual void setDelegate(UIAccelerometerDelegate* delegate) { m_delegate = delegate; }
    virtual UIAccelerometerDelegate* delegate() const { return m_delegate; }
    virtual void setUpdateInterval(double seconds) { m_updateInterval = seconds; }
    virtual double updateInterval() const { return m_updateInterval; }

protected:
    UIAccelerometer() = default;

private:
    UIAccelerometerDelegate* m_delegate = nullptr;
    double m_updateInterval = 0.0;
};

} // namespace engine
