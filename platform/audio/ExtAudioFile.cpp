#include "platform/audio/ExtAudioFile.h"

#include <sndfile.h>

namespace platform {

std::unique_ptr<ExtAudioFile> ExtAudioFile::open(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return nullptr;
    std::unique_ptr<ExtAudioFile> f(new ExtAudioFile());
    f->m_file = file;
    f->m_format.sampleRate = info.samplerate;
    f->m_format.channelsPerFrame = info.channels > 0 ? static_cast<uint32_t>(info.channels) : 0;
    f->m_format.framesPerPacket = 1;
    f->m_frames = info.frames > 0 ? info.frames : 0;
    return f;
}

ExtAudioFile::~ExtAudioFile()
{
    if (m_file)
        sf_close(m_file);
}

bool ExtAudioFile::setClientFormat(const AudioStreamDescription& client)
{
    return client.formatId == kAudioFormatLinearPCM && client.bitsPerChannel == 16 &&
           (client.formatFlags & kAudioFormatFlagIsFloat) == 0 &&
           (client.formatFlags & kAudioFormatFlagIsBigEndian) == 0 &&
           client.channelsPerFrame == m_format.channelsPerFrame;
}

bool ExtAudioFile::read(uint32_t& ioFrames, int16_t* out)
{
    sf_count_t got = sf_readf_short(m_file, out, ioFrames);
    ioFrames = got > 0 ? static_cast<uint32_t>(got) : 0;
    return got >= 0 && sf_error(m_file) == SF_ERR_NO_ERROR;
}

} // namespace platform
