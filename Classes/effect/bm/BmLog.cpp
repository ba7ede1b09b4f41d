#include "Classes/effect/bm/BmLog.h"

#include <cstdarg>
#include <cstdio>

namespace ml {
namespace bm {

namespace {

void StandardErrorHook(const char* line) { std::fprintf(stderr, "bm: %s\n", line); }

LogHook s_logHook = StandardErrorHook;

} // namespace

LogHook SetLogHook(LogHook hook)
{
    LogHook previous = s_logHook;
    s_logHook = hook != nullptr ? hook : StandardErrorHook;
    return previous;
}

void LogLine(const char* format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    s_logHook(line);
}

} // namespace bm
} // namespace ml
