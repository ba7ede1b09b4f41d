#pragma once

namespace engine {

// Playback control of one sound; each operation answers whether the platform accepted it.
class CDAudioTransportProtocol {
public:
    virtual bool play() = 0;
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    virtual bool rewind() = 0;

protected:
    ~CDAudioTransportProtocol() = default;
};

} // namespace engine
