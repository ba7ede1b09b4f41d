#pragma once

// A mono 16-bit WAV of a short ramp, for the sound components.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace scenetest {

inline void writeWav(const std::string& path, uint32_t samples)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
    out.write("data", 4), u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i * 97) & 0x3FFF));
}

}  // namespace scenetest
