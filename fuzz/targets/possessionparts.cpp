// The small answer parts of possessions and refresh times. Input: one byte, then a JSON text.
// Modulo 5 the byte picks the tag: the item, materia or equipment merge list, the world
// refresh interval or the market record.
// Checked after each input: every merged record holds a count above 0.

#include "fuzz/FuzzSupport.h"

#include "Classes/item/UserItemInfo.h"
#include "Classes/item/UserItemInfoListCommon.h"
#include "Classes/item/UserItemInfoResponseMerge.h"
#include "Classes/net/PlayerStateResponses.h"
#include "Classes/net/ResponseData.h"
#include "Classes/unit/UserEquipItemInfo.h"
#include "Classes/unit/UserEquipItemInfoResponseMerge.h"
#include "Classes/unit/UserMateriaInfo.h"
#include "Classes/unit/UserMateriaInfoResponseMerge.h"

#include <picojson.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

const char* const kPossessionPartsTags[] = {"4rC0aLkA", "aS39Eshy", "w83oV9uP", "3yXTA9Se", "7zMgdt8N"};

template <class T>
void possessionPartsCheck()
{
    auto* list = UserItemInfoListCommon<T>::shared();
    for (unsigned int i = 0; i < list->count(); ++i) {
        if (list->objectAtIndex(i)->getCount() <= 0) {
            std::fprintf(stderr, "possession parts: a record without count merged\n");
            std::abort();
        }
    }
    list->removeAllObjects();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::scratchFolder();
    registerPlayerStateResponses();
    UserItemInfoResponseMerge::registerTag();
    UserMateriaInfoResponseMerge::registerTag();
    UserEquipItemInfoResponseMerge::registerTag();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    const char* tag = kPossessionPartsTags[data[0] % 5];
    picojson::value value;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The game's readers catch what the JSON reader throws for a number beyond a double (1e999).
    try {
        if (!picojson::parse(value, text).empty()) return 0;
    } catch (const std::overflow_error&) {
        return 0;
    }
    picojson::object body;
    body[tag] = value;
    parseBodyTag(body, tag, false, false);
    possessionPartsCheck<UserItemInfo>();
    possessionPartsCheck<UserMateriaInfo>();
    possessionPartsCheck<UserEquipItemInfo>();
    return 0;
}
