// The user-defaults store and its legacy XML file.
// Input: one byte, then the file. Modulo 3: 0 reads the payload as the store's own file, 2 the
// same after putting the right CRC-32 into its last four bytes (so that mutations reach the
// entries behind the checksum); the values it gives must survive a write and a read back.
// 1 reads it as the legacy XML file, whose keys "name" and "flag" migrate into the store.

#include "fuzz/FuzzSupport.h"

#include "engine/platform/PlatformUserDefaults.h"
#include "engine/support/CCUserDefault.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <zlib.h>

using namespace engine;
using engine::platform::PlatformUserDefaults;

namespace {

void userDefaultsRoundTrip(const std::string& path)
{
    std::vector<std::pair<std::string, std::string>> before;
    {
        PlatformUserDefaults store(path);
        if (store.loadStatus() != PlatformUserDefaults::LoadStatus::Loaded) return;
        for (const std::string& key : store.keys()) before.emplace_back(key, store.getString(key, "?"));
        store.setString("added", "value");
        if (!store.sync()) {
            std::fprintf(stderr, "user defaults: a loaded store does not write back\n");
            std::abort();
        }
    }
    PlatformUserDefaults again(path);
    if (again.loadStatus() != PlatformUserDefaults::LoadStatus::Loaded) {
        std::fprintf(stderr, "user defaults: a written store does not read back\n");
        std::abort();
    }
    for (const auto& [key, text] : before) {
        if (key != "added" && again.getString(key, "?") != text) {
            std::fprintf(stderr, "user defaults: a value changed on the way through the file\n");
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    const std::string& root = fuzzsupport::scratchFolder();
    std::remove((root + PlatformUserDefaults::kStandardFileName).c_str());
    std::remove((root + PlatformUserDefaults::kStandardFileName + ".corrupt").c_str());
    if (data[0] % 3 != 1) {
        std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
        if (data[0] % 3 == 2 && file.size() >= 4) {
            const size_t body = file.size() - 4;
            const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(file.data()), uInt(body));
            for (int i = 0; i < 4; ++i) file[body + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
        }
        userDefaultsRoundTrip(fuzzsupport::writeScratchFile("fuzz.store", file));
        return 0;
    }
    CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
    fuzzsupport::writeScratchFile(CCUserDefault::xmlFilePath().substr(root.size()), data + 1, size - 1);
    defaults->getStringForKey("name");
    defaults->getBoolForKey("flag", false);
    defaults->setStringForKey("other", "value");
    CCUserDefault::purgeSharedUserDefault();
    PlatformUserDefaults::resetStandard();
    return 0;
}
