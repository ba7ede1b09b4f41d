// Shared scalar definitions of the matrix library.
#pragma once

typedef float kmScalar;

// Degrees to radians with the library's fixed factor (exactly 0.017453).
#define kmPIOver180 0.017453f

// Platform assertion of the matrix library: prints
//   "Assertion failed: (<expression>), function <function>, file <file>, line <line>."
// to standard error and aborts. The file and line name where the check stands in the library.
[[noreturn]] void kmAssertFailed(const char* function, const char* file, int line, const char* expression);

#define KM_ASSERT(cond, function, file, line, text)                                                                    \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            kmAssertFailed(function, file, line, text);                                                                \
        }                                                                                                              \
    } while (0)
