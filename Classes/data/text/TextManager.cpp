#include "Classes/data/text/TextManager.h"

#include "Classes/data/DataMstManager.h"
#include "Classes/data/MstDataLoader.h"
#include "Classes/data/text/EncryptedTextFile.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/util/LogSink.h"
#include "Classes/util/ParamList.h"
#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "engine/CCString.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t kTextManagerFormatLimit = 1023;
constexpr std::size_t kTextManagerLimitedFormatLimit = 511;
constexpr int kTextManagerMaxParamReplacements = 64;
constexpr std::size_t kTextManagerMaxExpandedBytes = 64 * 1024;

// The key itself, held by an autoreleased string so that a reference to it may be returned.
const std::string& textManagerKeyRef(const std::string& key)
{
    return engine::CCString::create(key)->m_sString;
}

struct TextManagerFields {
    std::string_view key;
    std::string_view english;
    std::string_view text;
};

// Splits one line (see splitTextColumns); false for a line without a separator.
bool textManagerSplit(std::string_view line, int column, char separator, TextManagerFields& out)
{
    const std::size_t first = line.find(separator);
    if (first == std::string_view::npos) return false;
    out.key = line.substr(0, first);
    const std::size_t second = line.find(separator, first + 1);
    out.english = second == std::string_view::npos ? line.substr(first + 1) : line.substr(first + 1, second - first - 1);
    // Step over `column` further separators from the start of field 1.
    std::size_t start = first + 1;
    for (int i = 0; i < column; ++i) {
        const std::size_t next = line.find(separator, start);
        if (next == std::string_view::npos) {
            out.text = std::string_view();
            return true;
        }
        start = next + 1;
    }
    const std::size_t end = line.find(separator, start);
    out.text = end == std::string_view::npos ? line.substr(start) : line.substr(start, end - start);
    return true;
}

// A single space stands for the empty text.
std::string textManagerStored(std::string_view field)
{
    return field == " " ? std::string() : std::string(field);
}

void textManagerFill(std::string& text, const std::vector<std::string>& args)
{
    std::size_t pos = 0;
    for (const std::string& arg : args) {
        const std::size_t found = text.find("%s", pos);
        if (found == std::string::npos) break;
        text.replace(found, 2, arg);
        pos = found + arg.size();
    }
}

}  // namespace

TextColumns splitTextColumns(const std::string& line, int column, char separator)
{
    TextColumns out;
    TextManagerFields fields;
    if (textManagerSplit(line, column, separator, fields)) {
        out.key.assign(fields.key);
        out.english.assign(fields.english);
        out.text.assign(fields.text);
    } else {
        out.key = line;
    }
    return out;
}

TextManager* TextManager::shared()
{
    static TextManager* manager = new TextManager();
    return manager;
}

TextManager::~TextManager() = default;

void TextManager::ensureMessageTexts()
{
    if (m_messageTexts.empty()) loadMessageTexts();
}

const std::string& TextManager::getText(const std::string& key)
{
    ensureMessageTexts();
    if (m_showKeys) return textManagerKeyRef(key);
    const auto found = m_messageTexts.find(key);
    return found != m_messageTexts.end() ? found->second : textManagerKeyRef(key);
}

std::string TextManager::getTextWithArgs(const std::string& key, const std::vector<std::string>& args,
                                         const std::string& defaultText)
{
    ensureMessageTexts();
    if (m_showKeys) return key;
    auto found = m_messageTexts.find(key);
    if (found == m_messageTexts.end()) {
        found = m_mstTexts.find(key);
        if (found == m_mstTexts.end()) return defaultText;
    }
    std::string text = found->second;
    textManagerFill(text, args);
    return text;
}

std::string TextManager::formatTextWith(const std::string& key, const std::vector<TextArg>& args)
{
    ensureMessageTexts();
    if (m_showKeys) return key;
    const auto found = m_messageTexts.find(key);
    if (found == m_messageTexts.end()) return key;
    return TextFormatter::format(found->second, args, kTextManagerFormatLimit);
}

std::string TextManager::formatTextLimitedWith(const std::string& key, const std::vector<TextArg>& args)
{
    if (m_showKeys) return key;
    const auto found = m_mstTexts.find(key);
    if (found == m_mstTexts.end()) return key;
    return TextFormatter::format(found->second, args, kTextManagerLimitedFormatLimit);
}

const std::string& TextManager::getSubText(const std::string& key)
{
    if (m_showKeys) return textManagerKeyRef(key);
    const auto found = m_mstTexts.find(key);
    return found != m_mstTexts.end() ? found->second : textManagerKeyRef(key);
}

const std::string& TextManager::getMstText(const std::string& key)
{
    const auto found = m_mstEnglishTexts.find(key);
    return found != m_mstEnglishTexts.end() ? found->second : textManagerKeyRef(key);
}

std::string TextManager::getMapText(const std::string& key)
{
    const auto found = m_mapTexts.find(key);
    if (m_showKeys || found == m_mapTexts.end()) return "MAP_TEXT_" + key;
    return found->second;
}

std::string TextManager::getMapTellerText(const std::string& key)
{
    const auto found = m_mapTellerTexts.find(key);
    if (m_showKeys || found == m_mapTellerTexts.end()) return "MAP_TELLER_" + key;
    return found->second;
}

const std::string& TextManager::getMapEnglishText(const std::string& key)
{
    const auto found = m_mapEnglishTexts.find(key);
    return found != m_mapEnglishTexts.end() ? found->second : textManagerKeyRef(key);
}

