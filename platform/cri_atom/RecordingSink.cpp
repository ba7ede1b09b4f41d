#include "platform/cri_atom/RecordingSink.h"

namespace criatom {

void RecordingSink::onStart(PlaybackId id, const std::string& pcmPath, float volume)
{
    m_starts.push_back(pcmPath);
    m_sounds[id] = Sound{pcmPath, volume, false};
}

void RecordingSink::onStop(PlaybackId id)
{
    m_stops.push_back(id);
    m_sounds.erase(id);
}

void RecordingSink::onPause(PlaybackId id, bool paused)
{
    auto it = m_sounds.find(id);
    if (it != m_sounds.end()) it->second.paused = paused;
}

void RecordingSink::onVolume(PlaybackId id, float volume)
{
    auto it = m_sounds.find(id);
    if (it != m_sounds.end()) it->second.volume = volume;
}

void RecordingSink::clear()
{
    m_starts.clear();
    m_stops.clear();
    m_sounds.clear();
}

bool RecordingSink::isPlaying(const std::string& pcmPath) const
{
    for (const auto& entry : m_sounds)
        if (entry.second.pcmPath == pcmPath) return true;
    return false;
}

}  // namespace criatom
