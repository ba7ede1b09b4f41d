#pragma once
// The cue sheet of our audio kit, and a writer of it.
//
// A cue sheet is a text manifest (UTF-8, "\n" line ends, an optional "\r" before them):
//   line 1   "VCUE 1"
//   then     one cue a line: decimal cue id, tab, cue name, tab, PCM file
// The PCM file (any format libsndfile reads) is named relative to the manifest's folder. Empty
// lines are skipped. The reader refuses a manifest over kMaxCueSheetBytes, more than
// kMaxCues cues, a cue id outside 0..65535 or given twice, an empty or over-long name, and a
// PCM name that is empty, absolute, holds ".." or a backslash, or is over-long.
//
// The writer is header-only so that the content builder, the tests and the fuzz seeds share
// it without linking the client's libraries.

#include <cstddef>
#include <string>
#include <vector>

namespace criatom {

constexpr const char* kCueSheetMagic = "VCUE 1";
constexpr std::size_t kMaxCueSheetBytes = 1 << 20;
constexpr std::size_t kMaxCues = 4096;
constexpr int kMaxCueId = 65535;
constexpr std::size_t kMaxCueNameBytes = 255;

struct CueEntry {
    int id = 0;
    std::string name;
    std::string pcmFile;
};

class CueSheetWriter {
public:
    void addCue(int id, const std::string& name, const std::string& pcmFile) { m_cues.push_back({id, name, pcmFile}); }
    std::string bytes() const
    {
        std::string out = kCueSheetMagic;
        out += '\n';
        for (const CueEntry& cue : m_cues) out += std::to_string(cue.id) + '\t' + cue.name + '\t' + cue.pcmFile + '\n';
        return out;
    }

private:
    std::vector<CueEntry> m_cues;
};

// Reads a manifest; false with `error` saying why (the entries are then empty).
bool parseCueSheet(const char* data, std::size_t size, std::vector<CueEntry>& cues, std::string& error);

}  // namespace criatom
