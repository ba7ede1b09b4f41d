#pragma once

namespace engine {

// The background operation that creates the shared audio manager off the main thread.
class CDAsynchInitialiser {
public:
    void main();
};

} // namespace engine
