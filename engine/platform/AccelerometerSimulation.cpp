#include "engine/platform/AccelerometerSimulation.h"

#include "engine/platform/CCCommon.h"
#include "engine/platform/MainRunLoop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

std::mutex s_settingLock;
bool s_enabled = false;
AccelerometerSimulation* s_instance = nullptr;

UIAccelerometer* simulationSource()
{
    return AccelerometerSimulation::getAccelerometer();
}

bool parseNumber(const char* first, const char* last, double& out)
{
    if (first == last)
        return false;
    const std::from_chars_result result = std::from_chars(first, last, out, std::chars_format::general);
    return result.ec == std::errc() && result.ptr == last && std::isfinite(out);
}

} // namespace

AccelerometerSimulation::AccelerometerSimulation()
    : m_notificationThread(std::this_thread::get_id())
{
}

AccelerometerSimulation* AccelerometerSimulation::getAccelerometer()
{
    std::lock_guard<std::mutex> guard(s_settingLock);
    if (!s_instance)
        s_instance = new AccelerometerSimulation();
    return s_instance;
}

bool AccelerometerSimulation::setSimulationEnabled(bool enabled, uint16_t port)
{
    AccelerometerSimulation* simulation = getAccelerometer();
    std::lock_guard<std::mutex> guard(s_settingLock);
    if (enabled == s_enabled)
        return true;
    if (enabled) {
        if (!simulation->initialize(port))
            return false;
        s_enabled = true;
        UIAccelerometer::setSourceProvider(&simulationSource);
    } else {
        s_enabled = false;
        UIAccelerometer::setSourceProvider(nullptr);
        simulation->shutdown();
    }
    return true;
}

bool AccelerometerSimulation::isSimulationEnabled()
{
    std::lock_guard<std::mutex> guard(s_settingLock);
    return s_enabled;
}

bool AccelerometerSimulation::initialize(uint16_t port)
{
    // Development input only: nothing outside this machine can reach it.
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        logMessage("accelerometer simulation socket: %s", std::strerror(errno));
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        logMessage("accelerometer simulation bind: %s", std::strerror(errno));
        close(fd);
        return false;
    }
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);

    if (pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        logMessage("accelerometer simulation pipe: %s", std::strerror(errno));
        close(fd);
        return false;
    }

    m_udpSocket = fd;
    m_localPort = ntohs(address.sin_port);
    m_isExiting = false;
    m_thread = std::thread(&AccelerometerSimulation::threadLoop, this);
    return true;
}

void AccelerometerSimulation::shutdown()
{
    m_isExiting = true;
    if (m_wakePipe[1] >= 0) {
        const char byte = 0;
        (void)!write(m_wakePipe[1], &byte, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    for (int* fd : {&m_udpSocket, &m_wakePipe[0], &m_wakePipe[1]}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
    m_localPort = 0;
    std::lock_guard<std::mutex> guard(m_notificationLock);
    m_notifications.clear();
}

void AccelerometerSimulation::threadLoop()
{
    char buffer[kMaxDatagramBytes + 1];
    pollfd fds[2] = {{m_udpSocket, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
    while (!m_isExiting) {
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents != 0 || m_isExiting)
            break;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        // MSG_TRUNC answers the datagram's full length, so an oversized one is recognised
        // and dropped rather than read as its first kilobyte.
        const ssize_t received = recv(m_udpSocket, buffer, kMaxDatagramBytes, MSG_TRUNC | MSG_DONTWAIT);
        if (received < 1 || static_cast<size_t>(received) > kMaxDatagramBytes)
            continue;
        buffer[received] = '\0';
        processNotification(std::string(buffer, static_cast<size_t>(received)));
    }
}

std::string AccelerometerSimulation::localAddress() const
{
    if (m_udpSocket < 0)
        return std::string();
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (getsockname(m_udpSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return std::string();
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
    return text;
}

void AccelerometerSimulation::setDelegate(UIAccelerometerDelegate* delegate)
{
    m_accelDelegate = delegate;
}

UIAccelerometerDelegate* AccelerometerSimulation::delegate() const
{
    return m_accelDelegate;
}

void AccelerometerSimulation::processNotification(const std::string& text)
{
    if (std::this_thread::get_id() != m_notificationThread) {
        {
            std::lock_guard<std::mutex> guard(m_notificationLock);
            m_notifications.push_back(text);
        }
        // The instance lives as long as the process, so the task may outlive a shutdown.
        MainRunLoop::post([this] { handleMachMessage(); });
        return;
    }
    deliver(text);
}

void AccelerometerSimulation::handleMachMessage()
{
    std::unique_lock<std::mutex> guard(m_notificationLock);
    while (!m_notifications.empty()) {
        std::string text = std::move(m_notifications.front());
        m_notifications.pop_front();
        guard.unlock();
        deliver(text);
        guard.lock();
    }
}

void AccelerometerSimulation::deliver(const std::string& text)
{
    double values[4];
    if (!parseSample(text, values))
        return;
    m_accObject.initWithTimestamp(values[0], values[1], values[2], values[3]);
    if (UIAccelerometerDelegate* receiver = m_accelDelegate.load())
        receiver->accelerometerDidAccelerate(this, &m_accObject);
}

bool AccelerometerSimulation::parseSample(const std::string& text, double out[4])
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* field = begin;
    int index = 0;
    for (const char* p = begin;; ++p) {
        if (p != end && *p != ',')
            continue;
        if (index > 4)
            return false;
        if (index > 0 && !parseNumber(field, p, out[index - 1]))
            return false;
        ++index;
        if (p == end)
            break;
        field = p + 1;
    }
    return index == 5;
}

} // namespace engine
