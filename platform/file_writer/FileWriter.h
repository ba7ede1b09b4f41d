#pragma once
// The process's file writer: one background thread that makes files durable (sync, close,
// rename, folder sync) so the main thread never waits on the disk. Two kinds of work come to
// it: a finished download's temporary file, handed over whole, to be put in place of its
// destination; and the bytes of a whole-file atomic write (the account backup), with its
// removals, kept in order behind the writes of the same file.
//
// Jobs run one at a time in the order they were queued. Each ends with a yes/no that comes
// back to the main thread from deliver() (the transfer pump calls it every pump), never
// before the file is durable and renamed. Until then a read of a written path sees the queued
// bytes through pending(), so nothing reads a stale file. Tests drain the thread with
// waitIdle() or flush() instead of waiting on a clock. On destruction the queued jobs still
// run (a player file handed over is never dropped), then the thread is joined.

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class FileWriter {
public:
    using Ticket = std::uint64_t;
    // Called on the main thread from deliver(): true when the file is durable and in place.
    using Done = std::function<void(bool ok)>;

    static FileWriter& shared();

    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Takes over an open file whose bytes are all written: the thread flushes, syncs and closes
    // it, then renames `temporaryPath` over `destination`. On failure the temporary file is
    // deleted and the destination is as it was.
    Ticket commit(std::FILE* file, std::string temporaryPath, std::string destination, Done done = nullptr);
    // Replaces `path` atomically with `bytes` (temporary file with `mode`, sync, rename).
    Ticket write(std::string path, std::vector<unsigned char> bytes, unsigned int mode, Done done = nullptr);
    // Deletes `path` after the writes queued before; a missing file is no failure.
    Ticket remove(std::string path, Done done = nullptr);

    // What a read of `path` sees while a write or removal of it is queued or undelivered.
    enum class Pending { None, Written, Removed };
    // `contents` receives the bytes of the last queued write (Written only).
    Pending pending(const std::string& path, std::vector<unsigned char>* contents = nullptr) const;

    // The job's Done is never called. A commit that has not started yet is abandoned: its file
    // is closed and deleted, and the destination stays as it was.
    void forget(Ticket ticket);
    // Main thread: runs the Done of every job that ended, in the order they ended.
    void deliver();
    // Blocks until every queued job has run (their Done still waits for deliver()).
    void waitIdle();
    // waitIdle() then deliver(): a test's way to see every queued job finished.
    void flush();
    // True while a job is queued, running or undelivered.
    bool hasWork() const;

private:
    enum class Kind { Commit, Write, Remove };
    struct Job {
        Ticket ticket = 0;
        Kind kind = Kind::Write;
        std::FILE* file = nullptr;
        std::string temporaryPath;
        std::string path;
        std::vector<unsigned char> bytes;
        unsigned int mode = 0644;
    };
    struct Ended {
        Ticket ticket;
        bool ok;
    };
    struct PendingEntry {
        Ticket ticket = 0;
        Pending state = Pending::None;
        std::vector<unsigned char> bytes;
    };

    Ticket queue(Job job, Done done);
    void run();
    static bool perform(Job& job, bool abandoned);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a job queued or the writer stopping
    std::condition_variable m_idle;  // the queue ran dry
    std::deque<Job> m_jobs;
    std::vector<Ended> m_ended;
    std::set<Ticket> m_forgotten;
    std::map<Ticket, Done> m_done;
    std::map<std::string, PendingEntry> m_pending;
    Ticket m_nextTicket = 1;
    bool m_running = false;  // a job is being performed
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace platform
