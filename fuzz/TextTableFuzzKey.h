#pragma once
// The decode key of the text-table fuzz target: generated from a fixed seed, so that the seed
// writer and the target make the same one without writing it down. Fuzzing only.

#include <random>
#include <string>

namespace fuzzsupport {

inline std::string textTableFuzzKey()
{
    static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 rng(20261217u);
    std::string key;
    for (int i = 0; i < 16; ++i) key += kAlnum[rng() % 62];
    return key;
}

// The key table's name of that key.
constexpr const char* kTextTableFuzzKeyName = "F_TEXT_FUZZ";

}  // namespace fuzzsupport
