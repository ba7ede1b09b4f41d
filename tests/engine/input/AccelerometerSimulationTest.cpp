#include "engine/platform/AccelerometerDispatcher.h"
#include "engine/platform/AccelerometerSimulation.h"
#include "engine/platform/CCAccelerometer.h"
#include "engine/platform/MainRunLoop.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

class SampleRecorder : public CCAccelerometerDelegate {
public:
    void didAccelerate(CCAcceleration* a) override
    {
        samples.push_back(*a);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<CCAcceleration> samples;
    std::vector<std::thread::id> threads;
};

// Sends one datagram to the loopback port.
void sendDatagram(uint16_t port, const std::string& text)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const ssize_t sent = sendto(fd, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    close(fd);
    ASSERT_EQ(sent, static_cast<ssize_t>(text.size()));
}

// Drains the main run loop until `count` samples arrived or two seconds passed.
void pumpUntil(const SampleRecorder& recorder, size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (recorder.samples.size() < count && std::chrono::steady_clock::now() < deadline) {
        MainRunLoop::drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(AccelerometerSimulationTest, ParsesOnlyTheExactSampleForm)
{
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"t,1.0,0.1,-0.2,0.98", true},
        {",1,2,3,4", true},
        {"t,1e2,0,0,-1.5e-3", true},
        {"t,1.0,0.1,-0.2", false},          // too few fields
        {"t,1.0,0.1,-0.2,0.98,5", false},   // too many
        {"t,1.0,0.1,,0.98", false},         // empty field
        {"t,1.0,0.1,-0.2,0.98\n", false},   // trailing text
        {"t, 1.0,0.1,-0.2,0.98", false},    // padding
        {"t,1.0,abc,-0.2,0.98", false},
        {"t,nan,0,0,0", false},
        {"t,inf,0,0,0", false},
        {"t,0x10,0,0,0", false},
        {"", false},
    };
    for (const Case& c : cases) {
        double values[4] = {};
        EXPECT_EQ(AccelerometerSimulation::parseSample(c.text, values), c.accepted) << c.text;
    }
    double values[4] = {};
    ASSERT_TRUE(AccelerometerSimulation::parseSample("t,1.0,0.1,-0.2,0.98", values));
    EXPECT_DOUBLE_EQ(values[0], 1.0);
    EXPECT_DOUBLE_EQ(values[1], 0.1);
    EXPECT_DOUBLE_EQ(values[2], -0.2);
    EXPECT_DOUBLE_EQ(values[3], 0.98);
}

TEST(AccelerometerSimulationTest, ALoopbackDatagramReachesTheEngineReceiverOnTheMainThread)
{
    MainRunLoop::clear();
    UIAccelerometer* platform = UIAccelerometer::sharedAccelerometer();
    ASSERT_TRUE(AccelerometerSimulation::setSimulationEnabled(true, 0));
    AccelerometerSimulation* simulation = AccelerometerSimulation::getAccelerometer();
    ASSERT_TRUE(simulation->isListening());
    EXPECT_EQ(UIAccelerometer::sharedAccelerometer(), simulation) << "the simulation stands in for the platform's";

    SampleRecorder recorder;
    CCAccelerometer facade;
    facade.setDelegate(&recorder);
    const uint16_t port = simulation->localPort();

    // Malformed, empty and oversized datagrams are dropped; the good ones arrive in order.
    sendDatagram(port, "t,1.0,0.1,-0.2");
    sendDatagram(port, "");
    sendDatagram(port, "t,9,9,9,9" + std::string(2000, '0'));
    sendDatagram(port, "t,1.0,0.1,-0.2,0.98");
    sendDatagram(port, "t,2.0,0.3,0.4,0.5");
    pumpUntil(recorder, 2);

    ASSERT_EQ(recorder.samples.size(), 2u);
    EXPECT_DOUBLE_EQ(recorder.samples[0].timestamp, 1.0);
    EXPECT_DOUBLE_EQ(recorder.samples[0].x, 0.1);
    EXPECT_DOUBLE_EQ(recorder.samples[0].y, -0.2);
    EXPECT_DOUBLE_EQ(recorder.samples[0].z, 0.98);
    EXPECT_DOUBLE_EQ(recorder.samples[1].timestamp, 2.0);
    EXPECT_EQ(recorder.threads[0], std::this_thread::get_id());

    facade.setDelegate(nullptr);
    ASSERT_TRUE(AccelerometerSimulation::setSimulationEnabled(false));
    EXPECT_FALSE(simulation->isListening()) << "turning the setting off closes the socket";
    EXPECT_EQ(UIAccelerometer::sharedAccelerometer(), platform);
}

TEST(AccelerometerSimulationTest, ListensOnLoopbackOnlyAndOnlyWhileOn)
{
    AccelerometerSimulation* simulation = AccelerometerSimulation::getAccelerometer();
    EXPECT_FALSE(AccelerometerSimulation::isSimulationEnabled());
    EXPECT_FALSE(simulation->isListening());

    ASSERT_TRUE(AccelerometerSimulation::setSimulationEnabled(true, 0));
    EXPECT_EQ(simulation->localAddress(), "127.0.0.1");
    EXPECT_NE(simulation->localPort(), 0);
    ASSERT_TRUE(AccelerometerSimulation::setSimulationEnabled(false));
    EXPECT_FALSE(simulation->isListening());
    EXPECT_EQ(simulation->localAddress(), "");

    // On again after off: a fresh socket and thread.
    ASSERT_TRUE(AccelerometerSimulation::setSimulationEnabled(true, 0));
    EXPECT_TRUE(simulation->isListening());
    ASSERT_TRUE(AccelerometerSimulation::setSimulationEnabled(false));
}

TEST(AccelerometerDispatcherTest, SamplesAreTurnedForTheInterfaceOrientation)
{
    struct Case {
        int orientation;
        double x, y;
    };
    // Received x = 0.25, y = 0.5.
    const Case cases[] = {
        {UIInterfaceOrientationPortrait, 0.25, 0.5},
        {UIInterfaceOrientationPortraitUpsideDown, -0.5, -0.25},
        {UIInterfaceOrientationLandscapeRight, -0.5, 0.25},
        {UIInterfaceOrientationLandscapeLeft, 0.5, -0.25},
    };
    SampleRecorder recorder;
    AccelerometerDispatcher* dispatcher = AccelerometerDispatcher::sharedAccelerometerDispather();
    dispatcher->addDelegate(&recorder);
    UIAccelerationSimulation sample;
    sample.initWithTimestamp(3.0, 0.25, 0.5, 1.0);
    for (const Case& c : cases) {
        AccelerometerDispatcher::setInterfaceOrientation(c.orientation);
        dispatcher->accelerometerDidAccelerate(nullptr, &sample);
        ASSERT_FALSE(recorder.samples.empty());
        EXPECT_DOUBLE_EQ(recorder.samples.back().x, c.x) << c.orientation;
        EXPECT_DOUBLE_EQ(recorder.samples.back().y, c.y) << c.orientation;
        EXPECT_DOUBLE_EQ(recorder.samples.back().z, 1.0);
    }
    AccelerometerDispatcher::setInterfaceOrientation(UIInterfaceOrientationPortrait);
    dispatcher->addDelegate(nullptr);
    dispatcher->accelerometerDidAccelerate(nullptr, &sample);
    EXPECT_EQ(recorder.samples.size(), 4u) << "no receiver, no sample";
}

} // namespace
