#pragma once
// Reading any audio file the platform can decode, converted to packed signed 16-bit PCM at
// the file's own rate and channel count. Backed by libsndfile.

#include "platform/audio/AudioFile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class ExtAudioFile {
public:
    // Opens the file for reading; null when it cannot be opened or decoded.
    static std::unique_ptr<ExtAudioFile> open(const std::string& path);
    ~ExtAudioFile();

    ExtAudioFile(const ExtAudioFile&) = delete;
    ExtAudioFile& operator=(const ExtAudioFile&) = delete;

    // The file's format ('ffmt'): rate and channel count (and the stored bit depth when PCM).
    const AudioStreamDescription& fileDataFormat() const { return m_format; }
    // The client format is always 16-bit signed packed PCM ('cfmt'); answers false for any
    // other request.
    bool setClientFormat(const AudioStreamDescription& client);
    // Length in frames ('#frm').
    int64_t fileLengthFrames() const { return m_frames; }

    // Reads up to `ioFrames` frames of the client format into `out`; `ioFrames` becomes the
    // count read. Answers false on a decoding error.
    bool read(uint32_t& ioFrames, int16_t* out);

private:
    ExtAudioFile() = default;

    SNDFILE* m_file = nullptr;
    AudioStreamDescription m_format;
    int64_t m_frames = 0;
};

} // namespace platform
