#include "Classes/ui/TagString.h"

#include "Classes/data/ColorString.h"
#include "Classes/ui/TaggedTextLayout.h"

#include "engine/CCArray.h"

TagString::~TagString()
{
    if (m_runs) {
        m_runs->removeAllObjects();
        m_runs->release();
    }
}

TagString* TagString::create(const std::string& text, const engine::ccColor3B& defaultColor, int defaultFontSize)
{
    TagString* tagged = new TagString();
    tagged->m_text = text;
    tagged->m_runs = engine::CCArray::create();
    tagged->m_runs->retain();
    for (const TaggedTextRun& run : parseTaggedText(text, defaultColor, defaultFontSize)) {
        tagged->m_plainText += run.text;
        tagged->m_runs->addObject(ColorString::create(run.text, run.color, run.fontSize, run.alignment, run.line));
    }
    tagged->autorelease();
    return tagged;
}
