#include "engine/platform/FileBytes.h"

#include "platform/file_writer/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::platform {

namespace {

struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() { if (fd >= 0) ::close(fd); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int release() { int f = fd; fd = -1; return f; }
};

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
    return ::platform::writeFileAtomically(path, data, size, mode);
}

}  // namespace engine::platform
