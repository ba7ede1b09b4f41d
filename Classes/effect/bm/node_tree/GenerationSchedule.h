#pragma once
// When a generator emits and how many: the interval schedule (a count every interval during a
// cycle, a pause between cycles, a number of cycles) and the key-table schedule (counts at
// points of a pass, the pass repeated). Emitter and null nodes drive the same two schedules
// over their own parameter blocks; each emission is one call of the node's callback for the
// whole batch. All times are signed counts of ten-thousandths of a frame.

#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/math/Random.h"
#include "Classes/effect/bm/node_tree/Context.h"

#include <cstddef>
#include <cstdint>

namespace ml {
namespace bm {
namespace node_tree {

// A float to a signed 32-bit integer, truncated toward zero, saturating at the limits; NaN is 0.
std::int32_t SaturatingInt(float value);
// A signed 32-bit field of a parameter block.
inline std::int32_t ParamInt(const unsigned char* block, std::size_t at) { return LoadField<std::int32_t>(block, at); }

// Frames to ticks of 1/10000 frame, truncated.
inline std::int32_t FrameTicks(float frames) { return SaturatingInt(frames * 10000.0f); }

// Where one kind's parameter block keeps the fields the emitters and schedules read; 0 for a
// field the kind does not have.
struct EmitterFields {
    std::size_t textureName1, textureName2, modelName;
    std::size_t visible, loopLife, sortByDepth, endlessCycles, endlessKeyRepeat;
    std::size_t startDelay, startDelayRange, lifeTime, lifeTimeRange, randomSeed, emitCount;
    std::size_t cycleLength, cycleCount, cyclePause, cyclePauseRange, keyRepeatCount, emitInterval;
    std::size_t translateInherit, rotateInherit, scaleInherit, generateMode, seedMode;
    std::size_t emitKeyCount; // the key-table curve record: count, 4 bytes, the keys' location
    std::size_t shadingMode;
};

// The schedule state of one generator; the two modes share the storage.
struct IntervalState {
    std::int32_t cycleTimeLeft;
    std::int32_t emitTimer;
    std::int32_t emitIntervalTime;
    std::int32_t pauseTimeLeft;
    std::uint16_t emittedTotal;
    std::uint16_t emittedInCycle;
    std::uint16_t emitLimit;
};
struct KeyTableState {
    std::int32_t keyRepeatsLeft;
    std::int32_t keyPeriod;
    std::int32_t keyTime;
};
struct GenerationState {
    union {
        IntervalState interval;
        KeyTableState key;
    };
    std::uint8_t halted;
};

// An emission: the node, the generator, the context (its deltaFrame the emission's offset into
// the frame) and the count.
using EmitCallback = void (*)(void* node, void* generator, UpdateContext& ctx, std::uint16_t count);

// The schedule a parameter block chooses (generateMode 0: interval).
bool IsIntervalMode(const unsigned char* block, const EmitterFields& f);
// Sets the state up for a generator that starts: a first cycle without pause, or the first pass.
void StartSchedule(GenerationState& g, const unsigned char* block, const EmitterFields& f);
// Runs the block's schedule for one update.
void RunSchedule(GenerationState& g, UpdateContext& ctx, const unsigned char* block, const EmitterFields& f, ml::random& rnd,
                 void* node, void* generator, EmitCallback emit);
void RunIntervalSchedule(GenerationState& g, UpdateContext& ctx, const unsigned char* block, const EmitterFields& f,
                         ml::random& rnd, void* node, void* generator, EmitCallback emit);
void RunKeyTableSchedule(GenerationState& g, UpdateContext& ctx, const unsigned char* block, const EmitterFields& f,
                         void* node, void* generator, EmitCallback emit);
// Whether the generator may still emit. A schedule that cannot advance (an interval schedule
// with no count or no interval, a key table whose pass has no length) counts as finished.
bool IsGenerating(const GenerationState& g, const unsigned char* block, const EmitterFields& f);

} // namespace node_tree
} // namespace bm
} // namespace ml
