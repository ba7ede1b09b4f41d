#pragma once
// Writes master files as the content server serves them: one JSON row a line, each encrypted
// under the table's decode key and written as Base64. Test keys are generated here and loaded
// into the key table under role "file", named by file key.

#include "Classes/net/KeyTable.h"
#include "Classes/net/TextCipher.h"

#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

class MstFileWriter {
public:
    // Generates a key for every file key and loads them (with `extraRows`, key-file rows) into
    // the key table from a file in `folder`.
    bool loadKeys(const std::string& folder, const std::vector<std::string>& fileKeys, const std::string& extraRows = "")
    {
        static const char kAlnum[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::mt19937 rng{std::random_device{}()};
        std::uniform_int_distribution<int> pick(0, 61);
        std::string rows = extraRows;
        for (const std::string& key : fileKeys) {
            std::string value;
            for (int i = 0; i < 8; ++i) value += kAlnum[pick(rng)];
            m_keys[key] = value;
            rows += "file\t" + key + "\t" + value + "\n";
        }
        const std::string path = folder + "/test_keys.tsv";
        std::ofstream(path, std::ios::binary) << rows;
        return KeyTable::loadForTesting(path);
    }

    // One encrypted line of the plain text under the file key's test key.
    std::string line(const std::string& fileKey, const std::string& plain) const
    {
        std::string out;
        encryptAes256Base64(plain.c_str(), m_keys.at(fileKey).c_str(), out);
        return out;
    }

    // The rows encrypted, one a line, each followed by a line feed.
    std::string file(const std::string& fileKey, const std::vector<std::string>& plainRows) const
    {
        std::string text;
        for (const std::string& row : plainRows) text += line(fileKey, row) + "\n";
        return text;
    }

    static void write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::map<std::string, std::string> m_keys;
};

}  // namespace testsupport
