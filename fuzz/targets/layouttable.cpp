// Layout tables: the text is split into lines and every line entered into the layout registry
// the way a scene loads a table (row hook, offset, truncation), then each entry is read back.
// Input: the table text.

#include "fuzz/FuzzSupport.h"

#include "Classes/app/GameScene.h"
#include "Classes/data/files/CriFsBind.h"
#include "Classes/ui/LayoutCache.h"
#include "Classes/ui/LayoutCacheList.h"
#include "Classes/ui/LayoutControl.h"

#include "engine/CCArray.h"
#include "engine/CCString.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class LayoutTableFuzzScene : public GameScene {
public:
    void initialize() override {}
    void updateEvent() override {}
};

void layoutTableCheck(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "layout table: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ensureGL();
    fuzzsupport::InputScope scope;
    static LayoutTableFuzzScene* scene = [] {
        auto* made = new LayoutTableFuzzScene();
        made->retain();
        return made;
    }();
    auto* buffer = new unsigned char[size];
    if (size > 0)
        std::memcpy(buffer, data, size);
    engine::CCArray* lines = splitLines(buffer, size);
    scene->addLayoutRows(lines, 10.5f, -3.5f);
    for (unsigned int i = 0; i < lines->count(); ++i) {
        LayoutControl* row = LayoutControl::create();
        row->parse(static_cast<engine::CCString*>(lines->objectAtIndex(i))->getCString());
        layoutTableCheck(row->getName().find('\n') == std::string::npos, "a name holds a line feed");
        layoutTableCheck(row->getImageName().find('\r') == std::string::npos, "an image holds a carriage return");
        if (!row->hasName())
            continue;
        const LayoutCache* entry = LayoutCacheList::shared()->getObject(row->getName());
        layoutTableCheck(entry != nullptr || row->getName().empty(), "a named row was not entered");
        if (entry)
            layoutTableCheck(std::trunc(entry->getX()) == entry->getX(), "an x was not truncated");
    }
    LayoutCacheList::shared()->removeAll();
    return 0;
}
