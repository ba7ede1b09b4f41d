// A movie file of the movie kit. The header is checked from memory first: an accepted header
// must describe frames that fill the file exactly. Then the bytes are played from a file: the
// player must decode exactly the files the check accepted, and every plane it hands over must
// lie inside the file.

#include "fuzz/FuzzSupport.h"

#include "platform/cri_mana/CriMana.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void movieFuzzFail(const char* why)
{
    std::fprintf(stderr, "movie: %s\n", why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    crimana::MovieHeader header;
    std::string error;
    const bool accepted = crimana::readMovieHeader(data, size, size, header, error);
    if (accepted && crimana::kMovieHeaderSize + crimana::movieFrameBytes(header) * header.frameCount != size)
        movieFuzzFail("an accepted header does not fill the file");

    if (!crimana::isInitialized()) crimana::initializeLibrary(8);
    const std::string path = fuzzsupport::writeScratchFile("fuzz.mov", data, size);
    const crimana::PlayerHn player = crimana::createPlayer();
    if (player == 0 || !crimana::setFile(player, 0, path)) movieFuzzFail("the player was refused");
    crimana::decodeHeader(player);
    crimana::executeMain(0);
    const bool decoded = crimana::getStatus(player) == crimana::kWaitPrep;
    if (decoded != accepted) movieFuzzFail("decoding disagrees with the header check");
    if (decoded) {
        crimana::start(player);
        // A few frames at most: enough to walk the planes without replaying long inputs.
        for (std::uint32_t n = 0; n < header.frameCount && n < 4; ++n) {
            crimana::FrameInfo frame;
            crimana::executeMain(1000);
            if (!crimana::getFrame(player, &frame)) movieFuzzFail("a due frame was not handed over");
            volatile std::uint8_t sink = 0;
            sink = sink + frame.y.data[frame.y.width * frame.y.height - 1];
            sink = sink + frame.v.data[frame.v.width * frame.v.height - 1];
            if (header.hasAlpha) sink = sink + frame.a.data[frame.a.width * frame.a.height - 1];
            crimana::releaseFrame(player, &frame);
        }
    }
    crimana::destroyPlayer(player);
    return 0;
}
