#include "platform/file_writer/FileWriter.h"

#include "platform/file_writer/AtomicFile.h"

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace platform {

FileWriter& FileWriter::shared()
{
    static FileWriter s_writer;
    return s_writer;
}

FileWriter::~FileWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

FileWriter::Ticket FileWriter::commit(std::FILE* file, std::string temporaryPath, std::string destination, Done done)
{
    Job job;
    job.kind = Kind::Commit;
    job.file = file;
    job.temporaryPath = std::move(temporaryPath);
    job.path = std::move(destination);
    return queue(std::move(job), std::move(done));
}

FileWriter::Ticket FileWriter::write(std::string path, std::vector<unsigned char> bytes, unsigned int mode, Done done)
{
    Job job;
    job.kind = Kind::Write;
    job.path = std::move(path);
    job.bytes = std::move(bytes);
    job.mode = mode;
    return queue(std::move(job), std::move(done));
}

FileWriter::Ticket FileWriter::remove(std::string path, Done done)
{
    Job job;
    job.kind = Kind::Remove;
    job.path = std::move(path);
    return queue(std::move(job), std::move(done));
}

FileWriter::Ticket FileWriter::queue(Job job, Done done)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    job.ticket = m_nextTicket++;
    const Ticket ticket = job.ticket;
    if (job.kind != Kind::Commit) {
        PendingEntry& entry = m_pending[job.path];
        entry.ticket = ticket;
        entry.state = job.kind == Kind::Write ? Pending::Written : Pending::Removed;
        entry.bytes = job.kind == Kind::Write ? job.bytes : std::vector<unsigned char>();
    }
    if (done)
        m_done.emplace(ticket, std::move(done));
    m_jobs.push_back(std::move(job));
    // Started with the first job, so a process that never writes never has the thread.
    if (!m_thread.joinable())
        m_thread = std::thread(&FileWriter::run, this);
    m_wake.notify_one();
    return ticket;
}

FileWriter::Pending FileWriter::pending(const std::string& path, std::vector<unsigned char>* contents) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_pending.find(path);
    if (it == m_pending.end())
        return Pending::None;
    if (contents && it->second.state == Pending::Written)
        *contents = it->second.bytes;
    return it->second.state;
}

void FileWriter::forget(Ticket ticket)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done.erase(ticket);
    m_forgotten.insert(ticket);
}

void FileWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Queued work still runs when the writer stops: it holds the player's files.
        if (m_jobs.empty())
            return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        const bool abandoned = m_forgotten.count(job.ticket) != 0;
        m_running = true;
        lock.unlock();
        const bool ok = perform(job, abandoned);
        lock.lock();
        m_running = false;
        m_ended.push_back({job.ticket, ok});
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}

bool FileWriter::perform(Job& job, bool abandoned)
{
    switch (job.kind) {
    case Kind::Commit: {
        // The whole body is on the disk before the destination is replaced.
        const bool synced = !abandoned && std::fflush(job.file) == 0 && syncFile(::fileno(job.file)) == 0;
        const bool closed = std::fclose(job.file) == 0;
        job.file = nullptr;
        if (!synced || !closed) {
            ::unlink(job.temporaryPath.c_str());
            return false;
        }
        return replaceFile(job.temporaryPath, job.path);
    }
    case Kind::Write:
        return writeFileAtomically(job.path, job.bytes.data(), job.bytes.size(), job.mode);
    case Kind::Remove:
        return ::unlink(job.path.c_str()) == 0 || errno == ENOENT;
    }
    return false;
}

void FileWriter::deliver()
{
    std::vector<Ended> ended;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ended.swap(m_ended);
        for (const Ended& job : ended) {
            // The view of a path ends with the last job queued for it.
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                if (it->second.ticket == job.ticket) {
                    m_pending.erase(it);
                    break;
                }
            }
            m_forgotten.erase(job.ticket);
        }
    }
    // One at a time and outside the lock: a handler may queue, forget the jobs after it or
    // destroy their owners.
    for (const Ended& job : ended) {
        Done done;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_done.find(job.ticket);
            if (it == m_done.end())
                continue;
            done = std::move(it->second);
            m_done.erase(it);
        }
        done(job.ok);
    }
}

void FileWriter::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

void FileWriter::flush()
{
    waitIdle();
    deliver();
}

bool FileWriter::hasWork() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_jobs.empty() || m_running || !m_ended.empty();
}

}  // namespace platform
