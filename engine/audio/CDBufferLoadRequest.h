#pragma once

#include <string>

namespace engine {

// One file to load into one buffer slot in the background.
class CDBufferLoadRequest {
public:
    CDBufferLoadRequest(int soundId, const std::string& filePath) : m_filePath(filePath), m_soundId(soundId) {}

    const std::string& filePath() const { return m_filePath; }
    int soundId() const { return m_soundId; }

private:
    std::string m_filePath;
    int m_soundId;
};

} // namespace engine
