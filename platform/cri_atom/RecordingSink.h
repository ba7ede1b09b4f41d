#pragma once
// A sink that hears nothing and remembers everything: every start with its PCM file, every
// stop, pause and volume change, and the state of each sound now.

#include "platform/cri_atom/CriAtom.h"

#include <map>
#include <string>
#include <vector>

namespace criatom {

class RecordingSink : public Sink {
public:
    struct Sound {
        std::string pcmPath;
        float volume = 0.0f;
        bool paused = false;
    };

    void onStart(PlaybackId id, const std::string& pcmPath, float volume) override;
    void onStop(PlaybackId id) override;
    void onPause(PlaybackId id, bool paused) override;
    void onVolume(PlaybackId id, float volume) override;

    void clear();
    // The PCM files of every start, in order.
    const std::vector<std::string>& starts() const { return m_starts; }
    const std::vector<PlaybackId>& stops() const { return m_stops; }
    // The sounds that are heard now (started and not stopped).
    const std::map<PlaybackId, Sound>& sounds() const { return m_sounds; }
    // Whether a sound of the PCM file is heard now.
    bool isPlaying(const std::string& pcmPath) const;

private:
    std::vector<std::string> m_starts;
    std::vector<PlaybackId> m_stops;
    std::map<PlaybackId, Sound> m_sounds;
};

}  // namespace criatom
