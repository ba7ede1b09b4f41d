#pragma once
// The effect engine: one OpenAL device and context, up to 32 sources split into source
// groups, and a growable table of buffer slots whose indices are the sound ids.

#include "engine/audio/CDAudioInterruptProtocol.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <any>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class CDSoundSource;
class CDBufferLoadRequest;

// Results of the play operations besides an OpenAL source name.
constexpr ALuint kCDPlayRefused = 0xFEEDBAB; // nothing played: disabled, not loaded, group off
constexpr ALuint kCDNoSource = 0xFEEDFAC;    // no source could be had or OpenAL refused to start

constexpr int kCDMaxSources = 32;
constexpr int kCDInitialBufferTotal = 64;
constexpr int kCDBufferGrowStep = 16;

// Posted (no object) when OpenAL failed to start a sound because no context was current.
extern const char* const kCDN_BadAlContext;
// Posted (no object, from the loading thread) when an asynchronous load has finished.
extern const char* const kCDN_AsynchLoadComplete;

enum { kBufferEmpty = 0, kBufferLoaded = 1, kBufferFailed = 2 };

struct _bufferInfo {
    ALuint bufferId = 0;
    int state = kBufferEmpty;
    void* data = nullptr; // no copy of the samples stays in memory
    ALenum format = 0;
    ALsizei sizeInBytes = 0;
    ALsizei frequencyInHertz = 0;
};

struct _sourceInfo {
    bool usable = false;
    ALuint sourceId = 0;
    ALuint attachedBufferId = 0;
};

struct _sourceGroup {
    int nextIndex = 0;
    int currentIndex = 0;
    int totalSources = 0;
    bool enabled = false; // while set, the group refuses to play
    bool nonInterruptible = false;
    std::vector<int32_t> sourceStatuses; // source index << 1, bit 0 = locked
};

class CDSoundEngine : public CDAudioInterruptProtocol {
public:
    // Used by the next engine that brings OpenAL up.
    static void setMixerSampleRate(float sampleRate);

    CDSoundEngine();
    virtual ~CDSoundEngine();

    CDSoundEngine(const CDSoundEngine&) = delete;
    CDSoundEngine& operator=(const CDSoundEngine&) = delete;

    // Plays a loaded sound on a source of the group; answers the OpenAL source name, or
    // kCDPlayRefused / kCDNoSource.
    ALuint playSound(int soundId, int sourceGroupId, float pitch, float pan, float gain, bool loop);
    // A handle that holds one source of the group for fine control; null when none can be had.
    std::shared_ptr<CDSoundSource> soundSourceForSound(int soundId, int sourceGroupId);

    void stopSound(ALuint sourceId);
    void pauseSound(ALuint sourceId);
    void resumeSound(ALuint sourceId);
    void stopAllSounds();
    void pauseAllSounds();
    void resumeAllSounds();
    void stopSourceGroup(int sourceGroupId);

    // Elements holding an integer or floating-point number give their integer value as the
    // group size; any other element gives 0.
    void defineSourceGroups(const std::vector<std::any>& sourceGroupDefinitions);
    void defineSourceGroups(const int* sourceGroupDefinitions, int total);
    void setSourceGroupEnabled(int sourceGroupId, bool enabled);
    bool sourceGroupEnabled(int sourceGroupId);
    void setSourceGroupNonInterruptible(int sourceGroupId, bool isNonInterruptible);

    // CDAudioInterruptProtocol
    bool mute() override { return mute_; }
    void setMute(bool newMuteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

    float masterGain();
    void setMasterGain(float newGainValue);

    ALCcontext* openALContext() const { return context; }
    bool functioning() const { return functioning_; }
    bool getGainWorks() const { return getGainWorks_; }
    ALenum lastErrorCode() const { return lastErrorCode_; }
    int sourceTotal() const { return sourceTotal_; }
    uint64_t sourceGroupTotal() const { return _sourceGroupTotal; }
    int bufferTotal() const { return bufferTotal_; }

    // Buffers.
    bool loadBuffer(int soundId, const std::string& filePath);
    bool loadBufferFromData(int soundId, const void* soundData, ALenum format, ALsizei size, ALsizei freq);
    bool unloadBuffer(int soundId);
    bool validateBufferId(int soundId);
    float bufferDurationInSeconds(int soundId);
    ALsizei bufferSizeInBytes(int soundId);
    ALsizei bufferFrequencyInHertz(int soundId);
    void loadBuffersAsynchronously(const std::vector<std::shared_ptr<CDBufferLoadRequest>>& loadRequests);
    float asynchLoadProgress() const { return asynchLoadProgress_.load(); }
    virtual void setAsynchLoadProgress(float progress) { asynchLoadProgress_.store(progress); }

    // Internal operations, also used by the sound sources and the background loader.
    void _generateBuffers(int startIndex, int endIndex);
    bool _resizeBuffers(int increment);
    bool _soundSourceAttachToBuffer(CDSoundSource* soundSource, int soundId);
    void _soundSourcePreRelease(CDSoundSource* soundSource);

private:
    bool _initOpenAL();
    void _generateSources();
    bool _setUpSourceGroups(const int* definitions, int total);
    void _redefineSourceGroups(const int* definitions, int total);
    void _freeSourceGroups();
    int _getSourceIndexForSourceGroup(int sourceGroupId);
    void _lockSource(int sourceIndex, bool lock);
    void _testGetGain();
    bool validSourceGroup(int sourceGroupId) const;

    std::vector<_bufferInfo> _buffers;
    std::array<_sourceInfo, kCDMaxSources> _sources;
    std::vector<_sourceGroup> _sourceGroups;
    ALCcontext* context = nullptr;
    ALCdevice* device = nullptr;
    uint64_t _sourceGroupTotal = 0;
    float _preMuteGain = 1.0f;
    std::mutex _mutexBufferLoad;
    bool mute_ = false;
    bool enabled_ = false;
    ALenum lastErrorCode_ = AL_NO_ERROR;
    bool functioning_ = false;
    std::atomic<float> asynchLoadProgress_{0.0f};
    bool getGainWorks_ = false;
    int sourceTotal_ = 0;
    int bufferTotal_ = 0;

    // Background loads started by loadBuffersAsynchronously; joined before the engine goes.
    std::mutex _asynchLock;
    std::vector<std::thread> _asynchLoaders;
};

} // namespace engine
