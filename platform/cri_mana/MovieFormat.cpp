#include "platform/cri_mana/MovieFormat.h"

#include <cstring>

namespace crimana {

namespace {

std::uint32_t movieFormatU32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool movieFormatFail(std::string& error, const char* why)
{
    error = why;
    return false;
}

}  // namespace

bool readMovieHeader(const unsigned char* data, std::size_t length, std::uint64_t fileSize, MovieHeader& header,
                     std::string& error)
{
    header = MovieHeader();
    if (data == nullptr || length < kMovieHeaderSize) return movieFormatFail(error, "movie header truncated");
    if (std::memcmp(data, kMovieMagic, 4) != 0) return movieFormatFail(error, "not a movie file");
    if (movieFormatU32(data + 4) != kMovieFormatVersion) return movieFormatFail(error, "unknown movie format version");
    MovieHeader h;
    h.width = movieFormatU32(data + 8);
    h.height = movieFormatU32(data + 12);
    const std::uint32_t alpha = movieFormatU32(data + 16);
    h.frameRate = movieFormatU32(data + 20);
    h.frameCount = movieFormatU32(data + 24);
    if (h.width == 0 || h.height == 0 || h.width > kMaxMovieSide || h.height > kMaxMovieSide)
        return movieFormatFail(error, "movie size out of range");
    if (alpha > 1) return movieFormatFail(error, "bad alpha flag");
    h.hasAlpha = alpha == 1;
    if (h.frameRate == 0 || h.frameRate > kMaxMovieFrameRate) return movieFormatFail(error, "frame rate out of range");
    if (h.frameCount == 0 || h.frameCount > kMaxMovieFrames) return movieFormatFail(error, "frame count out of range");
    if (fileSize != kMovieHeaderSize + movieFrameBytes(h) * h.frameCount)
        return movieFormatFail(error, "frame data does not match the file size");
    header = h;
    return true;
}

}  // namespace crimana
