#pragma once
// The movie file of our movie kit, and a writer of it.
//
// Layout, all numbers little-endian:
//   header  "VMOV", u32 format version (1), u32 width, u32 height, u32 alpha flag (0 or 1),
//           u32 frame rate (frames a second), u32 frame count
//   frames  per frame: the Y plane (width x height bytes), the U and V planes at half size
//           ((width + 1) / 2 x (height + 1) / 2 bytes each), then the A plane (width x height
//           bytes) when the alpha flag is set
// A file must hold exactly the frames its header names. Sizes are bounded: width and height
// 1 to kMaxMovieSide, frame rate 1 to 240, frame count 1 to kMaxMovieFrames.
//
// The writer is header-only so that the content builder, the tests and the fuzz seeds share
// it without linking the client's libraries.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace crimana {

constexpr char kMovieMagic[4] = {'V', 'M', 'O', 'V'};
constexpr std::uint32_t kMovieFormatVersion = 1;
constexpr std::size_t kMovieHeaderSize = 28;
constexpr std::uint32_t kMaxMovieSide = 4096;
constexpr std::uint32_t kMaxMovieFrameRate = 240;
constexpr std::uint32_t kMaxMovieFrames = 36000;

struct MovieHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool hasAlpha = false;
    std::uint32_t frameRate = 0;
    std::uint32_t frameCount = 0;
};

inline std::uint64_t moviePlaneBytes(std::uint32_t width, std::uint32_t height)
{
    return static_cast<std::uint64_t>(width) * height;
}
inline std::uint64_t movieFrameBytes(const MovieHeader& h)
{
    const std::uint64_t luma = moviePlaneBytes(h.width, h.height);
    const std::uint64_t chroma = moviePlaneBytes((h.width + 1) / 2, (h.height + 1) / 2);
    return luma + 2 * chroma + (h.hasAlpha ? luma : 0);
}

// Reads and checks the header of a file of `fileSize` bytes from its first `length` bytes.
// False with `error` saying why.
bool readMovieHeader(const unsigned char* data, std::size_t length, std::uint64_t fileSize, MovieHeader& header,
                     std::string& error);

class MovieWriter {
public:
    MovieWriter(std::uint32_t width, std::uint32_t height, bool hasAlpha, std::uint32_t frameRate)
    {
        m_header.width = width;
        m_header.height = height;
        m_header.hasAlpha = hasAlpha;
        m_header.frameRate = frameRate;
    }
    // A frame of one colour: Y, U, V and A values for every pixel.
    void addSolidFrame(std::uint8_t y, std::uint8_t u, std::uint8_t v, std::uint8_t a = 255)
    {
        const std::uint64_t luma = moviePlaneBytes(m_header.width, m_header.height);
        const std::uint64_t chroma = moviePlaneBytes((m_header.width + 1) / 2, (m_header.height + 1) / 2);
        std::string frame;
        frame.append(luma, static_cast<char>(y));
        frame.append(chroma, static_cast<char>(u));
        frame.append(chroma, static_cast<char>(v));
        if (m_header.hasAlpha) frame.append(luma, static_cast<char>(a));
        m_frames.push_back(frame);
    }
    // Full-range RGB to the Y, U, V the kit's shaders turn back (video range).
    void addRgbFrame(int r, int g, int b, std::uint8_t a = 255)
    {
        const double y = 16.0 + 0.257 * r + 0.504 * g + 0.098 * b;
        const double u = 128.0 - 0.148 * r - 0.291 * g + 0.439 * b;
        const double v = 128.0 + 0.439 * r - 0.368 * g - 0.071 * b;
        const auto clamp = [](double x) { return static_cast<std::uint8_t>(std::clamp(x + 0.5, 0.0, 255.0)); };
        addSolidFrame(clamp(y), clamp(u), clamp(v), a);
    }
    // Faults: the header claims this many more frames than are written.
    void claimExtraFrames(std::uint32_t extra) { m_extra = extra; }

    std::string bytes() const
    {
        std::string out(kMovieMagic, 4);
        const auto put = [&out](std::uint32_t value) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        put(kMovieFormatVersion);
        put(m_header.width);
        put(m_header.height);
        put(m_header.hasAlpha ? 1 : 0);
        put(m_header.frameRate);
        put(static_cast<std::uint32_t>(m_frames.size()) + m_extra);
        for (const std::string& frame : m_frames) out += frame;
        return out;
    }

private:
    MovieHeader m_header;
    std::vector<std::string> m_frames;
    std::uint32_t m_extra = 0;
};

}  // namespace crimana
