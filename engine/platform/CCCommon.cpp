#include "engine/platform/CCCommon.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
constexpr int kMaxLogLength = 16 * 1024;
// Null until a program chooses: standard output then. Kept apart from the "dropped" flag so
// that nothing depends on when standard output's object is set up.
std::atomic<std::FILE*> s_logStream{nullptr};
std::atomic<bool> s_logDropped{false};
}

void setLogStream(std::FILE* stream)
{
    s_logStream = stream;
    s_logDropped = stream == nullptr;
}

void logMessage(const char* format, ...)
{
    if (s_logDropped)
        return;
    std::FILE* stream = s_logStream ? s_logStream.load() : stdout;
    char buffer[kMaxLogLength] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::fprintf(stream, "Engine: %s\n", buffer);
    std::fflush(stream);
}

void assertFailed(const char* condition, const char* function, const char* file, int line)
{
    std::fprintf(stderr, "Engine: Assertion failed: (%s), function %s, file %s, line %d.\n", condition, function,
                 file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace engine
