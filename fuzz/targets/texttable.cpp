// Localised text tables and what is done with their texts.
// Input: one byte, then the payload. The byte modulo 4 picks the reader: 0 the plain bundled
// table, 1 a deciphered table with English copies of every key, 2 the enciphered line file
// (deciphered under the target's key, then parsed whole), 3 the text as a format (with a text,
// an integer and a number as arguments) and as a text with parameter tags. The byte divided
// by 4 picks the display language.

#include "fuzz/FuzzSupport.h"
#include "fuzz/TextTableFuzzKey.h"

#include "Classes/data/text/EncryptedTextFile.h"
#include "Classes/data/text/LocalizationManager.h"
#include "Classes/data/text/TextFormatter.h"
#include "Classes/data/text/TextManager.h"
#include "Classes/net/KeyTable.h"
#include "Classes/util/ParamList.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void textTableCheck(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "text table: %s\n", what);
        std::abort();
    }
}

// Every stored key and text is one line's piece: no line feed can be inside.
void textTableCheckTable(const TextTable& table)
{
    for (const auto& entry : table) {
        textTableCheck(entry.first.find('\n') == std::string::npos, "a key holds a line feed");
        textTableCheck(entry.second.find('\n') == std::string::npos, "a text holds a line feed");
        textTableCheck(entry.second != " ", "a single space was stored as it stands");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string keys = fuzzsupport::scratchFolder() + "text_table_keys.tsv";
    std::ofstream(keys) << "file\t" << fuzzsupport::kTextTableFuzzKeyName << "\t" << fuzzsupport::textTableFuzzKey()
                        << "\n";
    KeyTable::loadForTesting(keys);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    fuzzsupport::InputScope scope;
    static const int kLanguages[] = {0, 6, 7, 1, 2, 5, 3};
    LocalizationManager::shared()->setLanguage(kLanguages[(data[0] / 4) % 7]);
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    TextManager* texts = TextManager::shared();
    TextTable table;
    switch (data[0] % 4) {
    case 0:
        texts->parseTextTable(payload, table);
        textTableCheckTable(table);
        break;
    case 1:
        texts->parseTextTableWithEnglish(payload, {}, table, true);
        textTableCheckTable(table);
        break;
    case 2: {
        std::string clear;
        const bool ok = decryptTextLines(payload.data(), payload.size(), fuzzsupport::kTextTableFuzzKeyName, clear);
        textTableCheck(ok || clear.empty(), "a failed file left a partial text");
        if (ok) texts->parseTextTable(clear, table, true);
        break;
    }
    default: {
        const std::string formatted = TextFormatter::format(payload, {"word", 42, 2.5}, 1023);
        textTableCheck(formatted.size() <= 1023, "a formatted text passed its limit");
        ParamList::shared()->setString("self", payload);
        std::string text = payload;
        expandTextParams(text);
        textTableCheck(text.size() <= 4 * 64 * 1024 + 4 * payload.size(), "parameter tags grew without bound");
        ParamList::shared()->removeAllObjects();
        break;
    }
    }
    texts->clearAll();
    return 0;
}
