// Colour and blend records.
#pragma once

#include <cstdint>

namespace engine {

// Three unsigned 8-bit channels, 0..255 each.
struct ccColor3B
{
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

// Four unsigned 8-bit channels, 0..255 each.
struct ccColor4B
{
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
};

// Four float32 channels, 0..1 each.
struct ccColor4F
{
    float r;
    float g;
    float b;
    float a;
};

// A GL blend-factor pair (GL_ONE, GL_ONE_MINUS_SRC_ALPHA and so on); GLenum is 32 bits.
struct ccBlendFunc
{
    std::uint32_t src;
    std::uint32_t dst;
};

// Convenience makers in the engine's customary form.
constexpr ccColor3B ccc3(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return ccColor3B{r, g, b}; }
constexpr ccColor4B ccc4(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) { return ccColor4B{r, g, b, a}; }
constexpr ccColor4F ccc4f(float r, float g, float b, float a) { return ccColor4F{r, g, b, a}; }

// Exact, channel-wise comparisons.
constexpr bool operator==(const ccColor3B& l, const ccColor3B& r) { return l.r == r.r && l.g == r.g && l.b == r.b; }
constexpr bool operator!=(const ccColor3B& l, const ccColor3B& r) { return !(l == r); }
constexpr bool operator==(const ccColor4B& l, const ccColor4B& r) { return l.r == r.r && l.g == r.g && l.b == r.b && l.a == r.a; }
constexpr bool operator!=(const ccColor4B& l, const ccColor4B& r) { return !(l == r); }
constexpr bool operator==(const ccColor4F& l, const ccColor4F& r) { return l.r == r.r && l.g == r.g && l.b == r.b && l.a == r.a; }
constexpr bool operator!=(const ccColor4F& l, const ccColor4F& r) { return !(l == r); }
constexpr bool operator==(const ccBlendFunc& l, const ccBlendFunc& r) { return l.src == r.src && l.dst == r.dst; }
constexpr bool operator!=(const ccBlendFunc& l, const ccBlendFunc& r) { return !(l == r); }

static_assert(sizeof(ccColor3B) == 3, "ccColor3B is three bytes");
static_assert(sizeof(ccColor4B) == 4, "ccColor4B is four bytes");
static_assert(sizeof(ccColor4F) == 16, "ccColor4F is four floats");
static_assert(sizeof(ccBlendFunc) == 8, "ccBlendFunc is two 32-bit values");

} // namespace engine
