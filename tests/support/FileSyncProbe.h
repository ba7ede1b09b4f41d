#pragma once

// Stands in for fsync while a test runs (platform::setFileSyncForTesting): records which
// threads synced, can hold every sync until the test opens the gate (so a test sees the state
// "written but not yet durable" without any clock), and can fail syncs to play a failing disk.
// One probe at a time; it puts fsync back when it goes.

#include "platform/file_writer/AtomicFile.h"

#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace testsupport {

class FileSyncProbe {
public:
    FileSyncProbe()
    {
        state() = State{};
        platform::setFileSyncForTesting(&FileSyncProbe::sync);
    }
    ~FileSyncProbe()
    {
        open();
        platform::setFileSyncForTesting(nullptr);
    }
    FileSyncProbe(const FileSyncProbe&) = delete;
    FileSyncProbe& operator=(const FileSyncProbe&) = delete;

    // Syncs from now on wait until open() (or the probe's end).
    void hold()
    {
        std::lock_guard<std::mutex> lock(mutex());
        state().held = true;
    }
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex());
            state().held = false;
        }
        changed().notify_all();
    }
    // Blocks until a sync is waiting at the gate.
    void waitUntilHeldSync()
    {
        std::unique_lock<std::mutex> lock(mutex());
        changed().wait(lock, [] { return state().waiting > 0; });
    }
    // Syncs from now on fail with EIO.
    void failSyncs(bool fail)
    {
        std::lock_guard<std::mutex> lock(mutex());
        state().fail = fail;
    }
    std::size_t syncs() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return state().threads.size();
    }
    // Syncs run on `thread`.
    std::size_t syncsOn(std::thread::id thread) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        std::size_t count = 0;
        for (std::thread::id id : state().threads) count += id == thread ? 1 : 0;
        return count;
    }

private:
    struct State {
        bool held = false;
        bool fail = false;
        int waiting = 0;
        std::vector<std::thread::id> threads;
    };
    static State& state()
    {
        static State s_state;
        return s_state;
    }
    static std::mutex& mutex()
    {
        static std::mutex s_mutex;
        return s_mutex;
    }
    static std::condition_variable& changed()
    {
        static std::condition_variable s_changed;
        return s_changed;
    }
    static int sync(int fd)
    {
        std::unique_lock<std::mutex> lock(mutex());
        state().threads.push_back(std::this_thread::get_id());
        ++state().waiting;
        changed().notify_all();
        changed().wait(lock, [] { return !state().held; });
        --state().waiting;
        if (state().fail) {
            errno = EIO;
            return -1;
        }
        lock.unlock();
        return ::fsync(fd);
    }
};

}  // namespace testsupport
