#include "engine/support/base64.h"

#include <cstdlib>

namespace engine {

unsigned int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out)
{
    if (out == nullptr) return 0;
    *out = nullptr;
    if (in == nullptr || inLength == 0) return 0;

    // Every four characters give at most three bytes.
    const std::size_t capacity = (static_cast<std::size_t>(inLength) / 4 + 1) * 3;
    auto* buffer = static_cast<unsigned char*>(std::malloc(capacity));
    if (buffer == nullptr) return 0;

    std::size_t length = 0;
    unsigned int group = 0;  // bits of the characters of the current group
    int pending = 0;         // characters in the current group
    bool padded = false;
    for (unsigned int i = 0; i < inLength; ++i) {
        if (in[i] == '=') {
            padded = true;
            break;
        }
        const int v = base64Sextet(in[i]);
        if (v < 0) continue;
        group = (group << 6) | static_cast<unsigned int>(v);
        if (++pending == 4) {
            buffer[length++] = static_cast<unsigned char>(group >> 16);
            buffer[length++] = static_cast<unsigned char>(group >> 8);
            buffer[length++] = static_cast<unsigned char>(group);
            group = 0;
            pending = 0;
        }
    }

    if (padded) {
        if (pending == 1) {  // six bits cannot make a byte
            std::free(buffer);
            return 0;
        }
        if (pending == 2) {
            buffer[length++] = static_cast<unsigned char>(group >> 4);
        } else if (pending == 3) {
            buffer[length++] = static_cast<unsigned char>(group >> 10);
            buffer[length++] = static_cast<unsigned char>(group >> 2);
        }
    }
    // Without "=" an unfinished group is dropped.

    if (length == 0) {
        std::free(buffer);
        return 0;
    }
    *out = buffer;
    return static_cast<unsigned int>(length);
}

}  // namespace engine
