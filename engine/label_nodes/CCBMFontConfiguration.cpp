#include "engine/label_nodes/CCBMFontConfiguration.h"

#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/platform/CCCommon.h"
#include "engine/platform/FileBytes.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {

namespace {

// The process-wide cache, by descriptor name exactly as callers pass it. The dictionary
// holds one reference to each configuration.
CCDictionary* s_configurations = nullptr;

// Reads the descriptor, its name resolved by the file utilities (a full path stays as it is).
bool readDescriptor(const char* fntFile, std::string& out)
{
    std::vector<unsigned char> bytes;
    if (CCFileUtils::sharedFileUtils()->readFileData(fntFile, bytes) != platform::ReadStatus::Ok) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

// Deletes every element of a hash table and leaves the table empty.
template <class Element>
void deleteHashTable(Element*& table)
{
    Element* head = table;
    Element *element, *tmp;
    HASH_ITER(hh, head, element, tmp)
    {
        HASH_DEL(head, element);
        delete element;
    }
    table = nullptr;
}

bool startsWith(const std::string& line, const char* prefix)
{
    return line.compare(0, strlen(prefix), prefix) == 0;
}

// The text after `key` (which ends with "=") up to the next blank or the end of the line.
// False when the line lacks the key.
bool valueOf(const std::string& line, const char* key, std::string& out)
{
    const size_t at = line.find(key);
    if (at == std::string::npos) return false;
    const size_t from = at + strlen(key);
    const size_t end = line.find(' ', from);
    out = line.substr(from, end == std::string::npos ? std::string::npos : end - from);
    return true;
}

// A decimal integer at the start of `text`, clamped to [lo, hi]; `next` is set past it.
bool integerAt(const char* text, long lo, long hi, long& value, const char** next = nullptr)
{
    char* end = nullptr;
    const long v = strtol(text, &end, 10);
    if (end == text) return false;
    value = v < lo ? lo : (v > hi ? hi : v);
    if (next) *next = end;
    return true;
}

bool integerValue(const std::string& line, const char* key, long lo, long hi, long& value)
{
    std::string text;
    return valueOf(line, key, text) && integerAt(text.c_str(), lo, hi, value);
}

bool floatValue(const std::string& line, const char* key, float& value)
{
    std::string text;
    if (!valueOf(line, key, text)) return false;
    char* end = nullptr;
    const float v = strtof(text.c_str(), &end);
    if (end == text.c_str()) return false;
    value = v;
    return true;
}

} // namespace

CCBMFontConfiguration::CCBMFontConfiguration() = default;

CCBMFontConfiguration::~CCBMFontConfiguration()
{
    purgeFontDefDictionary();
    purgeKerningDictionary();
    atlasName.clear();
    delete characterSet;
    characterSet = nullptr;
}

CCBMFontConfiguration* CCBMFontConfiguration::create(const char* FNTfile)
{
    auto* config = new (std::nothrow) CCBMFontConfiguration();
    if (config && config->initWithFNTfile(FNTfile)) {
        config->autorelease();
        return config;
    }
    delete config;
    return nullptr;
}

bool CCBMFontConfiguration::initWithFNTfile(const char* FNTfile)
{
    purgeFontDefDictionary();
    purgeKerningDictionary();
    delete characterSet;
    characterSet = parseConfigFile(FNTfile);
    return characterSet != nullptr;
}

const ccBMFontDef* CCBMFontConfiguration::fontDefForCharacter(unsigned int charID) const
{
    tCCFontDefHashElement* element = nullptr;
    HASH_FIND_INT(fontDefDictionary, &charID, element);
    return element ? &element->fontDef : nullptr;
}

int CCBMFontConfiguration::kerningAmountForPair(unsigned int first, unsigned int second) const
{
    const unsigned int key = kerningPairKey(first, second);
    tCCKerningHashElement* element = nullptr;
    HASH_FIND_INT(kerningDictionary, &key, element);
    return element ? element->amount : 0;
}

void CCBMFontConfiguration::purgeFontDefDictionary()
{
    deleteHashTable(fontDefDictionary);
}

void CCBMFontConfiguration::purgeKerningDictionary()
{
    deleteHashTable(kerningDictionary);
}

std::set<unsigned int>* CCBMFontConfiguration::parseConfigFile(const char* controlFile)
{
    if (!controlFile) return nullptr;
    std::string contents;
    if (!readDescriptor(controlFile, contents)) {
        logMessage("bitmap font %s cannot be read", controlFile);
        return nullptr;
    }

    auto* validChars = new std::set<unsigned int>();
    size_t start = 0;
    while (start <= contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos) end = contents.size();
        // A carriage return before the line feed stays: every value ends at a blank, a
        // quote or a character no number conversion takes.
        const std::string line = contents.substr(start, end - start);
        start = end + 1;

        if (startsWith(line, "info face")) {
            parseInfoArguments(line);
        } else if (startsWith(line, "common lineHeight")) {
            parseCommonArguments(line);
        } else if (startsWith(line, "page id")) {
            parseImageFileName(line, controlFile);
        } else if (startsWith(line, "chars c")) {
            // The glyph count: the glyph lines themselves are what counts.
        } else if (startsWith(line, "char")) {
            ccBMFontDef def;
            if (!parseCharacterDefinition(line, &def)) continue; // a glyph line without all its keys
            tCCFontDefHashElement* element = nullptr;
            HASH_FIND_INT(fontDefDictionary, &def.charID, element);
            if (element) {
                element->fontDef = def; // defined twice: the later line wins
            } else {
                element = new tCCFontDefHashElement();
                element->key = def.charID;
                element->fontDef = def;
                HASH_ADD_INT(fontDefDictionary, key, element);
            }
            validChars->insert(def.charID);
        } else if (startsWith(line, "kerning first")) {
            parseKerningEntry(line);
        }
    }
    return validChars;
}

