// The storage child of the suspend crash tests: writes battle slot pairs into the user
// defaults under a data root, one after another, and prints the number of each pair once its
// write has returned. The tests end it at a named step of a write or kill it at random moments,
// then check that the defaults hold the old pair or the new one, whole.
//
// Usage: suspend_storage_child ROOT [WRITES [STEP WRITE]]
//   ROOT   the data root; its "suspend-keys.tsv" (written by the test) holds the slot keys
//   WRITES stop after that many pairs (0 or absent: until killed)
//   STEP   end the process (exit 0) at that step of the WRITE-th pair's file write: one of
//          before-temporary-file, half-written, before-rename, after-rename

#include "tests/Classes/battle/suspend/SuspendTestRecords.h"

#include "Classes/battle/suspend/SuspendFlow.h"
#include "engine/platform/PlatformUserDefaults.h"
#include "engine/platform/WritableDataRoot.h"
#include "platform/file_writer/AtomicFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace suspendtest;

namespace {

platform::AtomicWriteStep g_crashStep = platform::AtomicWriteStep::BeforeRename;
long g_crashWrite = 0;
long g_fileWrites = 0;

void crashAtStep(platform::AtomicWriteStep step, const std::string&)
{
    if (step == platform::AtomicWriteStep::BeforeTemporaryFile) ++g_fileWrites;
    if (g_fileWrites == g_crashWrite && step == g_crashStep) ::_exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    const std::string root = argv[1];
    const long writes = argc > 2 ? std::atol(argv[2]) : 0;
    if (argc > 4) {
        if (!platform::atomicWriteStepFromName(argv[3], g_crashStep)) return 2;
        g_crashWrite = std::atol(argv[4]);
        platform::setAtomicWriteStepHookForTesting(&crashAtStep);
    }
    engine::platform::setWritableDataRoot(root);
    if (!KeyTable::loadForTesting(root + "/suspend-keys.tsv")) return 3;

    CounterRecord* battle = new CounterRecord();
    CounterRecord* ready = new CounterRecord();
    LivePlace padding{std::string(3000, 'p'), 0, 0};
    engine::CCArray* battleList = listOf({battle, new PlaceRecord(&padding)});
    engine::CCArray* readyList = listOf({ready});
    // Go on from the pair already stored.
    SuspendManager::shared()->readSuspendSlot(readyList, kSuspendWaveMissionReadySlot, kSuspendWaveMissionReadySlot);
    for (long n = ready->count + 1, done = 0; writes == 0 || done < writes; ++n, ++done) {
        battle->toWrite = static_cast<int>(n);
        ready->toWrite = static_cast<int>(n);
        padding.x = static_cast<int>(n);
        writeSuspendSlotPair(battleList, kSuspendWaveMissionSlot, readyList, kSuspendWaveMissionReadySlot);
        std::printf("%ld\n", n);
        std::fflush(stdout);
    }
    battleList->release();
    readyList->release();
    return 0;
}
