#include "platform/file_writer/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Atomics: tests set them on the main thread while the writer's thread may read them.
std::atomic<FileSyncFunction> g_fileSync{nullptr};
std::atomic<AtomicWriteStepHook> g_stepHook{nullptr};

void atStep(AtomicWriteStep step, const std::string& path)
{
    if (AtomicWriteStepHook hook = g_stepHook.load()) hook(step, path);
}

bool writeAll(int fd, const unsigned char* p, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

std::string parentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

int syncFile(int fd)
{
    if (FileSyncFunction sync = g_fileSync.load()) return sync(fd);
    return ::fsync(fd);
}

void setFileSyncForTesting(FileSyncFunction sync) { g_fileSync.store(sync); }

bool replaceFile(const std::string& temporaryPath, const std::string& path)
{
    atStep(AtomicWriteStep::BeforeRename, path);
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    atStep(AtomicWriteStep::AfterRename, path);
    // Make the rename itself durable.
    const int folder = ::open(parentFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        syncFile(folder);
        ::close(folder);
    }
    return true;
}

bool writeFileAtomically(const std::string& path, const void* data, std::size_t size, unsigned int mode)
{
    if (path.empty() || (size > 0 && data == nullptr)) return false;
    atStep(AtomicWriteStep::BeforeTemporaryFile, path);
    // Unique within the folder: a crashed earlier write of the same file may have left one.
    const std::string pattern = path + ".tmp.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    const std::string temporaryPath(name.data());
    ::fchmod(fd, static_cast<mode_t>(mode));

    // Written in two halves, so that a crash test can stop between them.
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    const std::size_t half = size / 2;
    bool ok = writeAll(fd, bytes, half);
    if (ok) atStep(AtomicWriteStep::HalfWritten, path);
    ok = ok && writeAll(fd, bytes + half, size - half) && syncFile(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    return replaceFile(temporaryPath, path);
}

const char* toString(AtomicWriteStep step)
{
    switch (step) {
    case AtomicWriteStep::BeforeTemporaryFile: return "before-temporary-file";
    case AtomicWriteStep::HalfWritten: return "half-written";
    case AtomicWriteStep::BeforeRename: return "before-rename";
    case AtomicWriteStep::AfterRename: return "after-rename";
    }
    return "unknown";
}

bool atomicWriteStepFromName(const std::string& name, AtomicWriteStep& step)
{
    for (AtomicWriteStep s : {AtomicWriteStep::BeforeTemporaryFile, AtomicWriteStep::HalfWritten,
                              AtomicWriteStep::BeforeRename, AtomicWriteStep::AfterRename}) {
        if (name == toString(s)) {
            step = s;
            return true;
        }
    }
    return false;
}

void setAtomicWriteStepHookForTesting(AtomicWriteStepHook hook) { g_stepHook.store(hook); }

}  // namespace platform
