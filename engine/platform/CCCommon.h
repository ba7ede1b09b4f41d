#pragma once
// The engine's console log and its fatal-assertion report.

namespace engine {

// Writes "Engine: ", the formatted message (cut at 16,383 characters) and a newline to
// standard output.
void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A programming error inside the engine: names the condition, the function, the source
// file and the line on standard error, then stops the program.
[[noreturn]] void assertFailed(const char* condition, const char* function, const char* file, int line);

} // namespace engine
