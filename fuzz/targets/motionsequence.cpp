// Motion sequence tables: the text is split into lines the way the file loader does and read
// into a frame sequence, which is then walked.
// Input: the table text.

#include "fuzz/FuzzSupport.h"

#include "Classes/app/EdgeAnimeCgs.h"
#include "Classes/data/files/CriFsBind.h"

#include "engine/CCArray.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    auto* buffer = new unsigned char[size];
    if (size > 0)
        std::memcpy(buffer, data, size);
    engine::CCArray* lines = splitLines(buffer, size);
    if (EdgeAnimeCgs* cgs = EdgeAnimeCgs::create(lines)) {
        if (cgs->getFrames().size() > lines->count()) {
            std::fprintf(stderr, "motion sequence: more frames than rows\n");
            std::abort();
        }
        for (const EdgeAnimeCgsFrame& frame : cgs->getFrames()) {
            if (!std::isfinite(frame.getOffsetX()) || !std::isfinite(frame.getOffsetY())) {
                std::fprintf(stderr, "motion sequence: an offset is not finite\n");
                std::abort();
            }
        }
        (void)cgs->getLength();
    }
    return 0;
}
