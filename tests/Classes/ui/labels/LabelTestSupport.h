#pragma once
// The label tests' screen: the shared 320 x 480 layer screen with the game's UI font names
// mapped to the installed test fonts by the alias file in the test data.

#include "tests/Classes/ui/LayerTestSupport.h"
#include "tests/support/GLTestSupport.h"

#include <cstdlib>

namespace labeltest {

// Must run before fontconfig first loads its configuration.
inline bool useTestFontAliases()
{
    static const bool done = setenv("FONTCONFIG_FILE", TEST_DATA_DIR "/fonts/fonts.conf", 1) == 0;
    return done;
}

class LabelScreenTest : public layertest::LayerScreenTest {
protected:
    void SetUp() override
    {
        useTestFontAliases();
        layertest::LayerScreenTest::SetUp();
    }
    static testsupport::RGBA pixel(int x, int designY)
    {
        return testsupport::readPixel(x, static_cast<int>(layertest::kScreenHeight) - 1 - designY);
    }
};

} // namespace labeltest
