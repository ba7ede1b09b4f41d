#include "Classes/effect/bm/node_tree/GenerationSchedule.h"

#include "Classes/effect/bm/fileformat/ByteAccess.h"
#include "Classes/effect/bm/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ml {
namespace bm {
namespace node_tree {

namespace {


// One emission: the offset into the frame is handed over in deltaFrame and put back after.
void Emit(UpdateContext& ctx, float offset, void* node, void* generator, EmitCallback emit, std::uint16_t count)
{
    const float saved = ctx.deltaFrame;
    ctx.deltaFrame = offset;
    emit(node, generator, ctx, count);
    ctx.deltaFrame = saved;
}

} // namespace

std::int32_t SaturatingInt(float value)
{
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(value);
}

bool IsIntervalMode(const unsigned char* block, const EmitterFields& f) { return ParamInt(block, f.generateMode) == 0; }

void StartSchedule(GenerationState& g, const unsigned char* block, const EmitterFields& f)
{
    g.halted = 0;
    if (!IsIntervalMode(block, f)) {
        g.key.keyRepeatsLeft = ParamInt(block, f.keyRepeatCount);
        g.key.keyPeriod = std::int32_t(std::uint32_t(ParamInt(block, f.lifeTime)) * 10000u);
        g.key.keyTime = 0;
        return;
    }
    const float interval = LoadField<float>(block, f.emitInterval);
    std::int32_t emissions = SaturatingInt(std::ceil(float(ParamInt(block, f.cycleLength)) / interval));
    if (std::uint32_t(emissions) <= 1) emissions = 1;
    const std::uint32_t cycles = std::uint32_t(ParamInt(block, f.cycleCount));
    const std::uint32_t count = LoadField<std::uint16_t>(block, f.emitCount);
    std::uint16_t limit = std::uint16_t(((std::uint32_t(emissions) * cycles) & 0xFFFFu) * count);
    if (limit <= 1) limit = 1;
    IntervalState& s = g.interval;
    s.emitLimit = limit;
    s.cycleTimeLeft = std::int32_t(std::uint32_t(ParamInt(block, f.cycleLength)) * 10000u);
    const float ticks = interval * 10000.0f;
    s.emitIntervalTime = ticks > 0 ? SaturatingInt(ticks) : 0;
    s.emitTimer = s.emitIntervalTime;
    s.pauseTimeLeft = 0;
    s.emittedTotal = s.emittedInCycle = 0;
}

void RunSchedule(GenerationState& g, UpdateContext& ctx, const unsigned char* block, const EmitterFields& f, ml::random& rnd,
                 void* node, void* generator, EmitCallback emit)
{
    if (IsIntervalMode(block, f))
        RunIntervalSchedule(g, ctx, block, f, rnd, node, generator, emit);
    else
        RunKeyTableSchedule(g, ctx, block, f, node, generator, emit);
}

void RunIntervalSchedule(GenerationState& g, UpdateContext& ctx, const unsigned char* block, const EmitterFields& f,
                         ml::random& rnd, void* node, void* generator, EmitCallback emit)
{
    g.halted = ctx.stopGeneration;
    if (g.halted) return;
    IntervalState& s = g.interval;
    const bool endless = (block[f.endlessCycles] != 0);
    if (!endless && s.emittedTotal >= s.emitLimit) return;
    const std::uint16_t count = LoadField<std::uint16_t>(block, f.emitCount);
    // Nothing to emit, or no interval to advance by: the loop below would never end.
    if (count == 0 || s.emitIntervalTime == 0) return;
    if (!(ctx.deltaFrame > 0)) return;
    std::int32_t r = FrameTicks(ctx.deltaFrame);
    if (r < 1) return;
    std::int64_t consumed = 0;
    auto emission = [&] {
        Emit(ctx, float(consumed) * 0.0001f, node, generator, emit, count);
        s.emittedTotal = std::uint16_t(std::min<std::uint32_t>(std::uint32_t(s.emittedTotal) + count, 65535u));
        s.emittedInCycle = std::uint16_t(s.emittedInCycle + count);
    };
    while (r > 0) {
        if (s.pauseTimeLeft >= 1) {
            if (s.pauseTimeLeft >= r) {
                s.pauseTimeLeft -= r;
                return;
            }
            // The new cycle starts in the frame the pause ends; the rest of the frame is not spent.
            s.pauseTimeLeft = 0;
            emission();
            return;
        }
        if (s.emittedInCycle == 0) {
            emission();
            continue;
        }
        if (s.cycleTimeLeft != 0 && s.emitTimer <= s.cycleTimeLeft) {
            const std::int32_t t = s.emitTimer;
            if (r <= t) {
                s.emitTimer -= r;
                s.cycleTimeLeft -= r;
                return;
            }
            s.cycleTimeLeft -= t;
            consumed += t;
            if (s.cycleTimeLeft != 0) {
                emission();
                s.emitTimer = s.emitIntervalTime;
            }
            r -= t;
            continue;
        }
        if (r <= s.cycleTimeLeft) {
            s.cycleTimeLeft -= r;
            return;
        }
        r -= s.cycleTimeLeft;
        const std::uint32_t v = rnd.Next();
        const std::uint32_t range = LoadField<std::uint32_t>(block, f.cyclePauseRange);
        const std::uint32_t pause = std::uint32_t(ParamInt(block, f.cyclePause)) + (range != 0 ? v % range : 0u);
        s.pauseTimeLeft = std::int32_t(pause * 10000u);
        s.emitTimer = s.emitIntervalTime;
        s.cycleTimeLeft = std::int32_t(std::uint32_t(ParamInt(block, f.cycleLength)) * 10000u);
        s.emittedInCycle = 0;
        if (!endless && s.emittedTotal >= s.emitLimit) return;
    }
}

void RunKeyTableSchedule(GenerationState& g, UpdateContext& ctx, const unsigned char* block, const EmitterFields& f,
                         void* node, void* generator, EmitCallback emit)
{
    g.halted = ctx.stopGeneration;
    const Curve<1> keys = Curve<1>::At(block + f.emitKeyCount);
    const std::uint32_t n = keys.KeyCount();
    const bool endless = (block[f.endlessKeyRepeat] != 0);
    KeyTableState& s = g.key;
    if (g.halted || n == 0 || (!endless && s.keyRepeatsLeft == 0)) return;
    // A pass without length has no position within it.
    if (s.keyPeriod <= 0) return;
    const std::int32_t step = FrameTicks(ctx.deltaFrame);
    if (step <= 0) return;
    const float period = float(s.keyPeriod);
    const float before = float(s.keyTime) / period;
    const std::int64_t time = std::int64_t(s.keyTime) + step;
    float after;
    if (time > s.keyPeriod) {
        if (!endless) s.keyRepeatsLeft = std::max(s.keyRepeatsLeft - 1, 0);
        if (endless || s.keyRepeatsLeft != 0) {
            s.keyTime = std::int32_t(time % s.keyPeriod);
            after = float(s.keyTime) / period;
        } else {
            s.keyTime = s.keyPeriod;
            after = 1.0f;
        }
    } else {
        s.keyTime = std::int32_t(time);
        after = float(s.keyTime) / period;
    }
    if (before < keys.Key(0).time || before > keys.Key(n - 1).time) return;
    std::uint32_t k = 0;
    while (k < n && keys.Key(k).time < before) ++k;
    auto fire = [&](std::uint32_t i) {
        const std::uint16_t count = std::uint16_t(std::uint32_t(SaturatingInt(keys.Key(i).value[0])) & 0xFFFFu);
        Emit(ctx, 0.0f, node, generator, emit, count);
    };
    if (before < after) {
        for (std::uint32_t i = k; i < n && keys.Key(i).time < after; ++i) fire(i);
    } else if (after < before) {
        for (std::uint32_t i = k; i < n; ++i) fire(i);
        for (std::uint32_t i = 0; i < n && keys.Key(i).time < after; ++i) fire(i);
    }
}

bool IsGenerating(const GenerationState& g, const unsigned char* block, const EmitterFields& f)
{
    if (g.halted) return false;
    if (IsIntervalMode(block, f)) {
        const IntervalState& s = g.interval;
        if (LoadField<std::uint16_t>(block, f.emitCount) == 0 || s.emitIntervalTime == 0) return false;
        return (block[f.endlessCycles] != 0) || s.emittedTotal < s.emitLimit;
    }
    if (Curve<1>::At(block + f.emitKeyCount).KeyCount() == 0 || g.key.keyPeriod <= 0) return false;
    return (block[f.endlessKeyRepeat] != 0) || g.key.keyRepeatsLeft != 0;
}

} // namespace node_tree
} // namespace bm
} // namespace ml
