#include "engine/platform/FileBytes.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::platform {

namespace {

std::atomic<BeforeRenameHook> g_beforeRename{nullptr};

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() { if (fd >= 0) ::close(fd); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int release() { int f = fd; fd = -1; return f; }
};

bool writeAll(int fd, const unsigned char* p, std::size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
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
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

ReadStatus readFileBytes(const std::string& path, std::vector<unsigned char>& out, std::size_t maxBytes)
{
    out.clear();
    if (path.empty()) return ReadStatus::Missing;
    int raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (raw < 0) return (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Unreadable;
    Fd fd(raw);
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) return ReadStatus::Unreadable;
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes) return ReadStatus::TooLarge;

    // Read to the real end of file: the size from fstat is only a first guess (the file may
    // change while it is read), and the limit holds for what is actually read.
    std::vector<unsigned char> data;
    data.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == data.size()) {
            if (data.size() > maxBytes) return ReadStatus::TooLarge;
            data.resize(data.size() * 2);
        }
        ssize_t r = ::read(fd.fd, data.data() + got, data.size() - got);
        if (r < 0) {
            if (errno == EINTR) continue;
            return ReadStatus::Unreadable;
        }
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    if (got > maxBytes) return ReadStatus::TooLarge;
    data.resize(got);
    out = std::move(data);
    return ReadStatus::Ok;
}

const char* toString(ReadStatus status)
{
    switch (status) {
    case ReadStatus::Ok: return "ok";
    case ReadStatus::Missing: return "missing";
    case ReadStatus::Unreadable: return "unreadable";
    case ReadStatus::TooLarge: return "too large";
    }
    return "unknown";
}

bool writeFileAtomically(const std::string& path, const void* data, std::size_t size, unsigned int mode)
{
    if (path.empty() || (size > 0 && data == nullptr)) return false;
    const std::string folder = parentFolder(path);
    // Unique within the folder: a crashed earlier write of the same file may have left one.
    std::string tmpl = path + ".tmp.XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int raw = ::mkstemp(name.data());
    if (raw < 0) return false;
    const std::string tmpPath(name.data());
    Fd fd(raw);
    ::fchmod(fd.fd, static_cast<mode_t>(mode));

    bool ok = writeAll(fd.fd, static_cast<const unsigned char*>(data), size) && ::fsync(fd.fd) == 0;
    ok = (::close(fd.release()) == 0) && ok;
    if (ok) {
        if (BeforeRenameHook hook = g_beforeRename.load()) hook(tmpPath);
        ok = ::rename(tmpPath.c_str(), path.c_str()) == 0;
    }
    if (!ok) {
        ::unlink(tmpPath.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void setBeforeRenameHookForTesting(BeforeRenameHook hook) { g_beforeRename.store(hook); }

}  // namespace engine::platform
