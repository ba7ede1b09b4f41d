#pragma once
// Builders for encoded test data: Base64 text and zlib or gzip streams, as data files carry
// them (tile-map layers, embedded particle textures).

#include <cstdint>
#include <string>
#include <vector>
#include <zlib.h>

namespace testsupport {

using Bytes = std::vector<unsigned char>;

inline std::string base64Encode(const Bytes& raw)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < raw.size(); i += 3) {
        unsigned v = static_cast<unsigned>(raw[i]) << 16;
        if (i + 1 < raw.size()) v |= static_cast<unsigned>(raw[i + 1]) << 8;
        if (i + 2 < raw.size()) v |= static_cast<unsigned>(raw[i + 2]);
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += i + 1 < raw.size() ? kAlphabet[(v >> 6) & 63] : '=';
        text += i + 2 < raw.size() ? kAlphabet[v & 63] : '=';
    }
    return text;
}

// windowBits 15 gives a zlib stream, 15 + 16 a gzip stream.
inline Bytes deflateBytes(const Bytes& in, int windowBits)
{
    z_stream s{};
    deflateInit2(&s, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    Bytes out(deflateBound(&s, in.size()) + 64);
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}
inline Bytes zlibBytes(const Bytes& in) { return deflateBytes(in, 15); }
inline Bytes gzipBytes(const Bytes& in) { return deflateBytes(in, 15 + 16); }

// Global tile ids as a layer stores them: 32-bit little-endian, row by row.
inline Bytes tileBytes(const std::vector<std::uint32_t>& gids)
{
    Bytes out;
    for (std::uint32_t g : gids)
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(g >> (8 * i)));
    return out;
}

}  // namespace testsupport
