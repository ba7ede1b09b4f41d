#pragma once
// The engine's console log and its fatal-assertion report.

#include <cstdio>

namespace engine {

// Writes "Engine: ", the formatted message (cut at 16,383 characters) and a newline to
// standard output, or to the stream the program chose instead.
void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where logMessage writes from now on; null drops the lines (a program that keeps standard
// output for its own results shows the engine's log only when asked to).
void setLogStream(std::FILE* stream);

// A programming error inside the engine: names the condition, the function, the source
// file and the line on standard error, then stops the program.
[[noreturn]] void assertFailed(const char* condition, const char* function, const char* file, int line);

} // namespace engine
