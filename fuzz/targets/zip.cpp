// The inflating readers: zlib or gzip data in memory, gzip files, CCZ files and buffers, and
// single entries of zip archives.
// Input: one byte (modulo 5: memory, gzip file, CCZ file, CCZ buffer, zip entry), then the data.

#include "fuzz/FuzzSupport.h"

#include "engine/CCFileUtils.h"
#include "engine/support/ZipUtils.h"

#include <climits>
#include <cstdlib>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size - 1 > size_t(INT_MAX)) return 0;
    fuzzsupport::InputScope scope;
    // Inflating is bounded by the cap; a smaller one keeps each input fast.
    ZipUtils::setMaxInflatedSize(size_t(16) << 20);
    const uint8_t* payload = data + 1;
    const size_t length = size - 1;
    unsigned char* out = nullptr;
    switch (data[0] % 5) {
    case 0:
        ZipUtils::inflateMemory(payload, unsigned(length), &out);
        break;
    case 1:
        ZipUtils::inflateGZipFile(fuzzsupport::writeScratchFile("data.gz", payload, length).c_str(), &out);
        break;
    case 2:
        ZipUtils::inflateCCZFile(fuzzsupport::writeScratchFile("data.ccz", payload, length).c_str(), &out);
        break;
    case 3:
        ZipUtils::inflateCCZBuffer(payload, length, &out);
        break;
    default: {
        const std::string archive = fuzzsupport::writeScratchFile("archive.zip", payload, length);
        unsigned long entrySize = 0;
        delete[] CCFileUtils::sharedFileUtils()->getFileDataFromZip(archive.c_str(), "entry.txt", &entrySize);
        break;
    }
    }
    std::free(out);
    return 0;
}
