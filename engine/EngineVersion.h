#ifndef ENGINE_ENGINEVERSION_H
#define ENGINE_ENGINEVERSION_H

namespace engine {

// The engine's version text, as the configuration reports it.
const char* engineVersion();

} // namespace engine

#endif
