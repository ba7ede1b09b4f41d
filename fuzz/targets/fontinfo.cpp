// Glyph tables of the game's bitmap number fonts: any text parses; every glyph kept has its
// one-byte character as its key.

#include "fuzz/FuzzSupport.h"

#include "Classes/ui/FontInfo.h"
#include "Classes/ui/FontInfoList.h"

#include "engine/CCDictionary.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    FontInfoList* list = FontInfoList::create("fuzz.fnt");
    list->parse(std::string(reinterpret_cast<const char*>(data), size));
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(list->getGlyphs(), element)
    {
        auto* info = static_cast<FontInfo*>(element->getObject());
        if (info->character.size() != 1 || info->character != element->getStrKey())
            std::abort();
    }
    return 0;
}
