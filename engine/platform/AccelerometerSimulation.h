#pragma once
// A development stand-in for the accelerometer: samples arrive as UDP datagrams on the
// loopback address and reach the delegate on the thread that created the simulation.
//
// A sample is one datagram of five comma-separated fields, "tag,timestamp,x,y,z", such as
// "t,1.0,0.1,-0.2,0.98": the tag is ignored, the other four are decimal numbers. Anything
// else is dropped.
//
// The simulation is off unless the development setting turns it on. While on, it takes the
// place of the platform's accelerometer for every caller of sharedAccelerometer and
// listens; turned off, its thread ends and its socket closes.

#include "engine/platform/UIAccelerometer.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class UIAccelerationSimulation : public UIAcceleration {
public:
    void initWithTimestamp(double timestamp, double x, double y, double z)
    {
        m_timestamp = timestamp;
        m_x = x;
        m_y = y;
        m_z = z;
    }
};

class AccelerometerSimulation : public UIAccelerometer {
public:
    static constexpr uint16_t kDefaultPort = 10552;
    // Room for the longest datagram taken; longer ones are dropped, not cut short.
    static constexpr size_t kMaxDatagramBytes = 1024;

    // The development setting. Turning it on with port 0 listens on a port the system picks
    // (see localPort). Answers false when the socket could not be opened; the setting is
    // then left off.
    static bool setSimulationEnabled(bool enabled, uint16_t port = kDefaultPort);
    static bool isSimulationEnabled();

    // The process-wide instance, made on first use by the thread that becomes its
    // delivery thread.
    static AccelerometerSimulation* getAccelerometer();

    void setDelegate(UIAccelerometerDelegate* delegate) override;
    UIAccelerometerDelegate* delegate() const override;
    // Samples come when they are sent; the interval has no effect.
    void setUpdateInterval(double) override {}

    bool isListening() const { return m_udpSocket >= 0; }
    uint16_t localPort() const { return m_localPort; }
    // The address the socket is bound to, in dotted form; empty while not listening.
    std::string localAddress() const;

    // A received text: queued for the delivery thread when called elsewhere, delivered at
    // once on it.
    void processNotification(const std::string& text);
    // On the delivery thread: delivers the queued texts in arrival order.
    void handleMachMessage();

    // Reads "tag,timestamp,x,y,z" into out[0..3]; false for anything else.
    static bool parseSample(const std::string& text, double out[4]);

private:
    AccelerometerSimulation();

    bool initialize(uint16_t port);
    void shutdown();
    void threadLoop();
    void deliver(const std::string& text);

    int m_udpSocket = -1;
    int m_wakePipe[2] = {-1, -1};
    uint16_t m_localPort = 0;
    std::thread m_thread;
    std::atomic<bool> m_isExiting{false};
    std::atomic<UIAccelerometerDelegate*> m_accelDelegate{nullptr};
    UIAccelerationSimulation m_accObject;
    std::deque<std::string> m_notifications;
    std::thread::id m_notificationThread;
    std::mutex m_notificationLock;
};

} // namespace engine
