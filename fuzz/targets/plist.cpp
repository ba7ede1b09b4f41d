// Property lists, XML or binary: read into the engine's dictionaries or arrays, written back
// as XML, and read again. Whatever was read must come back the same.

#include "fuzz/FuzzSupport.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "engine/platform/PlatformPlist.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using namespace engine;

namespace {

// The same kinds, keys, order and texts all the way down.
bool plistFuzzSame(CCObject* a, CCObject* b)
{
    if (auto* sa = dynamic_cast<CCString*>(a)) {
        auto* sb = dynamic_cast<CCString*>(b);
        return sb && sa->m_sString == sb->m_sString;
    }
    if (auto* aa = dynamic_cast<CCArray*>(a)) {
        auto* ab = dynamic_cast<CCArray*>(b);
        if (!ab || aa->count() != ab->count()) return false;
        for (unsigned i = 0; i < aa->count(); ++i)
            if (!plistFuzzSame(aa->objectAtIndex(i), ab->objectAtIndex(i))) return false;
        return true;
    }
    if (auto* da = dynamic_cast<CCDictionary*>(a)) {
        auto* db = dynamic_cast<CCDictionary*>(b);
        if (!db || da->count() != db->count()) return false;
        CCDictElement* element = nullptr;
        CCDICT_FOREACH(da, element)
        {
            if (!plistFuzzSame(element->getObject(), db->objectForKey(element->getStrKey()))) return false;
        }
        return true;
    }
    return false;
}

struct PlistFuzzFree {
    void operator()(plist_t node) const { plist_free(node); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    const std::string path = fuzzsupport::writeScratchFile("input.plist", data, size);
    std::unique_ptr<void, PlistFuzzFree> root(platform::readPlistFile(path));
    CCObject* value = platform::objectFromPlist(root.get());
    CCDictionary* dict = dynamic_cast<CCDictionary*>(value);
    if (dict) {
        const std::string back = fuzzsupport::scratchFolder() + "back.plist";
        if (!platform::writeDictionaryToFile(dict, back)) {
            std::fprintf(stderr, "plist: a dictionary that was read cannot be written back\n");
            std::abort();
        }
        std::unique_ptr<void, PlistFuzzFree> again(platform::readPlistFile(back));
        CCDictionary* reread = platform::dictionaryFromPlist(again.get());
        if (!plistFuzzSame(dict, reread)) {
            std::fprintf(stderr, "plist: a dictionary written back reads differently\n");
            std::abort();
        }
        reread->release();
    }
    if (value) value->release();
    return 0;
}
