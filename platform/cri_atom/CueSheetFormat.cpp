#include "platform/cri_atom/CueSheetFormat.h"

#include <cstring>
#include <set>

namespace criatom {

namespace {

bool cueSheetFail(std::vector<CueEntry>& cues, std::string& error, const std::string& why)
{
    cues.clear();
    error = why;
    return false;
}

bool cueSheetSafePcmName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxCueNameBytes || name[0] == '/') return false;
    if (name.find("..") != std::string::npos || name.find('\\') != std::string::npos) return false;
    return name.find('\0') == std::string::npos;
}

}  // namespace

bool parseCueSheet(const char* data, std::size_t size, std::vector<CueEntry>& cues, std::string& error)
{
    cues.clear();
    if (data == nullptr || size == 0) return cueSheetFail(cues, error, "empty cue sheet");
    if (size > kMaxCueSheetBytes) return cueSheetFail(cues, error, "cue sheet too large");
    const std::string text(data, size);
    std::set<int> seen;
    std::size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first) {
            if (line != kCueSheetMagic) return cueSheetFail(cues, error, "not a cue sheet");
            first = false;
            continue;
        }
        if (line.empty()) continue;
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos || line.find('\t', tab2 + 1) != std::string::npos)
            return cueSheetFail(cues, error, "a cue line needs three fields");
        const std::string idText = line.substr(0, tab1);
        if (idText.empty() || idText.size() > 5) return cueSheetFail(cues, error, "bad cue id");
        int id = 0;
        for (char c : idText) {
            if (c < '0' || c > '9') return cueSheetFail(cues, error, "bad cue id");
            id = id * 10 + (c - '0');
        }
        if (id > kMaxCueId) return cueSheetFail(cues, error, "cue id out of range");
        if (!seen.insert(id).second) return cueSheetFail(cues, error, "cue id given twice");
        CueEntry cue;
        cue.id = id;
        cue.name = line.substr(tab1 + 1, tab2 - tab1 - 1);
        cue.pcmFile = line.substr(tab2 + 1);
        if (cue.name.empty() || cue.name.size() > kMaxCueNameBytes) return cueSheetFail(cues, error, "bad cue name");
        if (!cueSheetSafePcmName(cue.pcmFile)) return cueSheetFail(cues, error, "bad PCM file name");
        if (cues.size() >= kMaxCues) return cueSheetFail(cues, error, "too many cues");
        cues.push_back(cue);
    }
    if (first) return cueSheetFail(cues, error, "not a cue sheet");
    return true;
}

}  // namespace criatom
