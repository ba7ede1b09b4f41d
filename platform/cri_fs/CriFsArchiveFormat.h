#pragma once
// The packed-archive format of our file-system kit, and a writer of it.
//
// Layout, all numbers little-endian:
//   header   "CPKA", u32 format version (1), u32 entry count, u32 table size in bytes
//   table    per entry: u16 length + path, u64 offset, u64 size, u16 length + user string,
//            u16 length + group, u16 length + attribute
//   data     the files' bytes; each entry's [offset, offset + size) lies after the table and
//            inside the file, and no two entries share a byte or a path
// A path is relative ("image/ui/a.png"): not empty, no leading "/", no "..", no zero byte. A
// non-empty user string marks a file stored scrambled; the loader undoes it at load time.
//
// The writer is header-only so that the content builder, the tests and the fuzz seeds share
// it without linking the client's libraries. Its fault switches write the broken archives a
// reader must refuse.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace crifs {

constexpr char kArchiveMagic[4] = {'C', 'P', 'K', 'A'};
constexpr std::uint32_t kArchiveFormatVersion = 1;
constexpr std::size_t kArchiveHeaderSize = 16;
// The smallest table entry: four empty texts' lengths and the two numbers.
constexpr std::size_t kArchiveMinEntrySize = 2 + 8 + 8 + 2 + 2 + 2;

struct ArchiveEntry {
    std::string path;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::string userString;
    std::string group;
    std::string attribute;
};

class ArchiveWriter {
public:
    // Adds one file; `bytes` are stored as given (scrambled already when `userString` is set).
    void addFile(const std::string& path, const std::string& bytes, const std::string& userString = std::string(),
                 const std::string& group = std::string(), const std::string& attribute = std::string())
    {
        m_files.push_back({path, bytes, userString, group, attribute});
    }

    // Faults: the entry of `index` points past the end of the file.
    void breakOffset(std::size_t index) { m_badOffset = static_cast<long long>(index); }
    // The whole archive loses this many bytes at its end.
    void truncate(std::size_t bytes) { m_cut = bytes; }
    // The table holds `times` more copies of the entry of `index` (same path, same bytes).
    void repeatEntry(std::size_t index, std::size_t times) { m_repeats.emplace_back(index, times); }
    // The entry of `index` starts where the entry of `other` starts (their bytes overlap).
    void overlapEntry(std::size_t index, std::size_t other) { m_overlaps.emplace_back(index, other); }

    std::string bytes() const
    {
        // Each file's record, in table order, with the offset of its own bytes.
        std::vector<std::pair<std::size_t, std::uint64_t>> records;
        std::size_t tableSize = 0;
        auto recordSize = [](const File& f) {
            return 2 + f.path.size() + 16 + 2 + f.user.size() + 2 + f.group.size() + 2 + f.attribute.size();
        };
        for (std::size_t i = 0; i < m_files.size(); ++i) {
            records.emplace_back(i, 0);
            tableSize += recordSize(m_files[i]);
            for (const auto& [index, times] : m_repeats)
                if (index == i)
                    for (std::size_t n = 0; n < times; ++n) {
                        records.emplace_back(i, 0);
                        tableSize += recordSize(m_files[i]);
                    }
        }
        std::vector<std::uint64_t> offsets(m_files.size());
        std::uint64_t offset = kArchiveHeaderSize + tableSize;
        for (std::size_t i = 0; i < m_files.size(); ++i) {
            offsets[i] = static_cast<long long>(i) == m_badOffset ? offset + (1u << 20) : offset;
            offset += m_files[i].bytes.size();
        }
        std::vector<std::uint64_t> placed = offsets;
        for (const auto& [index, other] : m_overlaps)
            if (index < placed.size() && other < offsets.size()) placed[index] = offsets[other];
        std::string table;
        for (const auto& record : records) {
            const File& f = m_files[record.first];
            putText(table, f.path);
            putNumber(table, placed[record.first], 8);
            putNumber(table, f.bytes.size(), 8);
            putText(table, f.user);
            putText(table, f.group);
            putText(table, f.attribute);
        }
        std::string out(kArchiveMagic, 4);
        putNumber(out, kArchiveFormatVersion, 4);
        putNumber(out, records.size(), 4);
        putNumber(out, table.size(), 4);
        out += table;
        for (const File& f : m_files) out += f.bytes;
        if (m_cut >= out.size()) return std::string();
        out.resize(out.size() - m_cut);
        return out;
    }

private:
    struct File {
        std::string path;
        std::string bytes;
        std::string user;
        std::string group;
        std::string attribute;
    };

    static void putNumber(std::string& out, std::uint64_t value, int width)
    {
        for (int i = 0; i < width; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    static void putText(std::string& out, const std::string& text)
    {
        putNumber(out, text.size(), 2);
        out += text;
    }

    std::vector<File> m_files;
    long long m_badOffset = -1;
    std::size_t m_cut = 0;
    std::vector<std::pair<std::size_t, std::size_t>> m_repeats;
    std::vector<std::pair<std::size_t, std::size_t>> m_overlaps;
};

}  // namespace crifs
