#include "Classes/net/MessageResponse.h"

#include "Classes/data/text/MessageState.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {
// The kind whose repeats are counted.
constexpr int kMessageResponseCountedKind = 11;
}  // namespace

bool MessageResponse::readParam(int, int, const char* key, const char* value, bool)
{
    MessageState* state = MessageState::shared();
    if (std::strcmp(key, "D8aznm56") == 0) {
        int code = 0;
        std::istringstream(value) >> code;
        state->setCode(code);
    } else if (std::strcmp(key, "5oHZM9zK") == 0) {
        const int kind = std::atoi(value);
        state->setKind(kind);
        state->setSubKind(kind == kMessageResponseCountedKind ? static_cast<std::uint16_t>(state->getSubKind() + 1) : 0);
    } else if (std::strcmp(key, "Wk1v6upb") == 0) {
        state->setMessageKey(value);
    } else if (std::strcmp(key, "8o6GLMTw") == 0) {
        state->setTitle(value);
    }
    return true;
}
