// Tagged label text from master data: any bytes parse into runs and break into lines; every
// run lies on a line the parse counted and has a usable size.

#include "fuzz/FuzzSupport.h"

#include "Classes/ui/TaggedTextLayout.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InputScope scope;
    const std::string text(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    for (const TaggedTextRun& run : parseTaggedText(text, engine::ccColor3B{1, 2, 3}, 12, &lines)) {
        if (run.line < 0 || run.line >= lines || run.fontSize <= 0 || run.text.empty())
            std::abort();
    }
    auto measure = [](const std::string& sample) { return static_cast<float>(sample.size()) * 7.f; };
    for (int language : {0, 6, 7}) {
        const std::string broken = breakTaggedText(text, 50.f, 10, language, measure);
        parseTaggedText(broken, engine::ccColor3B{1, 2, 3}, 10);
    }
    applyLetterCase(text, 1);
    applyLetterCase(text, -1);
    return 0;
}
