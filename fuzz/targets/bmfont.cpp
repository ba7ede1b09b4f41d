// Bitmap-font descriptors: parsed, then a label laid out (wrapped and centred, then left
// aligned with a new text) and drawn. The page image "page.png" (64 x 64) sits beside it.

#include "fuzz/FuzzSupport.h"

#include "engine/label_nodes/CCLabelBMFont.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::ensureGL();
    fuzzsupport::writeScratchPNG("page.png", 64, 64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    fuzzsupport::writeScratchFile("font.fnt", data, size);
    CCLabelBMFont* label = CCLabelBMFont::create("AV W\nVA A", "font.fnt", 40, kCCTextAlignmentCenter, CCPoint());
    if (label) {
        label->setPosition(CCPoint(32, 32));
        fuzzsupport::drawOnce(label);
        label->setAlignment(kCCTextAlignmentLeft);
        label->setString("WAVE AVA\n\nA");
        fuzzsupport::drawOnce(label);
    }
    CCLabelBMFont::purgeCachedData();
    return 0;
}
