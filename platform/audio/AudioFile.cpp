#include "platform/audio/AudioFile.h"

#include <sndfile.h>

namespace platform {

std::unique_ptr<AudioFile> AudioFile::open(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return nullptr;

    std::unique_ptr<AudioFile> af(new AudioFile());
    af->m_file = file;

    AudioStreamDescription& d = af->m_format;
    d.sampleRate = info.samplerate;
    d.channelsPerFrame = info.channels > 0 ? static_cast<uint32_t>(info.channels) : 0;
    d.framesPerPacket = 1;

    uint32_t bits = 0;
    uint32_t flags = 0;
    switch (info.format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8: bits = 8; flags = kAudioFormatFlagIsSignedInteger; break;
    case SF_FORMAT_PCM_U8: bits = 8; break;
    case SF_FORMAT_PCM_16: bits = 16; flags = kAudioFormatFlagIsSignedInteger; break;
    case SF_FORMAT_PCM_24: bits = 24; flags = kAudioFormatFlagIsSignedInteger; break;
    case SF_FORMAT_PCM_32: bits = 32; flags = kAudioFormatFlagIsSignedInteger; break;
    case SF_FORMAT_FLOAT: bits = 32; flags = kAudioFormatFlagIsFloat; break;
    case SF_FORMAT_DOUBLE: bits = 64; flags = kAudioFormatFlagIsFloat; break;
    default: break;
    }
    if (bits != 0) {
        d.formatId = kAudioFormatLinearPCM;
        flags |= kAudioFormatFlagIsPacked;
        // On this little-endian host the raw bytes need swapping exactly when they are stored
        // big-endian.
        if (bits > 8 && sf_command(file, SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0) == SF_TRUE)
            flags |= kAudioFormatFlagIsBigEndian;
        d.formatFlags = flags;
        d.bitsPerChannel = bits;
        d.bytesPerFrame = bits / 8 * d.channelsPerFrame;
        d.bytesPerPacket = d.bytesPerFrame;
        if (info.frames > 0)
            af->m_byteCount = static_cast<uint64_t>(info.frames) * d.bytesPerFrame;
    }
    return af;
}

AudioFile::~AudioFile()
{
    if (m_file)
        sf_close(m_file);
}

bool AudioFile::readBytes(int64_t startingByte, uint32_t& ioNumBytes, void* out)
{
    uint32_t wanted = ioNumBytes;
    ioNumBytes = 0;
    if (m_format.formatId != kAudioFormatLinearPCM || m_format.bytesPerFrame == 0 || startingByte < 0)
        return false;
    if (sf_seek(m_file, startingByte / m_format.bytesPerFrame, SEEK_SET) < 0)
        return false;
    // Raw reads go in whole frames.
    wanted -= wanted % m_format.bytesPerFrame;
    sf_count_t got = sf_read_raw(m_file, out, wanted);
    if (got < 0)
        return false;
    ioNumBytes = static_cast<uint32_t>(got);
    return sf_error(m_file) == SF_ERR_NO_ERROR;
}

} // namespace platform
