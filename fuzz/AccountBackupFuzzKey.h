#pragma once
// The backup scramble key of the account-backup fuzz target: drawn from a fixed seed, so that
// the seed writer and the target make the same one without writing it down. Fuzzing only.

#include "Classes/net/KeyTable.h"

#include <fstream>
#include <random>
#include <string>

namespace fuzzsupport {

inline std::string accountBackupFuzzKey()
{
    static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 rng(771203u);
    std::string key;
    for (int i = 0; i < 24; ++i) key += kAlnum[rng() % 62];
    return key;
}

// Loads that key as the key table's backup row, through a key file written into `folder`.
inline bool loadAccountBackupFuzzKey(const std::string& folder)
{
    const std::string path = folder + "/account-backup-keys.tsv";
    std::ofstream(path, std::ios::trunc) << "backup LKCBK.dat " << accountBackupFuzzKey() << "\n";
    return KeyTable::loadForTesting(path);
}

}  // namespace fuzzsupport
