#include "tests/support/GLTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace testsupport {

std::ostream& operator<<(std::ostream& os, const RGBA& c)
{
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

RGBA readPixel(int x, int y)
{
    uint8_t p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return RGBA{p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult pixelNear(const RGBA& actual, const RGBA& expected, int tolerance)
{
    auto close = [tolerance](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

bool dumpFramebuffer(const std::string& path, int width, int height)
{
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fprintf(f, "P6\n%d %d\n255\n", width, height);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            std::fwrite(&px[(static_cast<size_t>(y) * width + x) * 4], 1, 3, f);
    return std::fclose(f) == 0;
}

} // namespace testsupport
