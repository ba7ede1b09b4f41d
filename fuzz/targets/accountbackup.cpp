// The account backup file, the account record and the browsed-bundles setting.
// Input: one byte, then the payload. Modulo 3: 0 the payload is the backup file (read, its
// record restored; lines that were read must survive a write and a read back), 1 the payload
// is an account record, 2 the payload is the stored browsed-bundles text (loaded, saved,
// loaded again: the second load must find what the first did).

#include "fuzz/AccountBackupFuzzKey.h"
#include "fuzz/FuzzSupport.h"

#include "Classes/net/SaveData.h"
#include "Classes/util/LogSink.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void accountBackupFail(const char* what)
{
    std::fprintf(stderr, "account backup: %s\n", what);
    std::abort();
}

void accountBackupReadFile(SaveData* save, const std::string& bytes)
{
    fuzzsupport::writeScratchFile("Library/Caches/" + std::string(SaveData::kBackupFileName), bytes);
    const std::vector<std::string> lines = save->readAccountBackup();
    if (lines.size() >= 2) save->restoreAccountRecord(lines[1]);
    if (lines.size() != 2 || lines[1].empty() || lines[1].find('\n') != std::string::npos) return;
    if (!save->writeAccountBackup(lines[0], lines[1])) accountBackupFail("a read backup does not write back");
    if (save->readAccountBackup() != lines) accountBackupFail("a backup changed on the way through the file");
}

void accountBackupBundles(SaveData* save, const std::string& text)
{
    saveUserDefault("browsed_bundles", text);
    save->loadBrowsedBundles();
    std::vector<std::pair<int, int>> first;
    for (int id = 1; id <= 64; ++id)
        if (save->isBundleBrowsed(id)) first.emplace_back(id, save->getBrowsedBundleValue(id));
    save->saveBrowsedBundles();
    save->resetForTesting();
    save->loadBrowsedBundles();
    for (const auto& [id, value] : first)
        if (!save->isBundleBrowsed(id) || save->getBrowsedBundleValue(id) != value)
            accountBackupFail("a browsed bundle changed on the way through the setting");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    static const bool keyed = fuzzsupport::loadAccountBackupFuzzKey(fuzzsupport::scratchFolder());
    if (!keyed) accountBackupFail("the fuzz key did not load");
    engine::platform::PlatformUserDefaults::resetStandard();
    SaveData* save = SaveData::shared();
    save->resetForTesting();
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0: accountBackupReadFile(save, payload); break;
    case 1: save->restoreAccountRecord(payload); break;
    default: accountBackupBundles(save, payload); break;
    }
    // Restored receipts register as secrets; one input's must not pile up over a long run.
    LogSink::clearSecrets();
    return 0;
}
