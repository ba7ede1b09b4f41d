#pragma once
// The glyph tables of the bitmap fonts, each read once per process by its file name.

#include "engine/CCObject.h"

#include <string>

namespace engine {
class CCDictionary;
}

class FontInfoList;

class FontInfoCache : public engine::CCObject {
public:
    static FontInfoCache* shared();
    static void purgeShared();
    ~FontInfoCache() override;

    // The table of the font file, read and parsed on first use; an unreadable file gives an
    // empty table (its labels then show no glyphs).
    FontInfoList* getFontInfoList(const std::string& fontFile);

private:
    FontInfoCache();
    engine::CCDictionary* m_lists = nullptr;  // owned; file name -> FontInfoList
};
