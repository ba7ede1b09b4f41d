#pragma once
// The effect runtime's one diagnostic channel: a refused file or an impossible request is one
// line through a hook that the game may replace (standard error until it does). The runtime
// never logs file contents beyond the reason and the offending offset.

namespace ml {
namespace bm {

using LogHook = void (*)(const char* line);

// Installs the hook; null restores the standard-error default. Answers the previous hook.
LogHook SetLogHook(LogHook hook);

// Formats one line (printf style, at most 255 characters) and hands it to the hook.
void LogLine(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace bm
} // namespace ml
