// Sound files for effects and music. Input: one byte, then the file. Modulo 6 the byte picks
// the file's extension (the plain wav decoder for "wav" and none, the converting decoder for
// the rest; libsndfile itself goes by the bytes); bit 7 plays the file as music through the
// streaming player instead of decoding it into an effect buffer.
// Checked: a loaded effect never holds more than the decoders' maximum, and no decode may ask
// for a buffer the file cannot fill (the allocation cap below turns such a request into a crash).

#include "fuzz/FuzzSupport.h"

#include "engine/audio/CDSoundEngine.h"
#include "platform/audio/LongSoundPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

// A header claiming billions of frames must not turn into a buffer of gigabytes.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256"; }

namespace {

const char* const kSoundExtensions[] = {"wav", "", "caf", "aiff", "flac", "ogg"};
constexpr int kSoundMaxBytes = 32 << 20;

engine::CDSoundEngine* soundFuzzEngine()
{
    static engine::CDSoundEngine* engine = new engine::CDSoundEngine();
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("ALSOFT_DRIVERS", "null", 0);
    fuzzsupport::scratchFolder();
    soundFuzzEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const unsigned selector = fuzzsupport::selector(data, size);
    const std::string ext = kSoundExtensions[(selector & 0x7F) % 6];
    const std::string path =
        fuzzsupport::writeScratchFile(ext.empty() ? "sound" : "sound." + ext, data + 1, size - 1);
    if (selector & 0x80) {
        std::unique_ptr<platform::LongSoundPlayer> player =
            platform::LongSoundPlayer::createWithContentsOfFile(path, nullptr);
        if (player) {
            player->prepareToPlay();
            player->setCurrentTime(player->duration() / 2);
            player->prepareToPlay();
        }
        return 0;
    }
    engine::CDSoundEngine* engine = soundFuzzEngine();
    if (engine->loadBuffer(0, path) && engine->bufferSizeInBytes(0) > kSoundMaxBytes) {
        std::fprintf(stderr, "sound: a buffer of %d bytes was loaded\n", engine->bufferSizeInBytes(0));
        std::abort();
    }
    engine->unloadBuffer(0);
    return 0;
}
