#include "engine/audio/CDSoundEngine.h"

#include "engine/audio/CDAsynchBufferLoader.h"
#include "engine/audio/CDSoundSource.h"
#include "engine/audio/CDUtilities.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/ExtAudioFile.h"
#include "platform/audio/NotificationCenter.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <new>
#include <sys/stat.h>

namespace engine {

const char* const kCDN_BadAlContext = "kCDN_BadAlContext";
const char* const kCDN_AsynchLoadComplete = "kCDN_AsynchLoadComplete";

namespace {

float g_mixerOutputRate = 44100.0f;
bool g_mixerOutputRateSet = false;

typedef ALvoid (*alcMacOSXMixerOutputRateProcPtr)(const ALdouble value);
alcMacOSXMixerOutputRateProcPtr g_mixerRateProc = nullptr;
std::once_flag g_mixerRateLookup;

// Decoded samples of a whole file, ready for alBufferData.
struct DecodedAudio {
    std::vector<uint8_t> bytes;
    ALenum format = 0;
    ALsizei frequency = 0;
};

std::string lowerCase(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The extension of the last path component ("" when it has none).
std::string pathExtension(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = last.find_last_of('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == last.size())
        return std::string();
    return last.substr(dot + 1);
}

// The most one decoded sound may hold: a little over three minutes of 16-bit stereo at
// 44.1 kHz. Effects are short; a file that decodes to more is refused rather than cut, since a
// header or a compressed stream can claim any length at all.
constexpr size_t kMaxDecodedBytes = size_t(32) << 20;

// Frames read per step of the converting decoder; the buffer grows only by what was read.
constexpr uint32_t kDecodeStepFrames = 4096;

// Size of the file on disk; a file cannot hold more sample data than this.
uint64_t fileSizeOnDisk(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || st.st_size < 0)
        return 0;
    return static_cast<uint64_t>(st.st_size);
}

// Stored 8- or 16-bit little-endian linear PCM, copied as it is.
bool decodePlain(const std::string& path, DecodedAudio& out)
{
    std::unique_ptr<platform::AudioFile> file = platform::AudioFile::open(path);
    if (!file)
        return false;
    const platform::AudioStreamDescription& fmt = file->dataFormat();
    if (fmt.channelsPerFrame > 2 || fmt.formatId != platform::kAudioFormatLinearPCM ||
        (fmt.formatFlags & platform::kAudioFormatFlagIsBigEndian) != 0 ||
        (fmt.bitsPerChannel != 8 && fmt.bitsPerChannel != 16))
        return false;

    // A header may declare more data than the file holds; never allocate past the file.
    uint64_t declared = file->audioDataByteCount();
    uint32_t size = static_cast<uint32_t>(std::min<uint64_t>(declared & 0xFFFFFFFFu, fileSizeOnDisk(path)));
    if (size > kMaxDecodedBytes)
        return false;
    try {
        out.bytes.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    uint32_t read = size;
    file->readBytes(0, read, out.bytes.data());
    out.bytes.resize(read);
    out.format = AL_FORMAT_MONO8;
    if (fmt.channelsPerFrame > 1)
        out.format += 2;
    if (fmt.bitsPerChannel == 16)
        out.format += 1;
    out.frequency = static_cast<ALsizei>(fmt.sampleRate);
    return true;
}

// Any decodable file, converted to 16-bit signed PCM.
bool decodeConverting(const std::string& path, DecodedAudio& out)
{
    std::unique_ptr<platform::ExtAudioFile> file = platform::ExtAudioFile::open(path);
    if (!file)
        return false;
    const platform::AudioStreamDescription& fileFormat = file->fileDataFormat();
    if (fileFormat.channelsPerFrame > 2 || fileFormat.channelsPerFrame == 0)
        return false;

    platform::AudioStreamDescription client;
    client.sampleRate = fileFormat.sampleRate;
    client.formatId = platform::kAudioFormatLinearPCM;
    client.formatFlags = platform::kAudioFormatFlagIsSignedInteger | platform::kAudioFormatFlagIsPacked;
    client.channelsPerFrame = fileFormat.channelsPerFrame;
    client.framesPerPacket = 1;
    client.bitsPerChannel = 16;
    client.bytesPerFrame = 2 * client.channelsPerFrame;
    client.bytesPerPacket = client.bytesPerFrame;
    if (!file->setClientFormat(client))
        return false;

    // The frame count in the header is only a claim: the buffer grows with what is really
    // decoded, a step at a time, up to the maximum.
    const size_t stepBytes = size_t(kDecodeStepFrames) * client.bytesPerFrame;
    size_t used = 0;
    try {
        for (;;) {
            if (used > kMaxDecodedBytes)
                break;
            out.bytes.resize(used + stepBytes);
            uint32_t got = kDecodeStepFrames;
            if (!file->read(got, reinterpret_cast<int16_t*>(out.bytes.data() + used))) {
                out.bytes.clear();
                return false;
            }
            used += size_t(got) * client.bytesPerFrame;
            if (got < kDecodeStepFrames)
                break;
        }
    } catch (const std::bad_alloc&) {
        out.bytes.clear();
        return false;
    }
    if (used > kMaxDecodedBytes) {
        out.bytes.clear();
        return false;
    }
    out.bytes.resize(used);
    out.bytes.shrink_to_fit();
    out.format = client.channelsPerFrame > 1 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    out.frequency = static_cast<ALsizei>(fileFormat.sampleRate);
    return true;
}

bool decodeFile(const std::string& path, DecodedAudio& out)
{
    std::string ext = lowerCase(pathExtension(path));
    if (ext.empty() || ext == "wav")
        return decodePlain(path, out);
    return decodeConverting(path, out);
}

} // namespace

void CDSoundEngine::setMixerSampleRate(float sampleRate)
{
    g_mixerOutputRate = sampleRate;
    g_mixerOutputRateSet = true;
}

CDSoundEngine::CDSoundEngine()
{
    asynchLoadProgress_ = 0.0f;
    bufferTotal_ = kCDInitialBufferTotal;
    _buffers.assign(static_cast<size_t>(bufferTotal_), _bufferInfo());
    if (_initOpenAL()) {
        int groups[1] = {sourceTotal_};
        _redefineSourceGroups(groups, 1);
        functioning_ = true;
        _preMuteGain = masterGain();
        mute_ = false;
        enabled_ = true;
        _testGetGain();
    } else {
        functioning_ = false;
    }
}

CDSoundEngine::~CDSoundEngine()
{
    // Background loads use the table and the context: let them finish first.
    std::vector<std::thread> loaders;
    {
        std::lock_guard<std::mutex> lock(_asynchLock);
        loaders.swap(_asynchLoaders);
    }
    for (std::thread& t : loaders)
        if (t.joinable())
            t.join();

    stopAllSounds();
    _freeSourceGroups();
    if (context) {
        ALCcontext* previous = alcGetCurrentContext();
        alcMakeContextCurrent(context);
        for (int i = 0; i < sourceTotal_; ++i) {
            alSourcei(_sources[i].sourceId, AL_BUFFER, 0);
            alDeleteSources(1, &_sources[i].sourceId);
            lastErrorCode_ = alGetError();
        }
        for (_bufferInfo& b : _buffers)
            alDeleteBuffers(1, &b.bufferId);
        alGetError();
        alcMakeContextCurrent(previous == context ? nullptr : previous);
        alcDestroyContext(context);
        context = nullptr;
    }
    _buffers.clear();
    if (device) {
        alcCloseDevice(device);
        device = nullptr;
    }
}

bool CDSoundEngine::_initOpenAL()
{
    context = nullptr;
    if (!g_mixerOutputRateSet) {
        g_mixerOutputRate = 44100.0f;
        g_mixerOutputRateSet = true;
    }
    std::call_once(g_mixerRateLookup, [] {
        g_mixerRateProc = reinterpret_cast<alcMacOSXMixerOutputRateProcPtr>(
            alcGetProcAddress(nullptr, "alcMacOSXMixerOutputRate"));
    });
    if (g_mixerRateProc)
        g_mixerRateProc(static_cast<ALdouble>(g_mixerOutputRate));

    device = alcOpenDevice(nullptr);
    if (!device)
        return false;
    context = alcCreateContext(device, nullptr);
    if (!context) {
        // A device without a context can play nothing: report OpenAL as not up.
        alcCloseDevice(device);
        device = nullptr;
        return false;
    }
    alcMakeContextCurrent(context);
    _generateBuffers(0, bufferTotal_ - 1);
    _generateSources();
    alGetError();
    return true;
}

void CDSoundEngine::_generateSources()
{
    sourceTotal_ = 0;
    alGetError();
    for (int i = 0; i < kCDMaxSources; ++i) {
        alGenSources(1, &_sources[i].sourceId);
        if (alGetError() != AL_NO_ERROR) {
            _sources[i].usable = false;
            break;
        }
        alSourcei(_sources[i].sourceId, AL_BUFFER, 0);
        if (alGetError() != AL_NO_ERROR)
            break;
        _sources[i].attachedBufferId = 0;
        _sources[i].usable = true;
        ++sourceTotal_;
    }
    for (int i = sourceTotal_; i < kCDMaxSources; ++i)
        _sources[i].usable = false;
}

bool CDSoundEngine::_setUpSourceGroups(const int* definitions, int total)
{
    std::vector<_sourceGroup> groups;
    try {
        groups.resize(static_cast<size_t>(std::max(total, 0)));
        int base = 0;
        for (int g = 0; g < total; ++g) {
            int size = std::max(definitions[g], 0);
            groups[g].totalSources = size;
            groups[g].sourceStatuses.resize(static_cast<size_t>(size));
            for (int j = 0; j < size; ++j)
                groups[g].sourceStatuses[j] = (base + j) << 1;
            base += size;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    _sourceGroups.swap(groups);
    _sourceGroupTotal = static_cast<uint64_t>(_sourceGroups.size());
    return true;
}

void CDSoundEngine::_redefineSourceGroups(const int* definitions, int total)
{
    if (!_sourceGroups.empty()) {
        stopAllSounds();
        _freeSourceGroups();
    }
    _setUpSourceGroups(definitions, total);
}

void CDSoundEngine::_freeSourceGroups()
{
    _sourceGroups.clear();
    _sourceGroupTotal = 0;
}

bool CDSoundEngine::validSourceGroup(int sourceGroupId) const
{
    return sourceGroupId >= 0 && static_cast<uint64_t>(sourceGroupId) < _sourceGroupTotal;
}

void CDSoundEngine::defineSourceGroups(const std::vector<std::any>& sourceGroupDefinitions)
{
    std::vector<int> sizes;
    sizes.reserve(sourceGroupDefinitions.size());
    for (const std::any& element : sourceGroupDefinitions) {
        int value = 0;
        if (const int* i = std::any_cast<int>(&element))
            value = *i;
        else if (const unsigned* u = std::any_cast<unsigned>(&element))
            value = static_cast<int>(*u);
        else if (const long* l = std::any_cast<long>(&element))
            value = static_cast<int>(*l);
        else if (const long long* ll = std::any_cast<long long>(&element))
            value = static_cast<int>(*ll);
        else if (const float* f = std::any_cast<float>(&element))
            value = static_cast<int>(*f);
        else if (const double* d = std::any_cast<double>(&element))
            value = static_cast<int>(*d);
        sizes.push_back(value);
    }
    _redefineSourceGroups(sizes.data(), static_cast<int>(sizes.size()));
}

void CDSoundEngine::defineSourceGroups(const int* sourceGroupDefinitions, int total)
{
    _redefineSourceGroups(sourceGroupDefinitions, total);
}

int CDSoundEngine::_getSourceIndexForSourceGroup(int sourceGroupId)
{
    if (!validSourceGroup(sourceGroupId))
        return static_cast<int>(kCDNoSource);
    _sourceGroup& g = _sourceGroups[sourceGroupId];
    // A group without sources has nothing to search.
    if (g.totalSources <= 0)
        return static_cast<int>(kCDNoSource);

    int result = static_cast<int>(kCDNoSource);
    g.currentIndex = g.nextIndex;
    for (;;) {
        int32_t status = g.sourceStatuses[g.currentIndex];
        bool taken = false;
        if ((status & 1) == 0) {
            int sourceIndex = status >> 1;
            // Slots past the sources the engine could create name no source.
            if (sourceIndex >= 0 && sourceIndex < sourceTotal_) {
                if (!g.nonInterruptible) {
                    taken = true;
                } else {
                    ALint state = 0;
                    alGetSourcei(_sources[sourceIndex].sourceId, AL_SOURCE_STATE, &state);
                    taken = state != AL_PLAYING;
                }
                if (taken) {
                    result = sourceIndex;
                    g.nextIndex = g.currentIndex + 1;
                    break;
                }
            }
        }
        g.currentIndex = (g.currentIndex + 1) % g.totalSources;
        if (g.currentIndex == g.nextIndex)
            break;
    }
    if (g.nextIndex >= g.totalSources)
        g.nextIndex = 0;
    return result;
}

void CDSoundEngine::_lockSource(int sourceIndex, bool lock)
{
    for (_sourceGroup& g : _sourceGroups) {
        for (int32_t& status : g.sourceStatuses) {
            if ((status >> 1) == sourceIndex) {
                if (lock)
                    status |= 1;
                else
                    status &= ~1;
                return;
            }
        }
    }
}

ALuint CDSoundEngine::playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop)
{
    if (!enabled_ || !functioning_)
        return kCDPlayRefused;
    // Ids outside the tables are refused rather than read past the end.
    if (soundId < 0 || soundId >= bufferTotal_ || !validSourceGroup(sourceGroupId))
        return kCDPlayRefused;
    if (_buffers[soundId].state != kBufferLoaded || _sourceGroups[sourceGroupId].enabled)
        return kCDPlayRefused;

    int sourceIndex = _getSourceIndexForSourceGroup(sourceGroupId);
    if (sourceIndex == static_cast<int>(kCDNoSource))
        return kCDNoSource;

    _sourceInfo& src = _sources[sourceIndex];
    alGetError();
    ALint state = 0;
    alGetSourcei(src.sourceId, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING)
        alSourceStop(src.sourceId);
    alSourcei(src.sourceId, AL_BUFFER, static_cast<ALint>(_buffers[soundId].bufferId));
    alSourcef(src.sourceId, AL_PITCH, pitch);
    alSourcei(src.sourceId, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(src.sourceId, AL_GAIN, gain);
    alSource3f(src.sourceId, AL_POSITION, pan, 0.0f, 0.0f);
    alGetError();
    alSourcePlay(src.sourceId);
    lastErrorCode_ = alGetError();
    if (lastErrorCode_ == AL_NO_ERROR) {
        src.attachedBufferId = _buffers[soundId].bufferId;
        return src.sourceId;
    }
    if (alcGetCurrentContext() == nullptr)
        platform::NotificationCenter::defaultCenter().postNotification(kCDN_BadAlContext);
    return kCDNoSource;
}

std::shared_ptr<CDSoundSource> CDSoundEngine::soundSourceForSound(int soundId, int sourceGroupId)
{
    if (!functioning_)
        return nullptr;
    int sourceIndex = _getSourceIndexForSourceGroup(sourceGroupId);
    if (sourceIndex == static_cast<int>(kCDNoSource))
        return nullptr;
    std::shared_ptr<CDSoundSource> result(
        new CDSoundSource(_sources[sourceIndex].sourceId, static_cast<ALuint>(sourceIndex), this));
    _lockSource(sourceIndex, true);
    if (!_soundSourceAttachToBuffer(result.get(), soundId))
        return nullptr; // dropping the handle unlocks the source
    result->setPitch(1.0f);
    result->setPan(0.0f);
    result->setGain(1.0f);
    result->setLooping(false);
    return result;
}

bool CDSoundEngine::_soundSourceAttachToBuffer(CDSoundSource* soundSource, int soundId)
{
    // Ids outside the table name no buffer.
    if (soundId < 0 || soundId >= bufferTotal_)
        return false;
    ALuint sourceId = soundSource->_sourceId;
    ALint state = 0;
    alGetSourcei(sourceId, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING)
        alSourceStop(sourceId);
    alGetError();
    alSourcei(sourceId, AL_BUFFER, static_cast<ALint>(_buffers[soundId].bufferId));
    lastErrorCode_ = alGetError();
    if (lastErrorCode_ != AL_NO_ERROR)
        return false;
    if (soundSource->_sourceIndex < static_cast<ALuint>(kCDMaxSources))
        _sources[soundSource->_sourceIndex].attachedBufferId = _buffers[soundId].bufferId;
    soundSource->_soundId = soundId;
    return true;
}

void CDSoundEngine::_soundSourcePreRelease(CDSoundSource* soundSource)
{
    _lockSource(static_cast<int>(soundSource->_sourceIndex), false);
}

void CDSoundEngine::stopSound(ALuint sourceId)
{
    if (!functioning_)
        return;
    alSourceStop(sourceId);
    alGetError();
}

void CDSoundEngine::pauseSound(ALuint sourceId)
{
    if (!functioning_)
        return;
    alSourcePause(sourceId);
    alGetError();
}

void CDSoundEngine::resumeSound(ALuint sourceId)
{
    if (!functioning_)
        return;
    ALint state = 0;
    alGetSourcei(sourceId, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) {
        alSourcePlay(sourceId);
        alGetError();
    }
}

void CDSoundEngine::stopAllSounds()
{
    for (int i = 0; i < sourceTotal_; ++i)
        alSourceStop(_sources[i].sourceId);
    alGetError();
}

void CDSoundEngine::pauseAllSounds()
{
    for (int i = 0; i < sourceTotal_; ++i)
        pauseSound(_sources[i].sourceId);
    alGetError();
}

void CDSoundEngine::resumeAllSounds()
{
    for (int i = 0; i < sourceTotal_; ++i)
        resumeSound(_sources[i].sourceId);
    alGetError();
}

void CDSoundEngine::stopSourceGroup(int sourceGroupId)
{
    if (!functioning_ || !validSourceGroup(sourceGroupId))
        return;
    for (int32_t status : _sourceGroups[sourceGroupId].sourceStatuses) {
        int sourceIndex = status >> 1;
        if (sourceIndex >= 0 && sourceIndex < sourceTotal_)
            alSourceStop(_sources[sourceIndex].sourceId);
    }
    alGetError();
}

void CDSoundEngine::setSourceGroupEnabled(int sourceGroupId, bool enabled)
{
    if (!validSourceGroup(sourceGroupId))
        return;
    _sourceGroups[sourceGroupId].enabled = enabled;
    if (enabled)
        stopSourceGroup(sourceGroupId);
}

bool CDSoundEngine::sourceGroupEnabled(int sourceGroupId)
{
    // Ids outside the group table are refused.
    if (!validSourceGroup(sourceGroupId))
        return false;
    return _sourceGroups[sourceGroupId].enabled;
}

void CDSoundEngine::setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible)
{
    if (!validSourceGroup(sourceGroupId))
        return;
    _sourceGroups[sourceGroupId].nonInterruptible = isNonInterruptible;
}

void CDSoundEngine::setEnabled(bool enabledValue)
{
    if (enabled_ == enabledValue)
        return;
    enabled_ = enabledValue;
    if (!enabled_)
        stopAllSounds();
}

void CDSoundEngine::setMute(bool newMuteValue)
{
    if (mute_ == newMuteValue)
        return;
    if (newMuteValue) {
        float gain = 0.0f;
        alGetListenerf(AL_GAIN, &gain);
        _preMuteGain = gain;
        mute_ = true;
        alListenerf(AL_GAIN, 0.0f);
    } else {
        mute_ = false;
        setMasterGain(_preMuteGain);
    }
}

float CDSoundEngine::masterGain()
{
    if (mute_)
        return _preMuteGain;
    float gain = 0.0f;
    alGetListenerf(AL_GAIN, &gain);
    return gain;
}

void CDSoundEngine::setMasterGain(float newGainValue)
{
    if (mute_)
        _preMuteGain = newGainValue;
    else
        alListenerf(AL_GAIN, newGainValue);
}

void CDSoundEngine::_testGetGain()
{
    if (sourceTotal_ <= 0) {
        getGainWorks_ = false;
        return;
    }
    ALuint source = _sources[0].sourceId;
    alSourcef(source, AL_GAIN, 0.0f);
    alSourcef(source, AL_GAIN, 0.7f);
    float read = 0.0f;
    alGetSourcef(source, AL_GAIN, &read);
    getGainWorks_ = read == 0.7f;
}

// Buffers

void CDSoundEngine::_generateBuffers(int startIndex, int endIndex)
{
    if (_buffers.empty() || endIndex < startIndex)
        return;
    alGetError();
    for (int i = startIndex; i <= endIndex; ++i) {
        alGenBuffers(1, &_buffers[i].bufferId);
        _buffers[i].data = nullptr;
        _buffers[i].state = alGetError() == AL_NO_ERROR ? kBufferEmpty : kBufferFailed;
    }
}

bool CDSoundEngine::_resizeBuffers(int increment)
{
    if (increment <= 0)
        return false;
    try {
        _buffers.resize(_buffers.size() + static_cast<size_t>(increment));
    } catch (const std::bad_alloc&) {
        return false;
    }
    int oldTotal = bufferTotal_;
    bufferTotal_ += increment;
    _generateBuffers(oldTotal, oldTotal + increment - 1);
    return true;
}

bool CDSoundEngine::loadBuffer(int soundId, const std::string& filePath)
{
    std::string path = CDUtilities::fullPathFromRelativePath(filePath);
    if (path.empty())
        return false;
    DecodedAudio decoded;
    bool ok = decodeFile(path, decoded);
    const void* data = ok ? static_cast<const void*>(decoded.bytes.data()) : nullptr;
    // An empty decode still has to reach OpenAL as "some data", not as "no data".
    static const uint8_t kNoSamples = 0;
    if (ok && decoded.bytes.empty())
        data = &kNoSamples;
    return loadBufferFromData(soundId, data, decoded.format, static_cast<ALsizei>(decoded.bytes.size()),
                              decoded.frequency);
}

bool CDSoundEngine::loadBufferFromData(int soundId, const void* soundData, ALenum format, ALsizei size, ALsizei freq)
{
    std::lock_guard<std::mutex> lock(_mutexBufferLoad);
    if (soundId < 0 || !functioning_)
        return false;
    if (soundId >= bufferTotal_) {
        int missing = soundId - bufferTotal_ + 1;
        int increment = (missing + kCDBufferGrowStep - 1) / kCDBufferGrowStep * kCDBufferGrowStep;
        if (!_resizeBuffers(increment))
            return false;
    }
    _bufferInfo& slot = _buffers[soundId];
    if (!soundData) {
        slot.state = kBufferFailed;
        return false;
    }
    if (slot.state != kBufferEmpty && !unloadBuffer(soundId))
        return false;
    alGetError();
    alBufferData(_buffers[soundId].bufferId, format, soundData, size, freq);
    lastErrorCode_ = alGetError();
    _bufferInfo& filled = _buffers[soundId];
    if (lastErrorCode_ == AL_NO_ERROR) {
        filled.format = format;
        filled.sizeInBytes = size;
        filled.frequencyInHertz = freq;
        filled.state = kBufferLoaded;
        return true;
    }
    filled.state = kBufferFailed;
    return false;
}

bool CDSoundEngine::unloadBuffer(int soundId)
{
    if (soundId < 0 || soundId >= bufferTotal_)
        return false;
    _bufferInfo& slot = _buffers[soundId];
    for (int i = 0; i < sourceTotal_; ++i) {
        if (_sources[i].attachedBufferId == slot.bufferId) {
            alSourceStop(_sources[i].sourceId);
            lastErrorCode_ = alGetError();
            alSourcei(_sources[i].sourceId, AL_BUFFER, 0);
            lastErrorCode_ = alGetError();
            if (lastErrorCode_ == AL_NO_ERROR)
                _sources[i].attachedBufferId = 0;
        }
    }
    alDeleteBuffers(1, &slot.bufferId);
    lastErrorCode_ = alGetError();
    if (lastErrorCode_ != AL_NO_ERROR) {
        slot.state = kBufferFailed;
        return false;
    }
    alGenBuffers(1, &slot.bufferId);
    lastErrorCode_ = alGetError();
    if (lastErrorCode_ != AL_NO_ERROR) {
        slot.state = kBufferFailed;
        return false;
    }
    slot.state = kBufferEmpty;
    return true;
}

bool CDSoundEngine::validateBufferId(int soundId)
{
    return soundId >= 0 && soundId < bufferTotal_ && _buffers[soundId].state == kBufferLoaded;
}

float CDSoundEngine::bufferDurationInSeconds(int soundId)
{
    if (!validateBufferId(soundId))
        return -1.0f;
    const _bufferInfo& b = _buffers[soundId];
    float factor = 0.0f;
    switch (b.format) {
    case AL_FORMAT_MONO8: factor = 1.0f; break;
    case AL_FORMAT_MONO16: factor = 0.5f; break;
    case AL_FORMAT_STEREO8: factor = 0.5f; break;
    case AL_FORMAT_STEREO16: factor = 0.25f; break;
    default: break;
    }
    return factor * static_cast<float>(b.sizeInBytes) / static_cast<float>(b.frequencyInHertz);
}

ALsizei CDSoundEngine::bufferSizeInBytes(int soundId)
{
    if (!validateBufferId(soundId))
        return -1;
    return _buffers[soundId].sizeInBytes;
}

ALsizei CDSoundEngine::bufferFrequencyInHertz(int soundId)
{
    if (!validateBufferId(soundId))
        return -1;
    return _buffers[soundId].frequencyInHertz;
}

void CDSoundEngine::loadBuffersAsynchronously(const std::vector<std::shared_ptr<CDBufferLoadRequest>>& loadRequests)
{
    std::lock_guard<std::mutex> lock(_asynchLock);
    setAsynchLoadProgress(0.0f);
    auto loader = std::make_shared<CDAsynchBufferLoader>(loadRequests, this);
    _asynchLoaders.emplace_back([loader] { loader->main(); });
}

} // namespace engine
