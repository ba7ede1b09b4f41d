#pragma once
// Counts the GL calls the engine makes. Linking this file into a test program puts
// counting versions of a few GL entry points in front of the driver's: each bumps a
// counter and forwards to the real function. The OES vertex-array binding, which the
// engine resolves through eglGetProcAddress, is counted the same way.
//
// Counted: glUseProgram, glBlendFunc, glBlendEquation, glEnable, glDisable, glActiveTexture,
// glBindTexture, glEnableVertexAttribArray, glDisableVertexAttribArray, glUniform1i,
// glUniform1f, glUniform4f, glUniform4fv, glUniformMatrix4fv, glDrawArrays, glDrawElements,
// glBufferData, glBindVertexArrayOES, glMapBufferOES.
//
// The buffer mapping can also be made to fail, as a driver out of address space would:
// glMapBufferOES then answers null without mapping anything.

#include <string>

namespace testsupport {

class GLCallCounter {
public:
    static void reset();
    static int count(const std::string& glFunction);
    // While set, glMapBufferOES answers null.
    static void setMapBufferFails(bool fails);
};

} // namespace testsupport