void TextManager::loadLines(engine::CCArray* lines, const std::string& prefix, TextTable& table, TextTable* english)
{
    if (lines == nullptr) return;
    const int column = LocalizationManager::shared()->getTextColumn();
    for (unsigned int i = 0; i < lines->count(); ++i) {
        const auto* line = dynamic_cast<const engine::CCString*>(lines->objectAtIndex(i));
        if (line == nullptr) continue;
        TextManagerFields fields;
        if (!textManagerSplit(line->m_sString, column, '^', fields)) continue;
        if (english != nullptr && !fields.english.empty())
            (*english)[std::string(fields.key)] = std::string(fields.english);
        if (!fields.text.empty()) table[prefix + std::string(fields.key)] = textManagerStored(fields.text);
    }
}

void TextManager::loadMapTexts(engine::CCArray* lines, const std::string& prefix)
{
    loadLines(lines, prefix, m_mapTexts, &m_mapEnglishTexts);
}

void TextManager::loadMapTellerTexts(engine::CCArray* lines, const std::string& prefix)
{
    loadLines(lines, prefix, m_mapTellerTexts, nullptr);
}

void TextManager::clearMapTexts()
{
    m_mapTexts.clear();
    m_mapEnglishTexts.clear();
}

void TextManager::clearMapTellerTexts()
{
    m_mapTellerTexts.clear();
}

bool TextManager::loadMessageTexts()
{
    MstDataLoader* loader = DataMstManager::shared()->getLoader(kMessageTableKey);
    if (loader == nullptr) return false;
    const std::string name = std::string(loader->getFileName()) + ".csv";
    std::vector<unsigned char> bytes;
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    if (files->readFileData(files->fullPathForFilename(name.c_str()).c_str(), bytes) != engine::platform::ReadStatus::Ok ||
        bytes.empty())
        return false;
    parseTextTable(std::string(bytes.begin(), bytes.end()), m_messageTexts, false);
    return true;
}

void TextManager::parseInto(const std::string& text, TextTable& table, bool wholeText,
                            const std::set<std::string>* keySet)
{
    const int column = LocalizationManager::shared()->getTextColumn();
    const std::string_view all(text);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) {
            if (!wholeText) break;
            end = all.size();
        }
        TextManagerFields fields;
        if (textManagerSplit(all.substr(start, end - start), column, '^', fields)) {
            if (!fields.text.empty()) table.insert_or_assign(std::string(fields.key), textManagerStored(fields.text));
            if (keySet != nullptr && !fields.english.empty()) {
                std::string key(fields.key);
                if (keySet->empty() || keySet->count(key) != 0)
                    m_mstEnglishTexts.insert_or_assign(std::move(key), std::string(fields.english));
            }
        }
        start = end + 1;
    }
}

void TextManager::parseTextTable(const std::string& text, TextTable& table, bool wholeText)
{
    parseInto(text, table, wholeText, nullptr);
}

void TextManager::parseTextTableWithEnglish(const std::string& text, const std::set<std::string>& keySet,
                                            TextTable& table, bool wholeText)
{
    parseInto(text, table, wholeText, &keySet);
}

bool TextManager::loadLocalizedText(const std::string& tableKey, const std::string& path,
                                    const std::string& decodeKeyName)
{
    if (path.empty()) return false;
    std::string text;
    // The read finds a missing file (or a folder) out by itself: no look at the path first.
    const int read = readTextFile(path, decodeKeyName, text);
    if (read == 1) return false;
    if (read != 0 || text.empty()) {
        LogSink::write("TextManager: a localised text table did not decipher to a text");
        return false;
    }
    TextTable& table = tableKey == kMessageTableKey ? m_messageTexts : m_mstTexts;
    const auto listed = m_englishCopyList.find(tableKey);
    if (listed == m_englishCopyList.end())
        parseTextTable(text, table, true);
    else
        parseTextTableWithEnglish(text, listed->second, table, true);
    return true;
}

void TextManager::clearAll()
{
    m_showKeys = false;
    m_messageTexts.clear();
    m_mstTexts.clear();
    m_mapTexts.clear();
    m_mapTellerTexts.clear();
    m_mstEnglishTexts.clear();
    m_mapEnglishTexts.clear();
    m_englishCopyList.clear();
}

void expandTextParams(std::string& text)
{
    static const char kOpen[] = "<param=";
    const std::size_t openLength = sizeof(kOpen) - 1;
    int replacements = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t start = text.find(kOpen, pos);
        if (start == std::string::npos) break;
        const std::size_t nameStart = start + openLength;
        const std::size_t close = text.find('>', nameStart);
        if (close == std::string::npos) break;
        if (close == nameStart) {
            pos = close + 1;
            continue;
        }
        const std::string value = ParamList::shared()->getString(text.substr(nameStart, close - nameStart));
        const std::size_t tagLength = close + 1 - start;
        if (replacements >= kTextManagerMaxParamReplacements ||
            text.size() - tagLength + value.size() > kTextManagerMaxExpandedBytes) {
            LogSink::write("expandTextParams: parameter tags exceed the expansion bounds; text left as it stands");
            return;
        }
        text.replace(start, tagLength, value);
        ++replacements;
        pos = 0;
    }
    for (std::size_t found = text.find('\n'); found != std::string::npos; found = text.find('\n', found + 4))
        text.replace(found, 1, "<br>");
}
