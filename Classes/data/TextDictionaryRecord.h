#pragma once
// A record that keeps texts by key in an engine dictionary (layout values such as sizes,
// written "{w,h}"), and answers them as sizes.

#include "engine/CCDictionary.h"
#include "engine/CCGeometry.h"
#include "engine/CCObject.h"

#include <string>

class TextDictionaryRecord : public engine::CCObject {
public:
    TextDictionaryRecord() = default;
    ~TextDictionaryRecord() override;

    // Retains the new dictionary before releasing the old one; null is allowed.
    void setTexts(engine::CCDictionary* dictionary);
    engine::CCDictionary* getTexts() const { return texts; }

    // The text under the key read as "{w,h}"; the zero size without a dictionary, for a
    // missing key, a value that is not a text or a malformed text.
    engine::CCSize getSize(const std::string& key) const;

private:
    engine::CCDictionary* texts = nullptr;
};