void CCBMFontConfiguration::parseInfoArguments(const std::string& line)
{
    // padding=top,right,bottom,left; all four or nothing.
    std::string text;
    if (!valueOf(line, "padding=", text)) return;
    long values[4];
    const char* p = text.c_str();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (*p != ',') return;
            ++p;
        }
        if (!integerAt(p, INT_MIN, INT_MAX, values[i], &p)) return;
    }
    padding.top = int(values[0]);
    padding.right = int(values[1]);
    padding.bottom = int(values[2]);
    padding.left = int(values[3]);
}

void CCBMFontConfiguration::parseCommonArguments(const std::string& line)
{
    // Bounded as the glyph offsets and advances are: the layout multiplies it by the line count.
    long height = 0;
    if (integerValue(line, "lineHeight=", SHRT_MIN, SHRT_MAX, height)) commonHeight = int(height);
    // scaleW, scaleH and pages are not checked: the page image's own size is what counts.
}

void CCBMFontConfiguration::parseImageFileName(const std::string& line, const char* fntFile)
{
    // The page number is not checked: one page per font.
    const size_t open = line.find('"');
    if (open == std::string::npos) return;
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos || close == open + 1) return; // no name, or an empty one
    // The page sits beside its descriptor. A descriptor is data, so its page name may not
    // lead outside the resource and data folders: such a name leaves the font without a page.
    CCFileUtils* fileUtils = CCFileUtils::sharedFileUtils();
    const std::string imageName = line.substr(open + 1, close - open - 1);
    atlasName = fileUtils->fullPathFromRelativeFileConfined(imageName.c_str(),
                                                            fileUtils->fullPathForFilename(fntFile).c_str());
}

bool CCBMFontConfiguration::parseCharacterDefinition(const std::string& line, ccBMFontDef* characterDefinition)
{
    long xOffset = 0, yOffset = 0, xAdvance = 0;
    float x = 0, y = 0, width = 0, height = 0;
    std::string idText;
    if (!valueOf(line, "id=", idText)) return false;
    char* idEnd = nullptr;
    // Codes are unsigned 32-bit; a negative id wraps as an unsigned conversion does.
    const unsigned long id = strtoul(idText.c_str(), &idEnd, 10);
    if (idEnd == idText.c_str()) return false;
    if (!floatValue(line, "x=", x) || !floatValue(line, "y=", y) || !floatValue(line, "width=", width) ||
        !floatValue(line, "height=", height) || !integerValue(line, "xoffset=", SHRT_MIN, SHRT_MAX, xOffset) ||
        !integerValue(line, "yoffset=", SHRT_MIN, SHRT_MAX, yOffset) ||
        !integerValue(line, "xadvance=", SHRT_MIN, SHRT_MAX, xAdvance))
        return false;
    characterDefinition->charID = static_cast<unsigned int>(id & 0xFFFFFFFFul);
    characterDefinition->rect = CCRect(x, y, width, height);
    characterDefinition->xOffset = static_cast<short>(xOffset);
    characterDefinition->yOffset = static_cast<short>(yOffset);
    characterDefinition->xAdvance = static_cast<short>(xAdvance);
    return true;
}

void CCBMFontConfiguration::parseKerningEntry(const std::string& line)
{
    long first = 0, second = 0, amount = 0;
    if (!integerValue(line, "first=", INT_MIN, INT_MAX, first) ||
        !integerValue(line, "second=", INT_MIN, INT_MAX, second) ||
        !integerValue(line, "amount=", SHRT_MIN, SHRT_MAX, amount)) // added to advances: bounded like them
        return;
    const unsigned int key = kerningPairKey(static_cast<unsigned int>(first), static_cast<unsigned int>(second));
    tCCKerningHashElement* element = nullptr;
    HASH_FIND_INT(kerningDictionary, &key, element);
    if (element) {
        element->amount = int(amount); // the later pair wins
        return;
    }
    element = new tCCKerningHashElement();
    element->key = key;
    element->amount = int(amount);
    HASH_ADD_INT(kerningDictionary, key, element);
}

CCBMFontConfiguration* FNTConfigLoadFile(const char* file)
{
    if (!file) return nullptr;
    if (!s_configurations) s_configurations = new CCDictionary();
    if (auto* cached = static_cast<CCBMFontConfiguration*>(s_configurations->objectForKey(file))) return cached;
    CCBMFontConfiguration* config = CCBMFontConfiguration::create(file);
    if (config) s_configurations->setObjectForKey(config, file);
    return config;
}

void FNTConfigRemoveCache()
{
    CC_SAFE_RELEASE_NULL(s_configurations);
}

} // namespace engine
