#pragma once
// Small helpers for the audio tests: a temporary folder, sound files written on the spot with
// libsndfile, and raw byte files for truncated and corrupted input.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdint>
#include <string>
#include <vector>

namespace audiotest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Writes `frames` frames of a quiet sine wave; `format` is a libsndfile major|subtype
// (SF_FORMAT_WAV | SF_FORMAT_PCM_16). Answers the path, or "" when libsndfile refused.
std::string writeSound(const std::string& path, int format, int channels, int sampleRate, int64_t frames);

// Reads a whole file / writes bytes to a file (creating folders on the way).
std::vector<uint8_t> readBytes(const std::string& path);
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace audiotest
