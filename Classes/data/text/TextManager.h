#pragma once
// The store of every text the player reads: message texts by key (the "F_TEXT_TEXT_EN" table
// in the current display language), the texts of the other localised tables ("master texts"),
// the texts of the current field map and its tellers, and English copies of some of them.
// A missing key never fails: lookups answer the key (or a prefixed key, or the caller's
// default). Main thread only.
//
// Text file layout: lines end with "\n"; fields are separated by "^": the key, the English
// text, then one field per text column (field 1 + column). A field of one space " " is the
// empty text; an empty field means "no text in this language" and stores nothing. A line
// without "^" is skipped. In the plain bundled file, text after the last "\n" is not read;
// deciphered tables (whose records are joined without a final line feed) are read whole.
//
// No log line of this unit quotes a text or a key.

#include "Classes/data/text/TextFormatter.h"

#include "engine/CCObject.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class CCArray;
}

using TextTable = std::map<std::string, std::string>;

// The fields of one text line: the key, the English field, and the field of a text column.
struct TextColumns {
    std::string key;
    std::string english;
    std::string text;
};

// key = before the first separator; english = between the first and second separators (the
// rest of the line without a second); text = field 1 + column (the last field runs to the end
// of the line; a line with fewer fields gives the empty text).
TextColumns splitTextColumns(const std::string& line, int column, char separator = '^');

class TextManager : public engine::CCObject {
public:
    // The table key of the message texts.
    static constexpr const char* kMessageTableKey = "F_TEXT_TEXT_EN";

    // The one instance, made on first use.
    static TextManager* shared();

    ~TextManager() override;

    // When set, the lookups that consult it answer the key itself.
    void setShowKeys(bool show) { m_showKeys = show; }
    bool isShowKeys() const { return m_showKeys; }

    // Message text by key (the message file is read first while the table is empty). A missing
    // key, or any key while keys are shown, answers the key, held by an autoreleased string
    // valid until the current autorelease pool drains.
    const std::string& getText(const std::string& key);
    // The message text, else the master text, with its "%s" filled from `args` in order (an
    // argument is never expanded again; "%s" left over stay). Absent from both: `defaultText`
    // unchanged. While keys are shown: the key.
    std::string getTextWithArgs(const std::string& key, const std::vector<std::string>& args,
                                const std::string& defaultText);
    // The message text used as a format (see TextFormatter), at most 1023 bytes. A missing key,
    // or any key while keys are shown, answers the key unformatted.
    template <typename... Args>
    std::string formatText(const std::string& key, const Args&... args)
    {
        return formatTextWith(key, {TextArg(args)...});
    }
    std::string formatTextWith(const std::string& key, const std::vector<TextArg>& args);
    // As formatText over the master texts, at most 511 bytes.
    template <typename... Args>
    std::string formatTextLimited(const std::string& key, const Args&... args)
    {
        return formatTextLimitedWith(key, {TextArg(args)...});
    }
    std::string formatTextLimitedWith(const std::string& key, const std::vector<TextArg>& args);

    // Master text by key; the key when missing or while keys are shown.
    const std::string& getSubText(const std::string& key);
    // English copy of a master text; the key when missing (keys shown or not).
    const std::string& getMstText(const std::string& key);
    // Map texts; "MAP_TEXT_" + key when missing or while keys are shown.
    std::string getMapText(const std::string& key);
    // Map teller texts; "MAP_TELLER_" + key when missing or while keys are shown.
    std::string getMapTellerText(const std::string& key);
    // English copy of a map text (keyed without prefix); the key when missing.
    const std::string& getMapEnglishText(const std::string& key);

    // Text-file lines (engine::CCString elements; others are skipped): the column's text under
    // prefix + key, a non-empty English field under the key in the English map copies.
    void loadMapTexts(engine::CCArray* lines, const std::string& prefix);
    // The same into the teller texts, without English copies.
    void loadMapTellerTexts(engine::CCArray* lines, const std::string& prefix);
    // Empties the map texts and their English copies.
    void clearMapTexts();
    void clearMapTellerTexts();

    // Reads the plain message file (the "F_TEXT_TEXT_EN" table's file name + ".csv", from the
    // resources) into the message texts; whether a non-empty file was read.
    bool loadMessageTexts();
    // Every line's key and current-column text into `table`, replacing older values.
    // `wholeText`: read the text after the last line feed too (deciphered tables).
    void parseTextTable(const std::string& text, TextTable& table, bool wholeText = false);
    // As parseTextTable; and the English field, unchanged, into the master English copies for
    // keys in `keySet` (an empty set: every key).
    void parseTextTableWithEnglish(const std::string& text, const std::set<std::string>& keySet, TextTable& table,
                                   bool wholeText = false);
    // Deciphers the table's file at `path` (when it exists in the writable directory) under
    // the named decode key and parses the clear text: "F_TEXT_TEXT_EN" into the message texts,
    // any other table into the master texts, with English copies when the English-copy list
    // names the table. True only when a non-empty clear text was parsed.
    bool loadLocalizedText(const std::string& tableKey, const std::string& path, const std::string& decodeKeyName);

    TextTable& getMessageTexts() { return m_messageTexts; }
    TextTable& getMstTexts() { return m_mstTexts; }
    TextTable& getMapTexts() { return m_mapTexts; }
    TextTable& getMapTellerTexts() { return m_mapTellerTexts; }
    TextTable& getMstEnglishTexts() { return m_mstEnglishTexts; }
    TextTable& getMapEnglishTexts() { return m_mapEnglishTexts; }
    // Table key -> keys whose English text is kept; an empty set stands for every key.
    std::map<std::string, std::set<std::string>>& getEnglishCopyList() { return m_englishCopyList; }

    // Empties every table and the English-copy list and stops showing keys (tests, reset).
    void clearAll();

private:
    TextManager() = default;
    // Loads the message file when the message table is empty.
    void ensureMessageTexts();
    void parseInto(const std::string& text, TextTable& table, bool wholeText, const std::set<std::string>* keySet);
    void loadLines(engine::CCArray* lines, const std::string& prefix, TextTable& table, TextTable* english);

    bool m_showKeys = false;
    TextTable m_messageTexts;
    TextTable m_mstTexts;
    TextTable m_mapTexts;
    TextTable m_mapTellerTexts;
    TextTable m_mstEnglishTexts;
    TextTable m_mapEnglishTexts;
    std::map<std::string, std::set<std::string>> m_englishCopyList;
};

// Fills the "<param=name>" tags of a text from the shared parameter list, in place: each tag
// with a non-empty name becomes the name's value (empty when unset) and the search starts
// again from the beginning, so values holding tags are filled too; a tag with an empty name
// stays; a "<param=" without ">" ends the search. Then every "\n" becomes "<br>".
// Bounded: at most 64 replacements and 64 KiB of text; past a bound the text is left as it
// stands at that point, with one log line.
void expandTextParams(std::string& text);
