#include "engine/platform/CCCommon.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
constexpr int kMaxLogLength = 16 * 1024;
}

void logMessage(const char* format, ...)
{
    char buffer[kMaxLogLength] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::printf("Engine: %s\n", buffer);
    std::fflush(stdout);
}

void assertFailed(const char* condition, const char* function, const char* file, int line)
{
    std::fprintf(stderr, "Engine: Assertion failed: (%s), function %s, file %s, line %d.\n", condition, function,
                 file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace engine
