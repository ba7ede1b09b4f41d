#include "Classes/data/TextDictionaryRecord.h"

#include "engine/CCString.h"

TextDictionaryRecord::~TextDictionaryRecord()
{
    if (texts != nullptr) texts->release();
}

void TextDictionaryRecord::setTexts(engine::CCDictionary* dictionary)
{
    if (dictionary != nullptr) dictionary->retain();
    if (texts != nullptr) texts->release();
    texts = dictionary;
}

engine::CCSize TextDictionaryRecord::getSize(const std::string& key) const
{
    if (texts == nullptr) return engine::CCSize();
    const engine::CCString* text = dynamic_cast<const engine::CCString*>(texts->objectForKey(key));
    return engine::CCSizeFromString(text != nullptr ? text->getCString() : nullptr);
}
