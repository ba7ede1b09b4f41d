#pragma once
// Reading an audio file's samples as they are stored (no conversion): its stream description
// and its raw data bytes. Backed by libsndfile.

#include <cstdint>
#include <memory>
#include <string>

typedef struct sf_private_tag SNDFILE;

namespace platform {

// The four-character format id of linear PCM.
constexpr uint32_t kAudioFormatLinearPCM = 0x6C70636D; // 'lpcm'
// Format flags of linear PCM descriptions.
constexpr uint32_t kAudioFormatFlagIsFloat = 1;
constexpr uint32_t kAudioFormatFlagIsBigEndian = 2;
constexpr uint32_t kAudioFormatFlagIsSignedInteger = 4;
constexpr uint32_t kAudioFormatFlagIsPacked = 8;

// The subset of a stream description that the audio engine reads.
struct AudioStreamDescription {
    double sampleRate = 0.0;
    uint32_t formatId = 0;
    uint32_t formatFlags = 0;
    uint32_t bytesPerPacket = 0;
    uint32_t framesPerPacket = 0;
    uint32_t bytesPerFrame = 0;
    uint32_t channelsPerFrame = 0;
    uint32_t bitsPerChannel = 0;
};

class AudioFile {
public:
    // Opens the file for reading; null when it cannot be opened or is not an audio file.
    static std::unique_ptr<AudioFile> open(const std::string& path);
    ~AudioFile();

    AudioFile(const AudioFile&) = delete;
    AudioFile& operator=(const AudioFile&) = delete;

    // The stored format ('dfmt'). Formats other than linear PCM report a format id of 0.
    const AudioStreamDescription& dataFormat() const { return m_format; }
    // Bytes of sample data the file holds ('bcnt').
    uint64_t audioDataByteCount() const { return m_byteCount; }

    // Reads up to `ioNumBytes` raw data bytes from `startingByte` into `out`; `ioNumBytes`
    // becomes the count read. Answers false on a read error.
    bool readBytes(int64_t startingByte, uint32_t& ioNumBytes, void* out);

private:
    AudioFile() = default;

    SNDFILE* m_file = nullptr;
    AudioStreamDescription m_format;
    uint64_t m_byteCount = 0;
};

} // namespace platform
