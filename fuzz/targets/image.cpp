// Image files (PNG, JPEG and TIFF by their signature, WebP when named so), decoded and then
// uploaded as a texture in a pixel format chosen by the input.
// Input: one byte (bit 0: WebP; bits 1 to 3: the upload format), then the file.

#include "fuzz/FuzzSupport.h"

#include "engine/CCImage.h"
#include "engine/textures/CCTexture2D.h"

#include <climits>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size - 1 > size_t(INT_MAX)) return 0;
    fuzzsupport::ensureGL();
    fuzzsupport::InputScope scope;
    static const CCTexture2DPixelFormat kFormats[] = {
        RGBA8888, RGB888,   RGB565,
        A8,       I8,       AI88,
        RGBA4444, RGB5A1,
    };
    const unsigned choice = data[0];
    auto* image = new CCImage();
    if (image->initWithImageData(data + 1, int(size - 1), (choice & 1) ? CCImage::kFormatWebP : CCImage::kFormatUnknown)) {
        CCTexture2D::setDefaultAlphaPixelFormat(kFormats[(choice >> 1) & 7]);
        auto* texture = new CCTexture2D();
        texture->initWithImage(image);
        texture->release();
        CCTexture2D::setDefaultAlphaPixelFormat(RGBA8888);
    }
    image->release();
    return 0;
}
