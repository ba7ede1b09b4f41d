#pragma once
// The audio kit's OpenAL back-end: each started sound is decoded whole with libsndfile into a
// 16-bit buffer and played on its own source. Opens the default device; `isOpen` tells whether
// that worked.

#include "platform/cri_atom/CriAtom.h"

#include <map>

namespace criatom {

class OpenAlSink : public Sink {
public:
    OpenAlSink();
    ~OpenAlSink() override;
    OpenAlSink(const OpenAlSink&) = delete;
    OpenAlSink& operator=(const OpenAlSink&) = delete;

    bool isOpen() const { return m_context != nullptr; }
    // Whether OpenAL reports the sound's source as playing.
    bool isSourcePlaying(PlaybackId id) const;

    void onStart(PlaybackId id, const std::string& pcmPath, float volume) override;
    void onStop(PlaybackId id) override;
    void onPause(PlaybackId id, bool paused) override;
    void onVolume(PlaybackId id, float volume) override;

private:
    struct Voice {
        unsigned int source = 0;
        unsigned int buffer = 0;
    };
    void* m_device = nullptr;
    void* m_context = nullptr;
    std::map<PlaybackId, Voice> m_voices;
};

}  // namespace criatom
