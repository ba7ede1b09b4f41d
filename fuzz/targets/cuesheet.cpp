// A cue sheet of the audio kit. The manifest is read from memory first: a sheet it accepts must
// have unique ids in range and PCM names that stay inside the sheet's folder. Then the same
// bytes are loaded as a file: the kit must load exactly the sheets the reader accepted, and
// each cue must start.

#include "fuzz/FuzzSupport.h"

#include "platform/cri_atom/CriAtom.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

[[noreturn]] void cueSheetFuzzFail(const char* why)
{
    std::fprintf(stderr, "cuesheet: %s\n", why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    std::vector<criatom::CueEntry> cues;
    std::string error;
    const bool accepted = criatom::parseCueSheet(reinterpret_cast<const char*>(data), size, cues, error);
    if (accepted) {
        std::set<int> ids;
        for (const criatom::CueEntry& cue : cues) {
            if (cue.id < 0 || cue.id > criatom::kMaxCueId || !ids.insert(cue.id).second)
                cueSheetFuzzFail("an accepted cue id is out of range or repeated");
            if (cue.pcmFile.empty() || cue.pcmFile[0] == '/' || cue.pcmFile.find("..") != std::string::npos)
                cueSheetFuzzFail("an accepted PCM name leaves the sheet's folder");
        }
    } else if (!cues.empty()) {
        cueSheetFuzzFail("a refused sheet left cues behind");
    }

    if (!criatom::isInitialized()) criatom::initializeLibrary(criatom::Config());
    const std::string path = fuzzsupport::writeScratchFile("fuzz.acb", data, size);
    const criatom::CueSheetHn sheet = criatom::loadCueSheet(path, "");
    if ((sheet != 0) != accepted) cueSheetFuzzFail("loading disagrees with the reader");
    if (sheet != 0) {
        const criatom::PlayerHn player = criatom::createPlayer();
        for (const criatom::CueEntry& cue : cues) {
            if (!criatom::setCueId(player, sheet, cue.id)) cueSheetFuzzFail("an accepted cue is not found");
            if (criatom::start(player) == criatom::kInvalidPlaybackId) cueSheetFuzzFail("an accepted cue does not start");
        }
        criatom::destroyPlayer(player);
        criatom::releaseCueSheet(sheet);
    }
    return 0;
}
