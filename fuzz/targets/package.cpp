// The updater's package extraction: a downloaded zip whose entries are written into the storage
// folder under the names the archive gives them. Input: the package file.
// Checked: nothing is written outside the storage folder, whatever the names say.

#include "fuzz/FuzzSupport.h"

#include "extensions/assets_manager/AssetsManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Reaches the extraction step of an update cycle on its own, without a transfer.
class PackageFuzzManager : public engine::extension::AssetsManager {
public:
    explicit PackageFuzzManager(const std::string& storage) : AssetsManager("p.zip", "v", storage.c_str()) {}
    bool extract()
    {
        Cycle cycle;
        cycle.storagePath = getStoragePath();
        return uncompress(cycle);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    namespace fs = std::filesystem;
    const std::string around = fuzzsupport::scratchFolder() + "package/";
    const std::string storage = around + "store/";
    std::error_code ec;
    fs::remove_all(around, ec);
    fs::create_directories(storage, ec);
    fuzzsupport::writeScratchFile(std::string("package/store/") + engine::extension::AssetsManager::kTempPackageFileName,
                                  data, size);
    std::set<fs::path> before;
    for (const auto& entry : fs::directory_iterator(fuzzsupport::scratchFolder(), ec)) before.insert(entry.path());
    static PackageFuzzManager* manager = new PackageFuzzManager(storage);
    manager->extract();
    // Only the storage folder may be beside it, and nothing new anywhere else in the scratch folder.
    for (const auto& entry : fs::directory_iterator(around, ec)) {
        if (entry.path().filename() != "store") {
            std::fprintf(stderr, "package: %s written outside the storage folder\n", entry.path().c_str());
            std::abort();
        }
    }
    for (const auto& entry : fs::directory_iterator(fuzzsupport::scratchFolder(), ec)) {
        if (before.count(entry.path()) == 0) {
            std::fprintf(stderr, "package: %s written beside the package folder\n", entry.path().c_str());
            std::abort();
        }
    }
    return 0;
}
