#include "app/ClientShots.h"

#include "engine/CCDirector.h"
#include "engine/platform/FramePacer.h"

#include <csignal>
#include <cstdlib>
#include <functional>

#include <signal.h>

namespace {
volatile std::sig_atomic_t s_interruptSignal = 0;

extern "C" void clientInterruptHandler(int signal)
{
    s_interruptSignal = signal;
}
} // namespace

void watchClientInterrupts()
{
    struct sigaction action {};
    action.sa_handler = clientInterruptHandler;
    sigemptyset(&action.sa_mask);
    // Writes in progress finish (an image file is completed or removed by its writer).
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int clientInterruptSignal()
{
    return s_interruptSignal;
}

void endWithClientInterrupt()
{
    const int signal = s_interruptSignal ? s_interruptSignal : SIGTERM;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

void runClientFramesWhile(int frames, const std::function<bool()>& goOn)
{
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const unsigned int last = director->getTotalFrames() + static_cast<unsigned int>(frames);
    engine::FramePacer::shared()->runRealTime([&] {
        return s_interruptSignal == 0 && engine::FramePacer::shared()->linkCount() > 0 &&
               director->getTotalFrames() < last && goOn();
    });
}
