// The suspend slot reader. Input: one byte, then the payload. Modulo 3: 0 the payload is a slot
// text, written through a record that writes it as it is (so the value deciphers and its check
// holds, and the parts are what is tried); 1 the payload is the stored value itself, without a
// check; 2 the payload is the cipher bytes, stored as their Base64. Whatever the reader answers
// but "read", the records and the live place must be untouched and the value kept aside.

#include "fuzz/FuzzSupport.h"
#include "tests/Classes/battle/suspend/SuspendTestRecords.h"

#include "Classes/net/Base64.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/platform/PlatformHelpers.h"
#include "engine/platform/PlatformUserDefaults.h"

#include <cstdio>
#include <cstdlib>

using namespace suspendtest;

namespace {

void suspendSlotFail(const char* what)
{
    std::fprintf(stderr, "suspend slot: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    static const bool keyed = loadSuspendTestKeys(fuzzsupport::scratchFolder());
    if (!keyed) suspendSlotFail("the fuzz keys did not load");
    static const bool quiet = (LogSink::setListener([](const std::string&) {}), true);
    (void)quiet;
    engine::platform::PlatformUserDefaults::resetStandard();
    SuspendManager* manager = SuspendManager::shared();
    const std::string slot = kSuspendTownSlot;
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 3) {
    case 0: {
        engine::CCArray* writer = listOf({new RawRecord(payload)});
        manager->writeSuspendSlot(writer, slot, slot);
        writer->release();
        break;
    }
    case 1:
        saveUserDefaults({{slot, payload}, {SuspendManager::checkKeyOf(slot), ""}});
        break;
    default:
        saveUserDefaults({{slot, base64::encode(data + 1, size - 1)}, {SuspendManager::checkKeyOf(slot), ""}});
        break;
    }
    const std::string stored = loadUserDefault(slot).value_or("");

    LivePlace place{"Orlenne", 7, 8};
    CounterRecord* counter = new CounterRecord();
    counter->count = -5;
    counter->retain();
    RawRecord* raw = new RawRecord();
    raw->retain();
    engine::CCArray* list = listOf({counter, new PlaceRecord(&place), raw});
    const SuspendReadResult result = manager->readSuspendSlot(list, slot, slot);
    if (result != SuspendReadResult::Read) {
        if (counter->count != -5 || counter->resets != 0 || !raw->calls.empty() || place.name != "Orlenne" ||
            place.x != 7 || place.y != 8)
            suspendSlotFail("a refused slot changed a record");
        if (result != SuspendReadResult::Empty &&
            loadUserDefault(SuspendManager::refusedKeyOf(slot)).value_or("") != stored)
            suspendSlotFail("a refused value was not kept aside");
    } else if (counter->resets != 1) {
        suspendSlotFail("a read slot did not reset its records first");
    }
    if (result == SuspendReadResult::Empty && !stored.empty() && stored != "none")
        suspendSlotFail("a value was taken for an empty slot");
    list->release();
    counter->release();
    raw->release();
    return 0;
}
